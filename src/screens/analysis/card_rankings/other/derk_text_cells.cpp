// The rankings' cells as text fields: plain decimals without padding, the
// names and comments through the CSV quoting rule, multi-field items joined
// by the separator, and the previous-run items only for a central run.
#include <cmath>
#include <cstdlib>

#include "app/tvlm.h"
#include "foundation/blank_text.h"
#include "foundation/class_code.h"
#include "foundation/class_earnings.h"
#include "foundation/code_colors.h"
#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/day_numbers.h"
#include "foundation/finish_codes.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/mark_colors.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/output_ids.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/run_texts.h"
#include "foundation/run_times.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/uma_keys.h"
#include "foundation/width_convert.h"
#include "intake/odds/odds_cache.h"
#include "intake/odds/odds_measures.h"
#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_items.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/analysis/card_rankings/other/derk_text.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_kokyu.h"
#include "screens/racecard/card/card_runner_item_parts.h"
#include "store/horse_row_checks.h"
#include "userdata/check_lists_names.h"
#include "userdata/check_lists_state.h"
#include "userdata/course_groups.h"
#include "userdata/external_index_format.h"
#include "userdata/marks_horse.h"
#include "userdata/marks_lines.h"

namespace zelq {
namespace {

// An index value equal to this is written as 欠落. ExtSlotText also takes it as the lowest
// difference it still formats; anything below it comes out empty.
constexpr int32_t kTextIndexMissing = -999998;

std::string TextTrim(std::string_view t) { return std::string(TrimBlanks(t)); }
std::string TextSjis(const char8_t* t) { return Utf8ToSjis(reinterpret_cast<const char*>(t)); }

// Codes 1 to 3 pick ☆, △ and ▲. Code 0 and codes outside the table give an empty text, so the
// array is not read past its end.
std::string TextApprentice(int code) {
  static const char8_t* kMarks[] = {u8"", u8"☆", u8"△", u8"▲"};
  return code >= 1 && code <= 3 ? TextSjis(kMarks[code]) : std::string();
}

// Carried weight (tenths) as two fields: "%3.1f" and an empty allowance
// with a fraction, else the kilograms (`format`) and the allowance mark.
std::string TextWeight(int w, int apprentice, const char* format, const std::string& sep) {
  // 545 gives "54.5" and an empty second field, whatever the apprentice code. 540 with code 2 and
  // "%2d" gives "54" and "△". Both returns hold one separator, which callers count on when they
  // add up their fields. `format` must take one int.
  if (w % 10 != 0) return StrFormat("%3.1f", w / 10.0) + sep;
  return StrFormat(format, w / 10) + sep + TextApprentice(apprentice);
}

// The newest run when it is a central one (racecourse 01 to 10).
const OS_UD* CentralRun(const O_UD& r) {
  // The result points into the runner's own list of runs, so it must not be kept past a change to
  // that list. Null covers three cases: no runs, a newest run marked kRunEnd, and a newest run at
  // another racecourse. Older runs are not searched.
  if (r.OURuns.empty()) return nullptr;
  const OS_UD& run = r.OURuns.front();
  const int place = StrToIntZ(run.OSJyoCD.view());
  return run.OSStatus != kRunEnd && place >= 1 && place <= 10 ? &run : nullptr;
}

// OUDosu holds the counts in groups of four, and `g` is where the item's group starts. The result
// is five fields: a percentage, then the four counts. Counts 3, 2, 1, 4 with rate type 1 give (3 +
// 2) * 100 / 10, so "50.0", then 3, 2, 1 and 4.
std::string RateText(const O_UD& r, int item, const std::string& sep, int rateType) {
  const size_t g = static_cast<size_t>(RateItemGroup(item)) * 4;
  int c[4];
  for (size_t k = 0; k < 4; ++k) c[k] = r.OUDosu[g + k];
  const int total = c[0] + c[1] + c[2] + c[3];
  int top = 0;
  // The clamp keeps the sum within the first three counts. The fourth enters the total but not the
  // numerator, and an out-of-range setting cannot index past `c`.
  for (int k = 0; k <= std::clamp(rateType, 0, 2); ++k) top += c[k];
  return StrFormat("%3.1f", total > 0 ? top * 100.0 / total : 0.0) + sep + StrFormat("%1d", c[0]) +
         sep + StrFormat("%1d", c[1]) + sep + StrFormat("%1d", c[2]) + sep + StrFormat("%1d", c[3]);
}

// Items up to 51 read the jockey's record and later ones the trainer's; 51 and 53 take last year.
// Five fields come out: wins, rank (empty when 0) and three cumulative rates. Counts 10, 8, 7, 75
// with rank 0 give "10", "", "10.0", "18.0" and "25.0".
std::string YearText(const O_UD& r, int item, const std::string& sep) {
  const KCRecord& k = item <= 51 ? r.OUKisi : r.OUChok;
  const bool last = item == 51 || item == 53;
  const PlacingCounts& n = last ? k.KCLastYear : k.KCThisYear;
  const int rank = last ? k.KCRankLastYear : k.KCRankThisYear;
  std::string t = StrFormat("%1d", n[0]) + sep + (rank != 0 ? StrFormat("%1d", rank) : "");
  const int starts = n[0] + n[1] + n[2] + n[3];
  // Without starts there is nothing to divide by, so three bare separators stand for the three
  // empty rates and the item still has five fields.
  if (starts < 1) return t + sep + sep + sep;
  return t + sep + StrFormat("%3.1f", n[0] * 100.0 / starts) + sep +
         StrFormat("%3.1f", (n[0] + n[1]) * 100.0 / starts) + sep +
         StrFormat("%3.1f", (n[0] + n[1] + n[2]) * 100.0 / starts);
}

std::string ClassEarningsText(DerkRanking& m, const O_UD& r, const std::string& sep) {
  const RaceCard& card = *m.card();
  const Denma& h = card.header;
  // The integer division drops the last digit of the stored amount, and the race's own share is
  // added to this reduced figure below.
  const int e = r.OUShutoku / 10;
  const bool jump = runner_item::IsJumpRace(card);
  // Clearing the two low bits makes codes that differ just there compare alike: 67 becomes 64 and
  // is inside the range, 68 stays 68 and is outside. Outside it, or for a jump race or another
  // kind of card, the second field is left empty.
  const int cls = h.classCode & 0xFC;
  if ((card.kind != kCardNormal && card.kind != kCardEntryList) || jump || cls < 16 || cls > 64)
    return StrFormat("%1d", jump ? r.OUShutokuJ / 10 : e) + sep;
  // `a` is the runner's earnings plus what CalcClassEarnings gives for this race's first prize.
  // The judgement below is made on this sum, not on the present earnings in the first field.
  const int a = CalcClassEarnings(card.raceKey, h.month + h.dayOfMonth, h.prize[0], false, h.grade,
                                  h.restriction, h.raceKind, h.courseFlags, 1, h.classCode) +
                e;
  const int age = UmaAgeAtYear(r.OUIndex.UXCode.view(), h.year);
  const int judge = JudgeClassByEarnings(a, age, h.classCode, h.Date6(), h.raceKind);
  // Stays empty for a judgement other than 0, 1 or 2, while the separator is still written. With e
  // = 400 and 500 added, judgement 1 gives "400" and "900昇級".
  std::string second;
  if (judge == 0) second = StrFormat("%1d", a);
  if (judge == 1) second = StrFormat(SJ(u8"%1d昇級").c_str(), a);
  if (judge == 2) second = StrFormat(SJ(u8"%1d同級").c_str(), a);
  return StrFormat("%1d", e) + sep + second;
}

// `tag` is used as a format and must take exactly one int: flag 3 with "[騎Type%2.2d]" gives
// "[騎Type03]". Flags outside 0 to 12 get the (異常) text instead of a number.
std::string CheckFlagText(int flag, const char8_t* tag) {
  if (flag == 0) return SJ(u8"(未設定)");
  if (flag >= 1 && flag <= 12) return StrFormat(TextSjis(tag).c_str(), flag);
  return SJ(u8"(異常)");
}

// Even items write the flow value as a percentage, odd items as odds. With v = 0.05 and no return
// rate applied, an even item gives "5.0" and an odd one 1 / 0.05 = "20.0". The test for v <= 0
// also protects the divisions by `v`.
std::string CombinationText(const RaceCard& card, const O_UD& r, int item) {
  const double v = CombinationFlowValue(card, r, item);
  if (v <= 0) return {};
  const auto& rates = card.odds.ReturnRates;
  if (item % 2 == 0) {
    double s = v * 100;
    // The return rates are in thousandths, so dividing by 10 leaves a percentage already scaled by
    // the rate: v = 0.05 with a rate of 775 gives 3.875, written "3.9". Even items outside these
    // ranges keep the plain v * 100.
    if (item >= 144 && item <= 148) s = v * rates[kBetUmatan] / 10;
    if (item == 150) s = v * rates[kBetSanrenpuku] / 10;
    if (item >= 152 && item <= 158) s = v * rates[kBetSanrentan] / 10;
    return StrFormat("%3.1f", s);
  }
  double odds = 1 / v;
  // These three odd items put the pool's return rate over the flow value: a rate of 775 and v =
  // 0.05 give 0.775 / 0.05 = "15.5". The other odd items keep 1 / v.
  if (item == 139) odds = rates[kBetUmaren] / 1000.0 / v;
  if (item == 141 || item == 159) odds = rates[kBetTan] / 1000.0 / v;
  return StrFormat("%3.1f", odds);
}

// Items 161 to 164 are win odds and 165 to 168 place odds, both mapped to conditions 1 to 4, so
// item 166 asks for condition 2. Win items write two fields, place items three. Cached odds are in
// tenths: 35 becomes "3.5".
std::string TimeSeriesText(const RaceCard& card, const O_UD& r, int item, const std::string& sep) {
  const bool place = item >= 165;
  const int n = place ? item - 164 : item - 160;
  const Denma& h = card.header;
  const std::string mmdd = h.month + h.dayOfMonth;
  const CachedOdds low = GetTanFukuOddsAtCondition(card.raceKey, mmdd, n, r.OUUmaban, place ? 1 : 0,
                                                   card.runnerCount, h.startTime);
  if (!place) return StrFormat("%3.1f", low.value / 10.0) + sep + StrFormat("%1d", low.ninki);
  // The place range needs a second lookup, kind 2, for its upper end. The popularity written last
  // comes from the first lookup.
  const CachedOdds high = GetTanFukuOddsAtCondition(card.raceKey, mmdd, n, r.OUUmaban, 2,
                                                    card.runnerCount, h.startTime);
  return StrFormat("%3.1f", low.value / 10.0) + sep + StrFormat("%3.1f", high.value / 10.0) + sep +
         StrFormat("%1d", low.ninki);
}

// Items from 177 on are differences kept in the ranking row. The lower ones read the card
// directly, an odd item giving the value and an even one the rank. With the index switch off, both
// kinds are empty.
std::string ExtSlotText(DerkRanking& m, RankingRow& row, int cardRow, int item) {
  RaceCard& card = *m.card();
  if (!Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) return {};
  const int k = derk::ExtIndexNumberOfItem(item);
  const int type = CardExtSlotData(card, k).valueType;
  if (item >= 177) {
    const size_t ks = static_cast<size_t>(k);
    // A rank of 0 is taken as not yet worked out, so the differences of slot `k` are calculated
    // when a cell first needs them. `row` is a reference into the ranking's rows and is read again
    // afterwards, so the call must leave those rows in place.
    if (row.extRank[ks] == 0) m.CalcExtIndexDiffs(k);
    if (row.extRank[ks] != 0)
      return row.extDiff[ks] >= kTextIndexMissing
                 ? TextTrim(FormatExtIndexValue(row.extDiff[ks], type, 6))
                 : std::string();
    return row.extValue[ks] == kTextIndexMissing ? SJ(u8"欠落") : std::string();
  }
  int rank = 0;
  const int32_t v = CardExtIndexValue(card, cardRow, k, &rank);
  const bool valueItem = item % 2 == 1;
  // A value counts as absent when it has no rank and lies below -999996. Of those, -999998 is
  // written as 欠落, in parentheses for the value item so that the two columns differ, and the rest
  // are empty. An unranked value of -999996 or more is still formatted, with rank "0".
  if (rank == 0 && v < -999996)
    return v == kTextIndexMissing ? (valueItem ? SJ(u8"(欠落)") : SJ(u8"欠落")) : std::string();
  return valueItem ? TextTrim(FormatExtIndexValue(v, type, 0)) : StrFormat("%1d", rank);
}

// Items of the newest central run; nullopt when the item is not one.
std::optional<std::string> RunText(const RaceCard& card, O_UD& r, int item,
                                   const std::string& sep) {
  // Null when the newest run is not central. The multi-field items come first because they must
  // then return their separators, whereas the single-field items further down can share one empty
  // return.
  const OS_UD* run = CentralRun(r);
  const Denma& h = card.header;
  const bool jump = runner_item::IsJumpRace(card);
  switch (item) {
    case kDerkPrevChakujunRunners:
      return run == nullptr ? sep
                            : ChakuText1d(run->OSNyusen, run->OSIjyo) + sep +
                                  StrFormat("%1d", run->OSSyussoTosu);
    case kDerkPrevNinkiRunners:
      // Popularity 0 empties the runner count too, so the pair is either complete or blank.
      if (run == nullptr || run->OSNinki == 0) return sep;
      return StrFormat("%1d", run->OSNinki) + sep + StrFormat("%1d", run->OSSyussoTosu);
    // Five fields: weight and mark today, weight and mark last time, and the change. TextWeight
    // brings one separator of its own, so three more complete the row when there is no central
    // run. Weights of 560 now and 540 then give a change of 2.0.
    case kDerkKinryoChange: {
      std::string t = TextWeight(r.OUFutan, r.OUMinarai, "%1d", sep);
      if (run == nullptr) return t + sep + sep + sep;
      t += sep + TextWeight(run->OSFutan, run->OSMinarai, "%1d", sep) + sep;
      // The cast makes this an int subtraction, so a lighter weight today comes out negative. With
      // no weight for today the change stays empty, but its separator has already been written.
      if (r.OUFutan >= 1) t += FloatToSigned1((r.OUFutan - static_cast<int>(run->OSFutan)) / 10.0);
      return t;
    }
    case kDerkPrevCourse:
      // A distance of 0 marks a run without course data; two separators then stand for the three
      // empty fields.
      if (run == nullptr || run->OSKyori == 0) return sep + sep;
      return PlaceCodeName(run->OSJyoCD.view()) + sep +
             std::string(SurfaceLetterJ(run->OSCourseFlags)) + sep +
             StrFormat("%4.4d", run->OSKyori);
    case kDerkPrevPassing:
      // Frame number 0 is taken as no passing data, and three separators keep the four corner
      // fields.
      if (run == nullptr || run->OSWakuban == 0) return sep + sep + sep;
      return StrFormat("%1d", run->OSCorner1) + sep + StrFormat("%1d", run->OSCorner2) + sep +
             StrFormat("%1d", run->OSCorner3) + sep + StrFormat("%1d", run->OSCorner4);
    case kDerkPrevCourseGroup: {
      if (run == nullptr || StrToIntZ(run->OSUmaban.view()) < 1) return sep;
      const std::string codes = CourseGroupsOfCourse(
          RaceKeyToRaceId(RunRaceKey(*run), run->OSMonth.str() + run->OSDay.str()), run->OSKyori,
          run->OSTrackCD);
      if (codes.empty()) return sep;
      // The codes arrive as one string of four-byte group codes, so 8 bytes mean 2 groups. The
      // count covers them all, while the name written is that of the first group.
      return std::to_string(codes.size() / 4) + sep +
             QuoteCsvField(CourseGroupInfo(codes.substr(0, 4), 0));
    }
    case kDerkPrevLast3fRank:
      // Any course, not only the central ones.
      if (r.OURuns.empty() || r.OURuns.front().OSAgariRank == 0 || jump) return std::string();
      return StrFormat("%1d", r.OURuns.front().OSAgariRank);
    case kDerkPrevWinOdds:
      // Reads the newest run directly instead of through CentralRun, so a run at a non-central
      // racecourse also gives odds. Values up to 0.9 are treated as no odds.
      if (r.OURuns.empty() || r.OURuns.front().OSTanOdds <= 0.9) return std::string();
      return StrFormat("%3.1f", r.OURuns.front().OSTanOdds);
    default:
      break;
  }
  // Returning nullopt, not an empty string, tells DerkTextCell to go on looking. 39, 41 and 42 lie
  // in its comment range of 38 to 48, and 19 is likewise left to its own branches.
  if (!derk::IsPrevRunItem(item) || item == 19 || item == 39 || item == 41 || item == 42)
    return std::nullopt;
  // The items from here on have a single field, so a plain empty string keeps the columns in
  // place.
  if (run == nullptr) return std::string();
  switch (item) {
    case kDerkPrevChakujun:
      return ChakuText1d(run->OSNyusen, run->OSIjyo);
    case kDerkPrevNinki:
      return run->OSNinki != 0 ? StrFormat("%1d", run->OSNinki) : std::string();
    case kDerkPrevBodyWeight:
      // Both 0 and 999 mean no usable weight and are written as a dash, unlike most empty values
      // here.
      return run->OSBataiju != 0 && run->OSBataiju != 999 ? StrFormat("%1d", run->OSBataiju)
                                                          : std::string("-");
    case kDerkDistanceChange: {
      // Today's distance minus the last one, so 1600 after 1800 is -200. When the two surface bits
      // differ, the letter of the previous surface follows: T for 0, D for 1, S for 2 and 3. After
      // a dirt run, a turf race thus gets a D.
      std::string t = IntToSignedStr(h.distance - run->OSKyori);
      if ((h.courseFlags & 3) != (run->OSCourseFlags & 3)) t += "TDSS"[run->OSCourseFlags & 3];
      return t;
    }
    case kDerkPrevRaceName:
      return QuoteCsvField(TextTrim(run->OSRaceName.view()));
    case kDerkPrevRaceMark1:
    case kDerkPrevRaceMark2:
    case kDerkPrevRaceMark3: {
      const std::string mark =
          run->OSRaceMark[static_cast<size_t>(derk::RaceMarkOfItem(item) - 1)].str();
      if (mark.empty() || mark[0] == ' ') return std::string();
      // RaceMarkOfItem counts from 1. The first two bytes of the mark are skipped and up to four
      // are written, so a mark that is not blank must be at least two bytes long, or substr
      // throws.
      return QuoteCsvField(mark.substr(2, 4));
    }
    case kDerkPrevMargin:
      return TextTrim(TimeDiffText(run->OSNyusen == 1 ? 1 : 0, run->OSTimeSa));
    case kDerkPrevDecisiveMove: {
      const int s = run->OSKyakusitu;
      // The upper bound protects the six-entry tables below.
      if (s > 5 || run->OSNyusen == 0) return std::string();
      static const char8_t* kTop[] = {u8"逃げ", u8"先行", u8"差し", u8"追込", u8"ﾏｸﾘ", u8"不明"};
      static const char8_t* kOther[] = {u8"逃げ", u8"先行", u8"中団", u8"後方", u8"ﾏｸﾘ", u8"不明"};
      // The same code reads differently by finishing position: code 2 is 差し for a runner in the
      // first four and 中団 for one behind them, and code 3 is 追込 or 後方.
      return TextSjis(run->OSNyusen <= 4 ? kTop[s] : kOther[s]);
    }
    case kDerkPrevLast3f:
      return run->OSAgari != 0 && !jump ? Last3FText(run->OSAgari) : std::string();
    case kDerkPrevPci:
      return run->OSPci != 0 ? StrFormat("%3.1f", run->OSPci / 10.0) : std::string();
    case kDerkPrevPci3:
      return run->OSPci3 >= 1 ? StrFormat("%4.2f", run->OSPci3 / 100.0) : std::string();
    case kDerkPrevRacePci:
      return run->OSRpci != 0 ? StrFormat("%3.1f", run->OSRpci / 10.0) : std::string();
    case kDerkPrevAve3f:
      // A distance of exactly 600 is refused because it would make the divisor below zero.
      if (run->OSTime == 0 || run->OSAgari == 0 || run->OSKyori == 0 || run->OSKyori == 600 || jump)
        return std::string();
      // The time before the last 600 m, scaled to a 600 m average; the factor 60 is 600 over the
      // ten time units in a second. For 1600 m in 945 with a last section of 345, 600 * 60 / 1000
      // gives "36.00".
      return StrFormat("%4.2f", (run->OSTime - run->OSAgari) * 60.0 / (run->OSKyori - 600));
    case kDerkPrevGoing:
      return run->OSKyori != 0 ? std::string(BabaLetter(run->OSBaba)) : std::string();
    case kDerkPrevUmaban: {
      const int n = StrToIntZ(run->OSUmaban.view());
      return n >= 1 ? StrFormat("%1d", n) : std::string();
    }
    case kDerkPrevWaku:
      return run->OSWakuban != 0 ? StrFormat("%1d", run->OSWakuban) : std::string();
    case kDerkPrevJockey:
      return run->OSKisi.KCCode >= 1 ? TextTrim(StripSpacesIfOpt(run->OSKisi.KCName.view(), 8))
                                     : std::string();
    case kDerkPrevCourseMark: {
      if (StrToIntZ(run->OSUmaban.view()) < 1) return std::string();
      const std::string codes = CourseGroupsOfCourse(
          RaceKeyToRaceId(RunRaceKey(*run), run->OSMonth.str() + run->OSDay.str()), run->OSKyori,
          run->OSTrackCD);
      std::string t;
      // One bracket for each four-byte group code, so 8 bytes give two brackets. The bracket holds
      // up to four bytes of the group's info after the first two, and stays as "[]" when the info
      // is too short.
      for (size_t at = 0; at + 4 <= codes.size(); at += 4) {
        const std::string info = CourseGroupInfo(codes.substr(at, 4), 2);
        t += "[" + (info.size() > 2 ? info.substr(2, 4) : std::string()) + "]";
      }
      return t.empty() ? t : QuoteCsvField(t);
    }
    case kDerkPrevInterval:
      return run->OSKankaku >= 1 ? StrFormat("%1d", run->OSKankaku) : std::string();
    case kDerkPrevClass:
      return ClassShortText(run->OSClass, run->OSCourseFlags);
    case kDerkPrevClassCode:
      // Setting the two low bits gives one code for the whole group of four: 16, 17, 18 and 19 are
      // all written as 19.
      return StrFormat("%1d", run->OSClass | 3);
    case kDerkPrevTrackCode:
      return StrFormat("%1d", run->OSCourseFlags);
    case kDerkPrevTrackCodeJv:
      return StrFormat("%1d", run->OSTrackCD);
    case kDerkPrevJockeyCheckType:
      // Without a jockey code the field is empty, which keeps it apart from (未設定), a known jockey
      // with no flag.
      return run->OSKisi.KCCode >= 1
                 ? CheckFlagText(Vlm().GetKisiCheckFlag(run->OSKisi.KCCode), u8"[騎Type%2.2d]")
                 : std::string();
    default:
      break;
  }
  if (item >= 193 && item <= 200) {
    if (StrToIntZ(run->OSUmaban.view()) < 1) return std::string();
    // The same run as `run`, reached through the non-const runner because the mark is stored in
    // it. Items 193 to 200 use array places 0 to 7 and mark sets 1 to 8.
    OS_UD& owned = r.OURuns.front();
    FixedText<2>& mark = owned.OSUmaMark[static_cast<size_t>(item - 193)];
    // A blank mark is looked up and kept in the run, so later reads find it there. One that is
    // really blank is looked up again the next time.
    if (TrimBlanks(mark.view()).empty()) mark = GetUmaMark(RunRunnerKey(owned), item - 192);
    return QuoteCsvField(mark.view());
  }
  return std::string();
}

}  // namespace

// RunText is asked first, then the number ranges, and the switch handles what is left. A missing
// card or an index outside the rows gives a bare empty string, even for a multi-field item, so
// callers should pass valid rows.
std::string DerkTextCell(DerkRanking& m, int item, int index, const std::string& sep) {
  RaceCard* cardPtr = m.card();
  if (cardPtr == nullptr || index < 0 || index >= static_cast<int>(m.rows().size())) return {};
  RaceCard& card = *cardPtr;
  RankingRow& row = m.rows()[static_cast<size_t>(index)];
  O_UD& r = *row.runner;
  const Denma& h = card.header;
  // The runner's row on the card, which can differ from its place in the ranking. Functions that
  // take the card need `cardRow`; those of the ranking `m` need `index`. Mixing them would show
  // another horse's data.
  const int cardRow = DerkCardRowOf(card, row);
  const bool scratched = r.OUTorikeshi != 0;
  const int w = r.OUFutan;
  // Any text, even an empty one, settles the cell here.
  if (std::optional<std::string> t = RunText(card, r, item, sep)) return *t;
  const int markSet = derk::MarkSetOfItem(item);
  if (markSet > 0) return QuoteCsvField(r.OUUmaMark[static_cast<size_t>(markSet - 1)].view());
  if (item >= 38 && item <= 48) return QuoteCsvField(CommentText(m, item, index));
  if (item >= 96 && item <= 106) return QuoteCsvField(CommentText(m, item, index));
  if (item >= 107 && item <= 114) return ExtSlotText(m, row, cardRow, item);
  if (item >= 177 && item <= 180) return ExtSlotText(m, row, cardRow, item);
  if (item >= 139 && item <= 160) return CombinationText(card, r, item);
  if (item >= 161 && item <= 168) return TimeSeriesText(card, r, item, sep);
  switch (item) {
    case kDerkRank:
      // In descending order the numbers run backwards: with 16 rows the first is 16 and the last
      // is 1.
      return std::to_string(m.ascending ? index + 1 : static_cast<int>(m.rows().size()) - index);
    case kDerkWaku:
      return std::string(r.OUBlinker != 0 ? "B" : "") + sep +
             (r.OUWakuban == 0 ? SJ(u8"仮") : std::to_string(r.OUWakuban));
    case kDerkUmaban:
      return std::to_string(r.OUUmaban);
    case kDerkHorseName:
    case kDerkHorseNameS:
      return StripSpacesIfOpt(r.OUIndex.UXName.view(), 18) + TextTrim(r.OUBamei2.view());
    case kDerkCheckHorseMark: {
      const int type = CheckHorses().CheckHorseType(r.OUIndex.UXCode.view());
      return type >= 0 ? QuoteCsvField(CheckHorseList::CheckHorseTypeName(type)) : std::string();
    }
    case kDerkSexAge:
      return std::string(SexName(r.OUSex)) + sep +
             std::to_string(UmaAgeAtYear(r.OUIndex.UXCode.view(), h.year));
    case kDerkJockey:
      return r.OUKisi.KCCode >= 1 ? TextTrim(StripSpacesIfOpt(r.OUKisi.KCName.view(), 8))
                                  : std::string();
    case kDerkTrainer:
      if (r.OUChok.KCCode < 1) return sep;
      return std::string(ShozokuName(r.OUChok.KCArea)) + sep +
             TextTrim(StripSpacesIfOpt(r.OUChok.KCName.view(), 8));
    case kDerkBodyWeight:
      return !scratched && r.OUBataiju != 0 ? std::to_string(r.OUBataiju) : std::string();
    case kDerkWeightChange:
      // The change needs a body weight beside it, and an amount of 999 or more either way is
      // treated as no figure.
      return !scratched && r.OUBataiju != 0 && std::abs(r.OUZogen) < 999 ? IntToSigned2(r.OUZogen)
                                                                         : std::string();
    case kDerkKinryoWeightRatio:
      // The carried weight is in tenths, so times 10 makes a percentage of the body weight: 570 /
      // 480 * 10 = 11.875, written "11.9".
      return !scratched && r.OUBataiju != 0
                 ? StrFormat("%3.1f", w / static_cast<double>(r.OUBataiju) * 10.0)
                 : std::string();
    case kDerkWinOdds:
      return scratched ? SJ(u8"取消し") : StrFormat("%3.1f", m.GetWinOdds(index));
    case kDerkNinki:
      return scratched ? std::string() : std::to_string(m.GetPopularity(index));
    case kDerkChakujun:
      if (scratched) return SJ(u8"取消");
      // The setting that hides results blanks the finish, but the scratched text above comes
      // before it and still appears.
      if (DerkScreenSettings().NoResults() || r.OUChakujun == 0) return {};
      return std::to_string(r.OUChakujun);
    case kDerkKinryo:
      return TextWeight(w, r.OUMinarai, "%2d", sep);
    case kDerkAgeKinryoDiff: {
      if (w == 0) return {};
      const int s = StandardWeightOf(card, r);
      if (s < 1) return {};
      // The standard weight is in kilograms and `w` in tenths, hence the 10. 560 against 54 gives
      // "+2.0"; a lighter load has its own minus sign, and an equal one is "0.0" unsigned.
      return std::string(w > 10 * s ? "+" : "") + StrFormat("%3.1f", (w - 10 * s) / 10.0);
    }
    case kDerkInterval:
      return r.OUKankaku >= 1 ? std::to_string(r.OUKankaku) : std::string();
    case kDerkZi:
      return QuoteCsvField(
          StrFormat("%1s%3d", std::string(1, r.OUEntryMark == '\0' ? ' ' : r.OUEntryMark).c_str(),
                    r.OUEntryValue));
    case kDerkPrevHoseiTime: {
      if (r.OURuns.empty()) return {};
      const OS_UD& run = r.OURuns.front();
      const std::string t = std::to_string(run.OSHoseiTime);
      // Parentheses mark a figure earned on the other surface, judged by the lowest course bit.
      // The newest run counts here even when it is not a central one.
      return (run.OSCourseFlags & 1) != (h.courseFlags & 1) ? "(" + t + ")" : t;
    }
    case kDerkBestHosei7:
    case kDerkBestHosei5:
    case kDerkBestHosei3: {
      const bool dirt = (h.courseFlags & 1) != 0;
      // Each turf figure is followed by its dirt figure, so base + 1 is the dirt one. The best on
      // today's surface is used when it is not 0; otherwise the other surface's best appears in
      // parentheses, "(0)" when neither exists.
      const int base = item == 20 ? kHoseiTurf7 : (item == 129 ? kHoseiTurf5 : kHoseiTurf3);
      const int v = r.OUHoseiMax[static_cast<size_t>(dirt ? base + 1 : base)];
      if (v != 0) return std::to_string(v);
      return "(" + std::to_string(r.OUHoseiMax[static_cast<size_t>(dirt ? base : base + 1)]) + ")";
    }
    case kDerkIndexAndRank1: {
      if (!Shared().DenmaMain.WindowFlag.IsOn(kCardIndexSwitch)) return sep;
      int rank = 0;
      const int32_t v = CardExtIndexValue(card, cardRow, 0, &rank);
      // No rank together with a value below -999995 means no index, and the separator keeps both
      // fields. A value that passes is written even with rank 0.
      if (rank == 0 && v < -999995) return sep;
      return TextTrim(FormatExtIndexValue(v, CardExtSlotData(card, 0).valueType, 0)) + sep +
             StrFormat("%1d", rank);
    }
    case kDerkCareer:
      return std::to_string(row.career);
    case kDerkMainPrize:
      return std::to_string(r.OUHonsho / 10);
    case kDerkPrizePerRun:
      return StrFormat("%3.1f", row.perRunPrize);
    case kDerkEarnedPrize:
      return ClassEarningsText(m, r, sep);
    case kDerkRecordCentral:
    case kDerkRecordTurf:
    case kDerkRecordDirt:
    case kDerkRecordTurfHeavy:
    case kDerkRecordDirtHeavy:
    case kDerkRecordJump:
    case kDerkRecordAll:
      return RateText(r, item, sep, DerkScreenSettings().RateType());
    case kDerkPlaceOdds:
      // The product is 0 when either end is missing, so a half-known range is left blank as a
      // whole.
      if (r.OUFukuOddsLow * r.OUFukuOddsHigh <= 0) return sep;
      return StrFormat("%3.1f", r.OUFukuOddsLow) + sep + StrFormat("%3.1f", r.OUFukuOddsHigh);
    case kDerkZiRank:
      return r.OUEntryRank != 0 ? std::to_string(r.OUEntryRank) : std::string();
    case kDerkMining:
      return r.OUMiningTime >= 1 ? StrFormat("%4.2f", r.OUMiningTime / 100.0) : std::string();
    case kDerkMiningRank:
      return r.OUMiningRank != 0 ? std::to_string(r.OUMiningRank) : std::string();
    case kDerkMarketPrice:
      // The text is fetched once and kept in the runner. The dashes are stored as well, so that a
      // horse without a sale is not looked up for each output; trimming turns them into "--".
      if (r.OUSaleText.empty()) {
        r.OUSaleText = Vlm().GetSaleText(r.OUIndex.UXCode.view(), 0, 0);
        if (r.OUSaleText.empty()) r.OUSaleText = "      --";
      }
      return QuoteCsvField(TextTrim(r.OUSaleText));
    case kDerkJockeyThisYear:
    case kDerkJockeyLastYear:
    case kDerkTrainerThisYear:
    case kDerkTrainerLastYear:
      return YearText(r, item, sep);
    case kDerkPlaceNinki:
      return !scratched && r.OUFukuNinki != 0 ? std::to_string(r.OUFukuNinki) : std::string();
    case kDerkJockeyChange:
      return IsJockeyChanged(r, h.Date6()) ? SJ(u8"替") : std::string();
    case kDerkRaceIdOld:
      return RaceIdForCsv(card.raceKey + StrFormat("%2.2d", r.OUUmaban));
    case kDerkRaceIdNew:
      return RaceIdForCsv(
          RaceKeyToRaceId(card.raceKey + StrFormat("%2.2d", r.OUUmaban), h.month + h.dayOfMonth));
    case kDerkKettoNum:
      return UmaIdForCsv(UmaKeyToKettoNum(r.OUIndex.UXCode.view()));
    case kDerkHorseSymbolCode:
      return StrFormat("%2.2d", r.OUUmaKigo);
    case kDerkVlxLast:
    case kDerkVlxTurfShort:
    case kDerkVlxTurfMiddle:
    case kDerkVlxDirtShort:
    case kDerkVlxDirtMiddle:
      return r.OUUmaban != 0 ? QuoteCsvField(TextTrim(VlxCell(card, cardRow, item - 63)))
                             : std::string();
    case kDerkVlxRunningStyle:
      return r.OUUmaban != 0 ? VlxCell(card, cardRow, 6) : std::string();
    case kDerkWinShare: {
      if (scratched) return SJ(u8"取消し");
      const double p = CalcWinProbability(card.odds, r.OUUmaban);
      return p > 0 ? StrFormat("%3.1f", p * 100) : std::string();
    }
    case kDerkPlaceShare: {
      if (r.OUFukuOddsLow * r.OUFukuOddsHigh <= 0) return {};
      const double q = CalcPlaceProbability(card.odds, r.OUUmaban);
      return q > 0 ? StrFormat("%3.1f", q * 100) : std::string();
    }
    case kDerkShareRatio:
    case kDerkSalesRatio: {
      double p = CalcWinProbability(card.odds, r.OUUmaban);
      double q = CalcPlaceProbability(card.odds, r.OUUmaban);
      // Item 81 weights both shares by their pools' total votes and so compares votes, not shares.
      // Shares of 0.10 and 0.12 give "120.0"; with totals of 1000 and 2000 item 81 gives 240 /
      // 100, so "240.0". The test that both are above 0 also guards the division.
      if (item == 81) {
        p *= static_cast<double>(card.odds.TotalVotes[kBetTan]);
        q *= static_cast<double>(card.odds.TotalVotes[kBetFuku]);
      }
      return p > 0 && q > 0 ? StrFormat("%3.1f", q / p * 100) : std::string();
    }
    case kDerkZiNumber:
      return StrFormat("%1d", r.OUEntryValue);
    case kDerkSire:
      return QuoteCsvField(TextTrim(r.OUFName.view()));
    case kDerkDam:
      return QuoteCsvField(TextTrim(r.OUMName.view()));
    case kDerkDamSire:
      return QuoteCsvField(TextTrim(r.OUMFName.view()));
    case kDerkDamDam:
      return QuoteCsvField(TextTrim(r.OUMMName.view()));
    case kDerkDamDamSire:
      return QuoteCsvField(TextTrim(r.OUMMFName.view()));
    case kDerkSireDamSire:
      return QuoteCsvField(TextTrim(r.OUFMFName.view()));
    case kDerkSireType:
    case kDerkDamSireType:
    case kDerkDamDamSireType:
    case kDerkSireDamSireType: {
      const FixedText<36>& n = derk::TypeSireOfItem(r, item);
      return QuoteCsvField(CheckTypeName(CheckKettoType(TextTrim(n.view())), "Type "));
    }
    case kDerkDemoted:
      return IsKokyuUma(card, cardRow) ? SJ(u8"降") : std::string();
    case kDerkOwner:
      return QuoteCsvField(TextTrim(r.OUOwnrName));
    case kDerkBreeder:
      return QuoteCsvField(TextTrim(r.OUBrdrName));
    case kDerkOwnerCheckType:
      return QuoteCsvField(CheckTypeName2(CheckOwnerType(TextTrim(r.OUOwnrName)), "Type "));
    case kDerkBreederCheckType:
      return QuoteCsvField(CheckTypeName3(CheckBreederType(TextTrim(r.OUBrdrName)), "Type "));
    case kDerkTaisenMining:
      return r.OUTmScore >= 1 ? StrFormat("%3.1f", r.OUTmScore / 10.0) : std::string();
    case kDerkTaisenMiningRank:
      return r.OUTmRank != 0 ? std::to_string(r.OUTmRank) : std::string();
    case kDerkMiningDiff:
    case kDerkTaisenMiningDiff: {
      const bool tm = item == 176;
      // A runner without a rank in the chosen mining has no figure to compare, so it is left empty
      // before a reference runner is sought.
      if ((tm ? r.OUTmRank : r.OUMiningRank) == 0) return {};
      const O_UD* ref = DerkReferenceRunner(m, r, tm);
      if (ref == nullptr) return {};
      // The subtraction is turned round between the two: times are own minus reference, scores
      // reference minus own. A time of 12050 against 12000 gives "0.50", and a score of 600
      // against 650 gives "5.0".
      return tm ? StrFormat("%3.1f", (ref->OUTmScore - r.OUTmScore) / 10.0)
                : StrFormat("%4.2f", (r.OUMiningTime - ref->OUMiningTime) / 100.0);
    }
    case kDerkRunsAfterRest:
      return r.OURunsSinceRest != 0 ? std::to_string(r.OURunsSinceRest) : std::string();
    case kDerkSilks:
      return r.OUOwnrCode >= 1 ? std::to_string(r.OUOwnrCode) : std::string();
    case kDerkDaysOld: {
      const int days = DaysSinceBirth(card, r);
      // 0 is a valid age in days; a negative result stands for unknown.
      return days >= 0 ? StrFormat("%1d", days) : std::string();
    }
    case kDerkFirstSurface:
      return m.FirstStartText(index);
    case kDerkHorseSymbol:
      return ZenkakuFieldText(UmaSymbolMarks(r.OUUmaKigo), 12);
    case kDerkJockeyCheckType:
      return CheckFlagText(Vlm().GetKisiCheckFlag(r.OUKisi.KCCode), u8"[騎Type%2.2d]");
    case kDerkTrainerCheckType:
      return CheckFlagText(Vlm().GetChokCheckFlag(r.OUChok.KCCode), u8"[調Type%2.2d]");
    default:
      return {};  // 181, the boundary, and any code outside the catalogue
  }
}

}  // namespace zelq
