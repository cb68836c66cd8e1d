// The orders of the time ranking: one text key per row, the keys sorted as
// text (CompareTextCI), the rows rewritten in key order. Numbers are
// right-aligned in fixed widths; "\xff" marks a missing value, which sorts
// after every digit and letter.
#include <algorithm>
#include <cmath>
#include <numeric>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/race_keys.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/uma_keys.h"
#include "foundation/year_window.h"
#include "screens/analysis/card_rankings/time/time_rank.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "userdata/external_index_defs.h"

namespace zelq {

namespace {

// Also closes texts of varying length, such as names and marks, before the tie-break digits that
// follow them.
const std::string kTrMissing = "\xff";

// Nearest integer, halves to the even neighbour.
long TrRoundEven(double v) { return std::lrint(v); }

// The two lowest course flag bits, used as a secondary key after distance, class or going.
int TrSurfaceBits(const OS_UD& run) { return run.OSCourseFlags & 3; }

// The arrival order and the runner's number: the tie-break of most keys.
std::string TrTieTail(const O_UD& runner, const OS_UD& run) {
  // Finish 3 with number 7 gives "03007".
  return StrFormat("%2.2d%3.3d", run.OSNyusen, runner.OUUmaban);
}

// A person's order key: the kana reading (6 characters of the family name,
// 2 of the given name) and the short name, at most 16 characters.
std::string TrPersonKey(const KCRecord& k) {
  return SjisCut(k.KCKana.str() + k.KCKana2.str() + k.KCName.str(), 16) + kTrMissing;
}

// The mark set of a mark item: today's marks (5, 53, 54, 59..63) and the
// run's (29, 55, 56, 64..68); 0 for any other item.
std::string TrSpeedKey(const OS_UD& run) {
  // Besides placing runs without a time last, this keeps the division below from a zero divisor.
  if (run.OSTime == 0) return kTrMissing;
  // Subtracted from a large constant so that the faster run gets the smaller key: 1600 m in 950
  // tenths gives 16842, hence "99983157".
  return StrFormat("%8.8ld", 99999999L - TrRoundEven(run.OSKyori * 10000.0 / run.OSTime));
}

std::string TrExtIndexKey(TimeRankSource& source, const O_UD& runner, const OS_UD& run, int slot) {
  // Starts at a value that counts as missing, so a source that leaves it untouched puts the row at
  // the end.
  int32_t v = -999999;
  int r = 0;
  source.ExtIndex(runner, run, slot, &v, &r);
  if (v <= -999996) return kTrMissing + kTrMissing;
  switch (source.ExtIndexOrder(slot)) {
    case kIndexLargerBetter:
      // Inverted so that large values come first: 85 gives "00999915". A value of -5 gives
      // "01000005" and still sorts behind it.
      return StrFormat("%8.8d%2.2d", 1000000 - v, r);
    case kIndexSmallerBetter:
      // The leading digit moves rows whose `r` is 0 behind the others. Adding 1000000 keeps
      // negative values free of a minus sign, which would upset the text order.
      return std::string(r == 0 ? "1" : "0") + StrFormat("%8.8d%2.2d", v + 1000000, r);
    default:
      // For the remaining orders, a value of 0 also goes behind the nonzero ones within its group.
      return std::string(r == 0 ? "1" : "0") + (v == 0 ? "1" : "0") +
             StrFormat("%8.8d%2.2d", v + 1000000, r);
  }
}

}  // namespace

// Builds the key for a fixed ranking kind. SortRows always orders these ascending, so figures
// where more is better are subtracted from a constant, and the tie-break comes last. A row without
// runner or run goes to the end.
std::string TimeRank::KindKey(int kind, int row) {
  const O_UD* runner = RowRunner(row);
  const OS_UD* run = RowRun(row);
  if (runner == nullptr || run == nullptr) return kTrMissing;
  const OS_UD& r = *run;
  const std::string t = TrTieTail(*runner, r);
  switch (kind) {
    case kTrRankHoseiTime:
      // A corrected time of 105 with a final time of 950 gives "9894  950"; equal corrected
      // figures are thus settled by the faster final time.
      return StrFormat("%4d%5d", 9999 - r.OSHoseiTime, r.OSTime) + t;
    case kTrRankTime:
      return StrFormat("%5d", r.OSTime) + t;
    case kTrRankLast3f:
      return StrFormat("%4d", r.OSAgari) + t;
    case kTrRankAve3f: {
      // The distance test keeps the divisor above zero.
      const double ave = r.OSKyori > 600 ? (r.OSTime - r.OSAgari) * 60.0 / (r.OSKyori - 600) : 0;
      return StrFormat("%10.4f", ave) + t;
    }
    case kTrRankSpeed:
      return TrSpeedKey(r) + t;
    case kTrRankPci:
      return StrFormat("%4d", 1000 - r.OSPci) + t;
    case kTrRankNinkiHosei:
      // Today's popularity leads, and the corrected time orders the runs within it.
      return StrFormat("%2d%4d%5d%2d%5d", runner->OUNinki, 9999 - r.OSHoseiTime, r.OSTime,
                       r.OSNyusen, r.OSTime) +
             t;
    default:
      return t;
  }
}

// Builds the key for a column chosen by the user. Keys are made for ascending order, and a
// descending sort reverses the finished list, so missing values that come last ascending come
// first descending. Mark and comment items are settled before the switch. Runner and run are not
// const because the source may fill in values while a key is made.
std::string TimeRank::ItemKey(int item, int row, TimeRankSource& source) {
  O_UD* runner = RowRunner(row);
  OS_UD* run = RowRun(row);
  if (runner == nullptr || run == nullptr) return kTrMissing;
  O_UD& h = *runner;
  OS_UD& r = *run;
  const std::string t = TrTieTail(h, r);
  if (const int set = MarkSetOfItem(item); set != 0) {
    const std::string mark =
        IsTodayMarkItem(item) ? source.TodayMark(h, set) : source.RunMark(r, set);
    // The index leads, so marks follow the set's own order and not that of their character codes.
    return StrFormat("%3.3d", source.MarkIndex(mark, set)) + mark + kTrMissing + t;
  }
  if (IsTimeRankCommentItem(item)) {
    const std::string text = source.CommentText(item, h, r);
    // "9" sends blank comments behind those with text, which start with "1".
    return (TrimBlanks(text).empty() ? std::string("9") : "1" + text) + t;
  }
  switch (item) {
    case kTrTime:
      return StrFormat("%5.5d", r.OSTime) + t;
    case kTrMargin:
      // Winners go first whatever their margin. Adding 5000 to the margin avoids minus signs for
      // small negative ones: -3 becomes 4997.
      return std::string(r.OSNyusen == 1 ? "0" : "1") +
             StrFormat("%4.4d%3.3d", r.OSTimeSa + 5000, r.OSSyussoTosu) + t;
    case kTrHoseiTime:
      return StrFormat("%4.4d%5.5d%2.2d", 9999 - r.OSHoseiTime, r.OSTime, r.OSNyusen) + t;
    case kTrTodayUmaban:
      return StrFormat("%3.3d", RowPosition(row)) + t;
    case kTrHorseNameS: {
      const std::string name = std::string(TrimBlanks(h.OUIndex.UXName.view())) +
                               std::string(TrimBlanks(h.OUBamei2.view()));
      return SjisCut(name, 36) + kTrMissing + t;
    }
    case kTrCheckHorseMark:
      return StrFormat("%3.3d", source.CheckType(h.OUIndex.UXCode.view())) + t;
    case kTrTodayOdds:
      // Zero odds mean none and go last through the leading "1"; odds of 3.5 give "0" and
      // "00000035". Today's popularity and finish below use the same leading digit.
      return std::string(h.OUTanOdds == 0 ? "1" : "0") +
             StrFormat("%8.8ld", TrRoundEven(h.OUTanOdds * 10)) + t;
    case kTrTodayNinki:
      return std::string(h.OUNinki == 0 ? "1" : "0") + StrFormat("%2.2d", h.OUNinki) + t;
    case kTrTodayChakujun:
      return std::string(h.OUChakujun == 0 ? "1" : "0") + StrFormat("%2.2d", h.OUChakujun) + t;
    case kTrDistance:
      return StrFormat("%4.4d%2.2d", r.OSKyori, TrSurfaceBits(r)) + t;
    case kTrTodaySexAge:
      // Sex first, then 3000 less the birth year: 2020 gives 0980 and 2018 gives 0982, so younger
      // horses come first within a sex.
      return std::to_string(h.OUSex) +
             StrFormat("%4.4d", 3000 - FullYear(h.OUIndex.UXCode.view().substr(0, 2))) + t;
    case kTrDate:
    case kTrDateS:
      return Date6To8(RunDate6(r)) + t;
    case kTrIntervalToToday:
      // Uses the same rounding to weeks as the interval field of the CSV.
      return StrFormat("%4.4d", (raceDay_ - DateNumYymmdd(RunDate6(r)) + 5) / 7) + t;
    case kTrMeeting:
      return r.OSJyoCD.str() + StrFormat("%4.4d", FullYear(r.OSYear.view())) + r.OSKai + r.OSNichi +
             t;
    case kTrRaceName:
      // Orders by class and surface before the name, so the names are alphabetical only within
      // such a group.
      return StrFormat("%4.4d%2.2d", r.OSClass, TrSurfaceBits(r)) +
             std::string(TrimBlanks(r.OSRaceName.view())) + kTrMissing + t;
    case kTrRaceMark1:
      return source.RaceMarkKey(r, 1) + kTrMissing + t;
    case kTrRaceMark2:
      return source.RaceMarkKey(r, 2) + kTrMissing + t;
    case kTrRaceMark3:
      return source.RaceMarkKey(r, 3) + kTrMissing + t;
    case kTrRunners:
      return StrFormat("%2.2d", r.OSSyussoTosu) + t;
    case kTrNinki:
      return StrFormat("%2.2d", r.OSNinki) + t;
    case kTrChakujun:
      return StrFormat("%2.2d", r.OSNyusen) + t;
    case kTrJockeyS:
      return TrPersonKey(r.OSKisi) + t;
    case kTrKinryo:
      return StrFormat("%4.4d%2.2d", r.OSFutan, r.OSMinarai) + t;
    case kTrGoing:
      return StrFormat("%2.2d%2.2d", r.OSBaba, TrSurfaceBits(r)) + t;
    case kTrPassing:
      // The last corner weighs most: corners 5, 4, 3, 2 and finish 1 give "0203040501".
      return StrFormat("%2.2d%2.2d%2.2d%2.2d%2.2d", r.OSCorner4, r.OSCorner3, r.OSCorner2,
                       r.OSCorner1, r.OSNyusen) +
             t;
    case kTrAve3f:
      // Covers each case in which the formula has no usable input, including a 600 m run, whose
      // divisor would be zero.
      if (r.OSTime == 0 || r.OSAgari == 0 || r.OSKyori == 0 || r.OSKyori == 600)
        return kTrMissing + t;
      // Seconds per 600 m with four decimals, held as a whole number: (950 - 350) * 600000 / 1000
      // = 360000 for 36 seconds.
      return StrFormat("%10.10ld",
                       TrRoundEven((r.OSTime - r.OSAgari) * 600000.0 / (r.OSKyori - 600))) +
             t;
    case kTrLast3f:
      // A run with the flag bit of value 2 is treated as having no last 3F, even if OSAgari holds
      // a number.
      if ((r.OSCourseFlags & 2) != 0 || r.OSAgari == 0) return kTrMissing + t;
      return StrFormat("%5.5d%8.8d", r.OSAgari, r.OSTime) + t;
    // One key serves both: the higher the speed, the shorter the average furlong, so the order is
    // the same.
    case kTrSpeed:
    case kTrAverageFurlong:
      return TrSpeedKey(r) + t;
    case kTrPci:
      // Ascending here puts the smallest PCI first, whereas the PCI ranking kind in KindKey puts
      // the largest first.
      return (r.OSPci != 0 ? StrFormat("%6.6d", r.OSPci) : kTrMissing) + t;
    case kTrLast3fRank:
      if (r.OSAgari == 0 || r.OSAgariRank == 0) return kTrMissing + t;
      return StrFormat("%2.2d%5.5d", r.OSAgariRank, r.OSAgari) + t;
    case kTrClass:
      // Inverted, so higher class numbers come first, opposite to the class part of the race name
      // key.
      return StrFormat("%4.4d%2.2d", 9999 - r.OSClass, TrSurfaceBits(r)) + t;
    case kTrKinryoToday:
      return StrFormat("%4.4d%2.2d%4.4d%2.2d", r.OSFutan, r.OSMinarai, h.OUFutan, h.OUMinarai) + t;
    case kTrTodayJockeyS:
      return TrPersonKey(h.OUKisi) + t;
    case kTrTodayTrainerS:
      return TrPersonKey(h.OUChok) + t;
    case kTrRaceIdOld:
      return RunRunnerKey(r) + t;
    case kTrRaceIdNew:
      return RaceKeyToRaceId(RunRunnerKey(r), r.OSMonth.str() + r.OSDay.str()) + t;
    case kTrKettoNum:
      return UmaKeyToKettoNum(h.OUIndex.UXCode.view()) + t;
    case kTrExtIndexA:
    case kTrExtIndexB:
    case kTrExtIndexC:
    case kTrExtIndexD:
      // The slot is the item number less 72, so renumbering these four items would change which
      // index is read.
      return TrExtIndexKey(source, h, r, item - 72) + t;
    case kTrPci3:
      return (r.OSPci3 >= 1 ? StrFormat("%6.6d", r.OSPci3) : kTrMissing) + t;
    case kTrRpci:
      return (r.OSRpci != 0 ? StrFormat("%6.6d", r.OSRpci) : kTrMissing) + t;
    case kTrCourseMark:
    case kTrCourseGroup: {
      const std::string key = source.CourseGroupKey(source.CourseGroups(r));
      return (TrimBlanks(key).empty() ? std::string("9") : "1" + key) + t;
    }
    case kTrMining:
    case kTrMiningRank:
    case kTrTaisenMining:
    case kTrTaisenMiningRank:
      // Negative values mean not loaded yet. LoadMining has to run before the keys below read the
      // run's fields.
      if (r.OSMiningRank < 0 || r.OSMiningTime < 0 || r.OSTmScore < 0) source.LoadMining(h, r);
      // These four keys carry no tie-break, so equal rows keep their previous order through the
      // stable sort. Both scores put larger values first, and both ranks put 0 last.
      if (item == 81) return StrFormat("%8.8d", 99999999 - r.OSMiningTime);
      if (item == 82)
        return std::string(r.OSMiningRank == 0 ? "1" : "0") + StrFormat("%3.3d", r.OSMiningRank);
      if (item == 83) return StrFormat("%8.8d", 99999999 - r.OSTmScore);
      return std::string(r.OSTmRank == 0 ? "1" : "0") + StrFormat("%3.3d", r.OSTmRank);
    case kTrLast3fPointDiff:
      // Letters sort after digits, so a negative difference goes last. Finish and last 3F replace
      // the usual tie-break here.
      return (r.OSZenhanSa >= 0 ? StrFormat("%6.6d", r.OSZenhanSa) : std::string("ZZZZZZZ")) +
             StrFormat("%2.2d%4.4d", r.OSNyusen, r.OSAgari);
    default:
      return t;  // 0 順位, 80 脚質
  }
}

// Needs one key per row in the same sequence as rows_. Row indexes are sorted instead of the keys,
// so the keys stay in place while they are compared.
void TimeRank::OrderByKeys(std::vector<std::string>& keys, bool reverse) {
  std::vector<size_t> order(rows_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [&keys](size_t a, size_t b) { return CompareTextCI(keys[a], keys[b]) < 0; });
  // Reverses the complete list, so rows with equal keys swap their order too.
  if (reverse) std::reverse(order.begin(), order.end());
  std::vector<int> sorted;
  sorted.reserve(rows_.size());
  for (size_t i : order) sorted.push_back(rows_[i]);
  rows_ = std::move(sorted);
}

void TimeRank::SortRows(TimeRankSource& source) {
  if (rows_.empty()) return;
  if (cond.rankKind == 7) {
    // Every reload orders ascending by the remembered item.
    const int item = freeSortItem_;
    // Without this reset, SortRowsByItem would see the same item again and flip to descending on
    // each reload. With item 4 remembered, 4 differs from -1 and the order is ascending.
    freeSortItem_ = -1;
    SortRowsByItem(item, source);
    return;
  }
  std::vector<std::string> keys;
  keys.reserve(rows_.size());
  for (int row : rows_) keys.push_back(KindKey(cond.rankKind, row));
  OrderByKeys(keys, false);
}

void TimeRank::SortRowsByItem(int item, TimeRankSource& source) {
  if (item < 1) item = 1;
  // Asking for the same item again toggles the direction, and another item starts ascending. The
  // comparison must come before freeSortItem_ is overwritten below, or it would always match.
  freeSortDescending_ = item == freeSortItem_ ? !freeSortDescending_ : false;
  freeSortItem_ = item;
  std::vector<std::string> keys;
  keys.reserve(rows_.size());
  for (int row : rows_) keys.push_back(ItemKey(item, row, source));
  OrderByKeys(keys, freeSortDescending_);
}

}  // namespace zelq
