/*
 * Builds the texts of the matchup table from single past runs: corner order, running style,
 * placing, the header rows above a run, hints and comment titles. The functions keep no state
 * apart from the mode names, which are converted once. Texts are Shift-JIS, so widths and cuts
 * count bytes.
 */
#include "screens/matchups/taisen_cells.h"

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/matchups/taisen_meetings.h"

namespace zelq {

// Racecourse codes 1 to 10 count as central; 0 or 11 does not.
bool TaisenCentralRace(const OS_UD& run) {
  const int c = StrToIntZ(run.OSJyoCD.view());
  return c >= 1 && c <= 10;
}

std::string TaisenCornersText(const OS_UD& run) {
  std::string t;
  for (int c : {run.OSCorner2, run.OSCorner3, run.OSCorner4})
    t += c == 0 ? "   " : StrFormat("%2d-", c);
  // Three corners make nine characters; the cut drops the last dash, so 3, 5, 4 gives " 3- 5- 4".
  // A zero corner leaves three blanks.
  return t.substr(0, 8);
}

std::string TaisenRunningStyle(const OS_UD& run) {
  if (run.OSNyusen == 0) return "    ";
  static const char8_t* kFront[] = {u8"逃げ", u8"先行", u8"差し", u8"追込", u8"ﾏｸﾘ", u8"不明"};
  static const char8_t* kBack[] = {u8"逃げ", u8"先行", u8"中団", u8"後方", u8"ﾏｸﾘ", u8"不明"};
  // Styles above 4 share the last word, for unknown.
  const int k = run.OSKyakusitu <= 4 ? run.OSKyakusitu : 5;
  // The same style is worded by finish: style 2 reads 差し for a fourth place and 中団 for a fifth.
  const char8_t* t = run.OSNyusen <= 4 ? kFront[k] : kBack[k];
  return Utf8ToSjis(reinterpret_cast<const char*>(t));
}

std::vector<TaisenColumn> TaisenRunnerColumns(bool odds) {
  // The name gives up 4 of its 19 for the odds column of 8, so the widths add up to 48 instead of
  // 44.
  std::vector<TaisenColumn> c{
      {SJ(u8"枠"), 2}, {SJ(u8"番"), 2},   {SJ(u8"印"), 2},     {SJ(u8"  馬名"), odds ? 15 : 19},
      {SJ(u8"Ｃ"), 2}, {SJ(u8"性齢"), 4}, {SJ(u8"  騎手"), 9}, {SJ(u8"斤量"), 4}};
  if (odds) c.push_back({SJ(u8"オッズ"), 8});
  return c;
}

const std::vector<std::string>& TaisenModeTexts() {
  // Converted on the first call; the returned reference stays valid afterwards.
  static const std::vector<std::string> kTexts = [] {
    std::vector<std::string> t;
    for (const char8_t* s :
         {u8"01:入線順位/タイム/馬印", u8"02:補正タイム/斤量/間隔", u8"03:通過順/入線順位",
          u8"04:上り3F(順)/着差", u8"05:脚質/入線順位/PCI", u8"06:馬番/人気/確定着/馬印",
          u8"07:予想コメント", u8"08:結果コメント", u8"09:KOL関係者コメント",
          u8"10:KOL次走へのメモ", u8"11:着/マイニング順位", u8"12:着/対戦型マイニング(順)",
          u8"13:着/外部指数１(順)", u8"14:着/外部指数２(順)", u8"15:着/外部指数３(順)",
          u8"16:着/外部指数４(順)"}) {
      t.push_back(Utf8ToSjis(reinterpret_cast<const char*>(s)));
    }
    return t;
  }();
  return kTexts;
}

std::string TaisenPositionText(const OS_UD& run) {
  // Central runs use OSNyusen, the others OSKakutei.
  return ChakuMark(static_cast<uint8_t>(TaisenCentralRace(run) ? run.OSNyusen : run.OSKakutei),
                   run.OSIjyo);
}

// The first three rows ignore the mode; any other row shows a figure that depends on it.
std::string TaisenHeaderText(int row, int mode, const OS_UD& run, int cardDay) {
  if (!HoldsRun(run)) return {};
  switch (row) {
    case kTaisenRowDatePlace:
      return RunDate6(run) + PlaceCodeName(run.OSJyoCD.view());
    case kTaisenRowRaceName: {
      std::string name;
      for (char c : run.OSRaceName.view()) {
        // Dropping blanks byte by byte cannot split a character, as 0x20 is never the second byte
        // in Shift-JIS.
        if (c != ' ') name += c;
      }
      return StrFormat("%-12s", SjisCut(name, 12).c_str());
    }
    case kTaisenRowCourse:
      return std::string(SurfaceLetter(run.OSCourseFlags)) + StrFormat("%4d", run.OSKyori) +
             std::string(BabaLetter(run.OSBaba));
    default:
      break;
  }
  if (mode >= kTaisenModeForecastComment) {
    // Days from the run to the card: day numbers 100 and 86 give 14.
    return StrFormat("%4d", cardDay - DateNumYymmdd(RunDate6(run))) + SJ(u8"日前");
  }
  if (mode == kTaisenModeHoseiTime) {
    return run.OSStx == 0 ? std::string() : SJ(u8"基") + TimeToText(run.OSStx);
  }
  if (mode == kTaisenModeRunningStyle) {
    // Held in hundredths: 5234 shows as 52.34, and anything below 100 stays blank.
    return run.OSPci3 < 100 ? std::string() : StrFormat("%5.2f", run.OSPci3 / 100.0);
  }
  if (mode == kTaisenModeNumberNinki) return StrFormat(" %2d", run.OSSyussoTosu) + SJ(u8"頭");
  // The winner's time: a run timed 955 and 12 behind gives 943, while a winner's own time is used
  // as it stands.
  const int winner = run.OSNyusen == 1 ? run.OSTime : run.OSTime - run.OSTimeSa;
  return TimeToText(winner);
}

std::string TaisenHintText(bool commentRow, int mode, const OS_UD* run,
                           std::string_view raceComment, std::string_view runComment) {
  if (commentRow) return std::string(raceComment);
  // The null test must come before HoldsRun(), which needs a run.
  if (mode < kTaisenModeForecastComment || mode > kTaisenModeKolMemo || run == nullptr || !HoldsRun(*run)) {
    return {};
  }
  return std::string(TrimBlanks(runComment));
}

std::string TaisenCommentTitle(const OS_UD& run) {
  return RunDate6(run) + " [" + PlaceCodeName(run.OSJyoCD.view()) + "] " +
         std::string(TrimBlanks(run.OSRaceName.view()));
}

}  // namespace zelq
