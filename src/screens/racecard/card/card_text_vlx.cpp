// The VLX index text (kind 1), the plain VLX form (kind 99) and the
// standard-time rating text (kind 98).
#include <array>
#include <string>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/number_texts.h"
#include "foundation/run_texts.h"
#include "foundation/horse_ages.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_text_header.h"
#include "screens/racecard/card/card_text_outputs.h"
#include "screens/racecard/card/card_text_row.h"
#include "screens/racecard/card/card_text_sources.h"
#include "screens/racecard/card/card_race_card.h"
#include "store/horse_row_checks.h"
#include "userdata/external_index_format.h"

namespace zelq {

namespace {

constexpr int kVlxExtIndexFlag = 34;     // "外部指数も出力する"
constexpr int kFirstRestFlag = 111;      // MAIN_WINDOW WindowFlag, two digits
constexpr int kRatingMinClass = 16;

void AddVlxHeader(std::string& out, const RaceCard& card, int kind) {
  for (const std::string& line : TextRaceHeaderLines(card, kind)) AddLine(out, line);
}

bool JumpRace(const RaceCard& card) { return (card.header.courseFlags & kCourseJump) != 0; }

// A finish of 0 means there is none, and it takes the same 2 bytes as a number.
std::string FinishPiece(const O_UD& r) {
  return r.OUChakujun == 0 ? std::string("  ") : StrFormat("%2d", r.OUChakujun);
}

}  // namespace

std::string IntervalPiece(int weeks) {
  // Week 1 must be tested before the "below 2" case, which would otherwise turn it into blanks.
  if (weeks == 1) return SJ(u8"連");
  if (weeks >= 100) return "**";
  if (weeks < 2) return "  ";
  return StrFormat("%2d", weeks);
}

// Each row is the common runner pieces, the interval, seven index cells, odds and finish, with the
// external index at the end when it is shown. The "%-4s" style widths are minimums, so a cell
// longer than its column would shift the rest of the row.
std::string VlxCardText(RaceCard& card) {
  CardTextSources& src = CurrentCardTextSources();
  const FlagString& flags = Shared().DenmaMain.WindowFlag;
  // Both the output option and the display of the index must be on. The same value steers the
  // heading and the rows, which keeps their columns in step.
  const bool withIndex = flags.IsOn(kVlxExtIndexFlag) && flags.IsOn(card_flag::kExtIndexShown);
  std::string head =
      SJ(u8"B枠馬 馬名               性齢  騎手 斤量 間  ZI 直前芝短芝中ダ短ダ中 脚 Odds 結");
  if (withIndex) {
    head += ' ';
    // The heading part takes 10 bytes (blank, 6 for the name, 3 for the rank title), like the 7
    // for the value and 3 for the rank in each row.
    head += PadCut(src.ExtIndexName(card), 6);
    head += SJ(u8" 順");
  }
  // Taken after the optional heading part is added, so the rules are as long as the full heading.
  const std::string dashes(head.size(), '-');
  std::string out;
  AddVlxHeader(out, card, 1);
  AddLine(out, dashes);
  AddLine(out, head);
  static constexpr int kCodes[] = {0, 1, 3, 5, 206, 7};
  for (int row = 1; row <= static_cast<int>(card.runners.size()); ++row) {
    const O_UD& r = card.runners[row - 1];
    std::string line = FormatRunnerTextRow(card, row, kCodes) + IntervalPiece(r.OUKankaku);
    const std::array<std::string, 7> cells = src.VlxCells(card, row);
    line += StrFormat("%-4s%-5s", cells[0].c_str(), cells[1].c_str());
    for (int c = 2; c <= 5; ++c) line += StrFormat("%-4s", cells[c].c_str());
    line += StrFormat(" %-2s", cells[6].c_str());
    line += StrFormat("%5.1f ", r.OUTanOdds) + FinishPiece(r);
    if (withIndex) {
      // Values below -999996 are markers and not figures, so they are written as 7 blanks.
      line += r.OUIndexValue < -999996
                  ? std::string(7, ' ')
                  : FormatExtIndexValue(r.OUIndexValue, src.ExtIndexType(card), 7);
      // The limit here is lower than the one above. With rank 0, a value of -999998 gives blanks
      // and then "  0", while -999999 gives blanks only. A rank other than 0 is always written.
      if (r.OUIndexRank != 0 || r.OUIndexValue >= -999998) line += StrFormat(" %2d", r.OUIndexRank);
    }
    AddLine(out, line);
  }
  AddLine(out, dashes);
  AddLine(out, "");
  return out;
}

// Builds its rows by hand instead of using the item codes, because its columns differ: full-width
// frame number and name mark, a separate jockey change sign, and the last run's surface and
// distance at the end.
std::string PlainVlxCardText(RaceCard& card) {
  if (JumpRace(card)) return {};
  CardTextSources& src = CurrentCardTextSources();
  // The interval in weeks from which a runner counts as rested, read from a two-digit setting.
  const int firstRest = Shared().MainWindow.WindowFlag.Number(kFirstRestFlag, 2);
  std::string out;
  AddVlxHeader(out, card, 99);
  AddLine(out, "");
  AddLine(out, SJ(u8"B 枠 馬   馬名               性齢 斤量 替  騎手         ZI 直前  芝短 芝中 ダ短 ダ中 脚 前走"));
  const std::string date6 = card.header.Date6();
  for (int row = 1; row <= static_cast<int>(card.runners.size()); ++row) {
    const O_UD& r = card.runners[row - 1];
    std::string line = r.OUBlinker != 0 ? "B " : "  ";
    line += ZenkakuNum2(r.OUWakuban);
    const std::string mark = r.OUMark == '$' ? SJ(u8"＄") : r.OUMark == '*' ? SJ(u8"＊") : SJ(u8"　");
    // The trimmed view need not end in a NUL, so it is copied into a string for "%s". That
    // temporary lives until the whole statement is done.
    line += StrFormat(" %2d %2s%-18s ", r.OUUmaban, mark.c_str(),
                      std::string(TrimBlanks(r.OUIndex.UXName.view())).c_str());
    line += SexAgeText(r.OUSex, UmaAgeAtYear(r.OUIndex.UXCode.view(), card.header.year)) + " ";
    line += KinryoText(r.OUFutan, r.OUMinarai) + " ";
    line += IsJockeyChanged(r, date6) ? SJ(u8"◆") : std::string("  ");
    line += StrFormat("%-8s", std::string(TrimBlanks(r.OUKisi.KCName.view())).c_str());
    // The order of the tests matters: 1 week is taken first, then the rest limit, and only then
    // the values below 2. With a limit of 10, 12 weeks gives "休", 5 gives blanks and 0 gives "初".
    if (r.OUKankaku == 1) {
      line += SJ(u8" 連");
    } else if (r.OUKankaku >= firstRest) {
      line += SJ(u8" 休");
    } else if (r.OUKankaku < 2) {
      line += SJ(u8" 初");
    } else {
      line += "   ";
    }
    line += r.OUEntryMark == '>' ? SJ(u8" ↑") : r.OUEntryMark == '+' ? SJ(u8" ↓") : std::string("   ");
    const std::array<std::string, 7> cells = src.VlxCells(card, row);
    // Cell 0 is not used here; the ZI column comes from the runner's own entry value.
    line += StrFormat("%3d %-5s ", r.OUEntryValue, cells[1].c_str());
    for (int c = 2; c <= 5; ++c) line += StrFormat("%-5s", cells[c].c_str());
    line += StrFormat("%-2s", cells[6].c_str());
    // The test for an empty list must come first, since the others read entry 0. Only a last run
    // with status 1 to 3 is shown; otherwise the line ends after the cells.
    if (!r.OURuns.empty() && r.OURuns[0].OSStatus >= 1 && r.OURuns[0].OSStatus <= 3) {
      const OS_UD& last = r.OURuns[0];
      line += ' ';
      line += SurfaceLetterJ(last.OSCourseFlags);
      // Whole hundreds of metres, rounded down: 1600 gives "16" and 1150 gives "11".
      line += StrFormat("%2.2d", last.OSKyori / 100);
    }
    AddLine(out, line);
  }
  AddLine(out, "");
  return out;
}

// Returns before any header is written, so a card that does not qualify gives an entirely empty
// text.
std::string RatingCardText(RaceCard& card) {
  if (JumpRace(card) || card.header.classCode < kRatingMinClass) return {};
  CardTextSources& src = CurrentCardTextSources();
  const std::string dashes(78, '-');
  std::string out;
  AddVlxHeader(out, card, 98);
  AddLine(out, dashes);
  AddLine(out, SJ(u8"B枠馬 馬名               性齢  騎手 斤量 間  Ｍ 芝短芝中ダ短ダ中 脚 Odds 結"));
  static constexpr int kCodes[] = {0, 1, 3, 5, 6, 7};
  for (int row = 1; row <= static_cast<int>(card.runners.size()); ++row) {
    const O_UD& r = card.runners[row - 1];
    std::string line = FormatRunnerTextRow(card, row, kCodes) + IntervalPiece(r.OUKankaku);
    std::array<std::string, 6> cells;
    // The cells are written only if the installed sources supply them. The neutral set answers
    // false, and the row then goes straight on to the odds.
    if (src.VlxRatingCells(card, row, &cells)) {
      // The first five cells take 4 bytes each with their blank, the sixth takes 6.
      for (int c = 0; c < 5; ++c) line += StrFormat(" %3s", cells[c].c_str());
      line += StrFormat(" %5s", cells[5].c_str());
    }
    line += StrFormat("%5.1f ", r.OUTanOdds);
    // Without a finish the row simply ends after the odds, with no blanks to fill the column.
    if (r.OUChakujun != 0) line += StrFormat("%2d", r.OUChakujun);
    AddLine(out, line);
  }
  AddLine(out, dashes);
  AddLine(out, "");
  return out;
}

}  // namespace zelq
