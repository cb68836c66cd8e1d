/*
 * Turns one loaded race into fixed-column text in code page 932. WriteResultsText picks one of
 * three layouts by mode; the race header, laps and payouts, comments and votes have entry points
 * of their own. The table, comment and vote texts walk the arrival rows through TextRunnerOfRow,
 * while the margin chart follows the caller's order and the index ranking starts in horse-number
 * order. BuildResultGuideTexts gathers the guide texts that BuildLapsPayoutsText then lays out.
 * Padding by bytes lines up the columns because a full-width character takes two bytes and two
 * columns in this code page.
 */
#include "screens/results/race/results_text_output.h"

#include <algorithm>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/code_chars.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/date_texts.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"
#include "intake/odds/odds_texts.h"
#include "intake/votes/hyosu_estimate.h"
#include "screens/results/race/results_monthly_rating.h"
#include "screens/results/race/results_output_dispatch.h"
#include "screens/results/race/results_settings.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

constexpr const char* kTextCrLf = "\r\n";

// The runner of arrival row `row` (1..EntryCount), nullptr when the row is empty.
const SU_SD* TextRunnerOfRow(const S_SD& sd, int row) {
  // ArrivalOrder is read from index 1 and holds horse numbers, while Runners starts at 0. Row 1
  // holding horse 7 therefore gives Runners[6], and a 0 marks an empty row.
  const int h = sd.ArrivalOrder[static_cast<size_t>(row)];
  if (h < 1 || h > kResultSlots) return nullptr;
  return &sd.Runners[static_cast<size_t>(h - 1)];
}

// The cap keeps row and horse loops inside the fixed arrays even if EntryCount is larger than the
// slot count.
int TextRowCount(const S_SD& sd) { return std::min<int>(sd.EntryCount, kResultSlots); }

// A NUL would go into the text as a character of its own, so a blank takes its place and the
// column stays filled.
char TextUxMark(const SU_SD& r) { return r.Horse.UXMark == '\0' ? ' ' : r.Horse.UXMark; }

std::string TextName18(const SU_SD& r) { return StripSpacesIfOpt(r.Horse.UXName.view(), 18); }
std::string TextJockey(const SU_SD& r) { return StripSpacesIfOpt(r.Kisi.KCName.view(), 8); }
std::string TextTrainer(const SU_SD& r) { return StripSpacesIfOpt(r.Chok.KCName.view(), 8); }
// The age is the one in the year of the race, so an old result keeps showing the age the horse had
// then.
int TextAge(const S_SD& sd, const SU_SD& r) { return UmaAgeAtYear(r.Horse.UXCode.view(), sd.Year2); }
// The blank for every other code keeps the one-column field, so the columns after it do not shift.
const char* TextDemoted(const SU_SD& r) { return r.IjoCode == 7 ? "d" : " "; }

// The title is UTF-8 in the source and is converted here, so that it lines up with rows padded in
// code page 932 bytes.
std::string TextHeaderBlock(const char8_t* title) {
  return ResultRuleLine() + kTextCrLf + detail::SjisFromU8(title) + kTextCrLf + ResultRuleLine() + kTextCrLf;
}

// Mode 0: the results table.
std::string ResultsTableText(const S_SD& sd) {
  std::string out = TextHeaderBlock(
      u8"着枠 馬  馬名               性齢 騎手     斤量 タイム  3F  人体重     廐舎");
  for (int row = 1; row <= TextRowCount(sd); ++row) {
    const SU_SD* p = TextRunnerOfRow(sd, row);
    // An empty row is skipped without ending the loop, so runners in later rows are still written.
    if (p == nullptr) continue;
    const SU_SD& r = *p;
    // The order and widths of these fields must match the title line above; a change to one needs
    // the same change in the other. Here FinishPosText gets the runner's IjoCode along with the
    // popularity, whereas the index ranking and the vote table pass 0.
    out += ChakuMark(r.Chakujun, r.IjoCode) + TextDemoted(r) + std::to_string(r.Wakuban) +
           StrFormat(" %2d ", r.Umaban) + TextUxMark(r) + StrFormat("%-18s ", TextName18(r).c_str()) +
           std::string(SexName(r.SexCode)) + StrFormat("%2d ", TextAge(sd, r)) +
           StrFormat("%-8s ", TextJockey(r).c_str()) + KinryoText(r.Kinryo, r.MinaraiCode) + " " +
           TimeToText(r.RaceTime) + " " + Last3FText(r.Last3F) + " " + FinishPosText(r.Ninki, r.IjoCode) + " " +
           Int3Text(r.BodyWeight) + " " + std::string(ShozokuMark(r.Chok.KCArea)) + TextTrainer(r) + kTextCrLf;
  }
  return out;
}

// Mode 1: the finish-margin and position chart in the 上り tab's order.
std::string MarginChartText(const S_SD& sd, const std::vector<int>& agariOrder) {
  std::string out = TextHeaderBlock(
      u8"番 着差                    着  馬名              タイム 上り G前3F位置/人気");
  const SU_SD* first = TextRunnerOfRow(sd, 1);
  // The bars are measured from the runner in arrival row 1, not from the fastest time; 0 stands in
  // when that row is empty.
  const int firstTime = first != nullptr ? first->RaceTime : 0;
  for (const int h : agariOrder) {
    // The order comes from the caller, so a horse number outside the field is dropped before it is
    // used as an index.
    if (h < 1 || h > TextRowCount(sd)) continue;
    const SU_SD& r = sd.Runners[static_cast<size_t>(h - 1)];
    // A runner without a time gets 25 blanks, the same width as a bar from MarginBarText, which
    // keeps the placing column in line.
    out += StrFormat("%2d", r.Umaban) + (r.RaceTime > 0 ? MarginBarText(firstTime, r.RaceTime) : std::string(25, ' ')) +
           ChakuMark(r.Chakujun, r.IjoCode) + TextDemoted(r) + TextUxMark(r) + TextName18(r) +
           TimeToText(r.RaceTime) + " " + Last3FText(r.Last3F) + PositionBarText(sd, r) + kTextCrLf;
  }
  return out;
}

// Mode 2: the monthly ratings in horse-number order, then the placed runners.
std::string IndexRankingText(const S_SD& sd) {
  const int n = TextRowCount(sd);
  // Indexed by horse number with slot 0 unused. All ratings are looked up before any row is
  // written, because a rank depends on the whole field.
  std::array<int, kResultSlots + 1> rating{};
  // The date is cut from the first eight characters of the race id, and every runner's query
  // shares it.
  const std::string date8 = RaceKeyToRaceId(sd.RaceKey(), sd.MonthText + sd.DayText).substr(0, 8);
  for (int h = 1; h <= n; ++h) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(h - 1)];
    // The query gets the trimmed name, not the display form from TextName18, which depends on an
    // option.
    const std::string name(TrimView(r.Horse.UXName.view()));
    MonthlyRatingQuery q;
    q.name = name;
    q.date8 = date8;
    q.distance = sd.Distance;
    q.classCode = sd.ClassCode;
    q.courseFlags = sd.TrackFlags;
    q.ageOld = UmaAgeAtYearOld(r.Horse.UXCode.view(), sd.Year2);
    q.weekdayCode = sd.WeekdayCode;
    q.placeCode = StrToIntZ(sd.PlaceCode);
    rating[static_cast<size_t>(h)] = LookupMonthlyRating(q);
  }
  const auto rankOf = [&](int h) {
    const int mine = rating[static_cast<size_t>(h)];
    // A rating of 0 or less means no rating. Rank 0 then makes the table print "-- (--)" and the
    // lower block "--位".
    if (mine <= 0) return 0;
    int rank = 1;
    // The rank is one plus the number of higher ratings, so equal ratings share a rank and the
    // next one is skipped: 80, 75, 75, 60 give 1, 2, 2, 4. Unrated horses never count, since only
    // a value above a positive rating does.
    for (int o = 1; o <= n; ++o) rank += rating[static_cast<size_t>(o)] > mine ? 1 : 0;
    return rank;
  };

  std::string out = TextHeaderBlock(
      u8"枠馬 馬名               性齢 騎手     斤量 タイム 人気 着順 指数(順)");
  for (int h = 1; h <= n; ++h) {
    const SU_SD& r = sd.Runners[static_cast<size_t>(h - 1)];
    const int rank = rankOf(h);
    out += std::to_string(r.Wakuban) + StrFormat(" %2d ", r.Umaban) + StrFormat("%-18s ", TextName18(r).c_str()) +
           std::string(SexName(r.SexCode)) + StrFormat("%2d ", TextAge(sd, r)) +
           StrFormat("%-8s ", TextJockey(r).c_str()) + KinryoText(r.Kinryo, r.MinaraiCode) + " " +
           TimeToText(r.RaceTime) + "  " + FinishPosText(r.Ninki, 0) + "  " + ChakuText(r.Chakujun, r.IjoCode) +
           "  " + (rank > 0 ? StrFormat("%2d (%2d)", rating[static_cast<size_t>(h)], rank) : std::string("-- (--)")) +
           kTextCrLf;
  }
  out += ResultRuleLine() + kTextCrLf;
  std::string block;
  for (int row = 1; row <= n; ++row) {
    const SU_SD* p = TextRunnerOfRow(sd, row);
    if (p == nullptr) continue;
    // Stops at the first row placed outside 1 to 3 instead of counting rows, so with placings 1,
    // 2, 3, 3 all four runners are listed.
    if (p->Chakujun < 1 || p->Chakujun > 3) break;
    const int rank = rankOf(p->Umaban);
    block += rank > 0 ? StrFormat("%2d", rank) + SJ(u8"位") : SJ(u8"--位");
    // The symbol shows how the rating ranked a runner that was placed: one each for ranks 1 to 3,
    // "*" for 4 to 7, and nothing for lower or missing ranks.
    if (rank == 1) block += SJ(u8" ◆");
    else if (rank == 2) block += SJ(u8" ◇");
    else if (rank == 3) block += SJ(u8" △");
    else if (rank >= 4 && rank <= 7) block += " *";
    block += SJ(u8"　") + ZenkakuNum2(p->Chakujun) + StrFormat(SJ(u8"着 (%2d人)  ").c_str(), p->Ninki) + kTextCrLf;
  }
  return out + std::string(TrimBlanks(block)) + kTextCrLf;
}

}  // namespace

// The window's options are read at the time of the call, so texts built earlier do not follow a
// later change of the lap correction or the separator setting.
ResultGuideTexts BuildResultGuideTexts(const S_SD& sd) {
  const ResultsState& st = ResultsSettings();
  ResultGuideTexts g;
  g.lap = LapStripHint(sd);
  g.split = SplitText(sd, st.IsOn(results_flag::kAdjustLap)).text;
  g.last = LastFurlongText(sd);
  g.average = AverageFurlongText(sd);
  g.payouts = BuildPayoutBoxes(sd, st.IsOn(results_flag::kDiv3Keta), Vlm().DeveloperMode);
  return g;
}

const std::string& ResultRuleLine() {
  // Built on the first call and kept until the program ends, so callers may hold the returned
  // reference.
  static const std::string line(78, '-');
  return line;
}

std::string BuildRaceHeaderText(const S_SD& sd) {
  const int place = StrToIntZ(sd.PlaceCode);
  std::string out = Date6ToJpText(sd.Date6()) + "(" + YoubiName(sd.WeekdayCode) + ") " +
                    std::to_string(CodeCharToInt(sd.KaisaiChar)) + SJ(u8"回") + PlaceName(place) +
                    std::to_string(CodeCharToInt(sd.NichiChar)) + SJ(u8"日") + SJ(u8"  天候:") +
                    std::string(WeatherName(sd.TenkoCode)) + SJ(u8"  馬場状態:") + std::string(BabaName(sd.BabaCode)) +
                    kTextCrLf;
  std::string name = StripSpaces(sd.RaceName, 60);
  // The running number goes only before an existing name, so that a race without a name does not
  // show a bare "第12回".
  if (!name.empty() && sd.JushoKai != 0) name = SJ(u8"第") + std::to_string(sd.JushoKai) + SJ(u8"回") + name;
  out += ZenkakuNum2(StrToIntZ(sd.RaceNo)) + SJ(u8"Ｒ  ") + name + kTextCrLf;
  out += RaceKindText(sd.RaceKind) + SJ(u8"・") + ClassText(sd.ClassCode, sd.TrackFlags) + "(" +
         std::string(WeightTypeText(sd.WeightType)) + ") " + RaceSymbolText(sd.RaceSymbol) + "  " +
         CourseDistText(0, static_cast<uint8_t>(place), sd.TrackFlags, sd.Year2, sd.PlaceCode, sd.Distance) + "   " +
         std::to_string(sd.EntryCount) + SJ(u8"頭立") + kTextCrLf;
  return out;
}

std::string BuildLapsPayoutsText(const ResultGuideTexts& guide) {
  // The win payout is written without looking at its visible flag, so the "単勝" label appears even
  // when the box has no text.
  std::string out = "LAP :" + guide.lap + kTextCrLf + SJ(u8"通過:") + guide.split + SJ(u8"  上り:") + guide.last +
                    SJ(u8"  平均:") + guide.average + kTextCrLf + SJ(u8"単勝  ") + guide.payouts[0].text;
  static const char8_t* const kNames[] = {u8"複勝  ", u8"枠連  ", u8"馬連  ", u8"ワイド",
                                          u8"馬単  ", u8"３連複", u8"３連単"};
  // Box i takes the label kNames[i - 1], because box 0 was written above: box 3 is "馬連". Each line
  // break is written before its line, which is why hidden boxes leave no blank line and the text
  // ends without a break.
  for (size_t i = 1; i < 8; ++i) {
    if (!guide.payouts[i].visible) continue;
    out += kTextCrLf + detail::SjisFromU8(kNames[i - 1]) + guide.payouts[i].text;
  }
  return out;
}

// The marker takes two columns, so blanks, marker and "=" add up to 25: (25 - e) + 2 + (e - 2).
// Equal times give e = 25, the marker at the left and 23 "=". A runner 10 units slower gets e =
// 15: 10 blanks, the marker and 13 "=". From 23 units on, the marker stays at the right edge.
std::string MarginBarText(int firstTime, int time) {
  // A runner faster than the first row (a demotion) stays at the left edge.
  const int e = std::clamp(firstTime - time + 25, 2, 25);
  return std::string(static_cast<size_t>(25 - e), ' ') + SJ(u8"◆") + std::string(static_cast<size_t>(e - 2), '=');
}

std::string PositionBarText(const S_SD& sd, const SU_SD& r) {
  const std::string pop = r.Ninki == 0 ? std::string("--") : ZenkakuNum2(r.Ninki);
  const int n = r.GapAt3F;
  // Jump races, runners without a time and negative gaps get no bar; 16 blanks take its place
  // before the popularity.
  if (sd.IsJump() || r.RaceTime == 0 || n < 0) return std::string(16, ' ') + pop;
  if (n <= 14) return std::string(static_cast<size_t>(n), '=') + SJ(u8"◆") + pop;
  // For gaps 15 and 16 the two-column popularity moves in front of the marker, which still starts
  // at column n: a gap of 15 gives 13 "=", the popularity and then the marker. Larger gaps have no
  // marker, only 16 "=".
  if (n <= 16) return std::string(static_cast<size_t>(n - 2), '=') + pop + SJ(u8"◆");
  return std::string(16, '=') + pop;
}

std::string WriteResultsText(const S_SD& sd, int mode, const std::vector<int>& agariOrder) {
  switch (mode) {
    case kResultsOutTable: return ResultsTableText(sd);
    case kResultsOutMargins: return MarginChartText(sd, agariOrder);
    case kResultsOutIndexRanking: return IndexRankingText(sd);
    // An unknown mode gives an empty text and not an error.
    default: return {};
  }
}

std::string BuildCommentsText(const S_SD& sd) {
  std::string out = ResultRuleLine() + kTextCrLf;
  const std::string mmdd = sd.MonthText + sd.DayText;
  for (int row = 1; row <= TextRowCount(sd); ++row) {
    const SU_SD* p = TextRunnerOfRow(sd, row);
    if (p == nullptr) continue;
    const SU_SD& r = *p;
    // NameRest is added to the 18-column name, and "%-18s" only pads and never cuts, so a long
    // name is written in full and pushes the rest of its line to the right.
    const std::string name = TextName18(r) + r.NameRest;
    out += SJ(u8"【") + ChakuText(r.Chakujun, r.IjoCode) + SJ(u8"】   ") +
           StrFormat(SJ(u8"%-18s    %2d番人気  (%3.1f)").c_str(), name.c_str(), r.Ninki, r.TanOdds / 10.0) +
           kTextCrLf + kTextCrLf;
    const std::string key = sd.HorseKey(r.Umaban);
    static const char8_t* const kTitles[] = {u8"(コメント)", u8"(次走へのメモ)"};
    for (int kind = 0; kind < 2; ++kind) {
      std::string text;
      // The kind is both the number given to the comment store and the index into kTitles, so the
      // two must keep the same order. A kind without text leaves out its title too, but the
      // runner's heading stays.
      if (!GetKolComment(key, mmdd, kind, false, &text) || text.empty()) continue;
      out += detail::SjisFromU8(kTitles[kind]) + kTextCrLf + text + kTextCrLf + kTextCrLf;
    }
    out += kTextCrLf;
  }
  return out;
}

std::string WriteVotesText(const S_SD& sd, const ResultVotes& votes, int voteTab) {
  if (voteTab != 0 || !votes.loaded()) return {};
  const HyosuRecord& rec = votes.rec;
  std::string out = TextHeaderBlock(
      u8"着枠 馬  馬名               性齢 人気  単勝 単勝票数   複勝        複勝票数");
  for (int row = 1; row <= TextRowCount(sd); ++row) {
    const SU_SD* p = TextRunnerOfRow(sd, row);
    if (p == nullptr) continue;
    const SU_SD& r = *p;
    const int h = r.Umaban;
    // Guards the Tan and Fuku arrays, which are indexed by horse number; a number outside them is
    // written with 0 votes.
    const bool inVotes = h >= 1 && h <= kHyosuHorseSlots;
    out += ChakuMark(r.Chakujun, r.IjoCode) + TextDemoted(r) + std::to_string(r.Wakuban) +
           StrFormat(" %2d ", r.Umaban) + TextUxMark(r) + StrFormat("%-18s ", TextName18(r).c_str()) +
           std::string(SexName(r.SexCode)) + StrFormat("%2d ", TextAge(sd, r)) + FinishPosText(r.Ninki, 0) + "  " +
           FormatOdds6(CalcTanOddsByHyosu(rec, h) / 10.0) +
           StrFormat(" %8d ", inVotes ? rec.Tan[static_cast<size_t>(h)] : 0) +
           FormatOdds6(CalcFukuOddsLowByHyosu(rec, h, 0) / 10.0) + "-" +
           FormatOdds6(CalcFukuOddsHighByHyosu(rec, h) / 10.0) +
           StrFormat(" %8d", inVotes ? rec.Fuku[static_cast<size_t>(h)] : 0) + kTextCrLf;
  }
  return out;
}

}  // namespace zelq
