/*
 * Turns the past runs of a card's runners into ranked rows. LoadRows works out the distance band
 * and period, walks runners and runs in card order, has the source complete runs not read yet, and
 * tests each run dated before the race day against the conditions. The surviving row numbers are
 * sorted, cut to one per runner if asked, and then counted. That order matters: the cut keeps the
 * first row it meets, and the counts must describe what is left.
 */
#include "screens/analysis/card_rankings/time/time_rank.h"

#include <algorithm>
#include <exception>

#include "foundation/blank_text.h"
#include "foundation/course_flags.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/year_window.h"
#include "screens/racecard/card/card_runner_history.h"

namespace zelq {

namespace {

// Days back from the card race for the period choices 1 to 5.
constexpr int TrkPeriodDays[kTimeRankPeriods] = {0, 92, 183, 274, 366, 548};

// Choices below 10 fall to the default and mean one racecourse: choice 4 is code 5. Direction and
// slope are asked for the run's own year, not the card's. A straight course has direction 2 and so
// passes neither the right-handed nor the left-handed choice.
bool TrPlacePasses(int choice, const OS_UD& run) {
  const int c = StrToIntZ(run.OSJyoCD.view());
  const int year = FullYear(run.OSYear.view());
  switch (choice) {
    case kTrPlaceTokyoNakayama:
      return c == 5 || c == 6;
    case kTrPlaceKyotoHanshin:
      return c == 8 || c == 9;
    case kTrPlaceCentralFour:
      return c == 5 || c == 6 || c == 8 || c == 9;
    case kTrPlaceLocal:
      return (c >= 1 && c <= 4) || c == 7 || c == 10;
    case kTrPlaceOverseasLocal:
      return c < 1 || c > 10;
    case kTrPlaceRightHanded:
      return CourseDirection(year, c, run.OSKyori, run.OSCourseFlags) == 0;
    case kTrPlaceLeftHanded:
      return CourseDirection(year, c, run.OSKyori, run.OSCourseFlags) == 1;
    case kTrPlaceSlope:
      return HasSlopeStretch(year, c);
    case kTrPlaceFlat:
      return !HasSlopeStretch(year, c);
    default:
      return c == choice + 1;
  }
}

// Masking drops the other course flags, which would otherwise upset the equality tests.
bool TrSurfacePasses(int surface, uint8_t flags) {
  const int bits = flags & (kCourseDirt | kCourseJump);
  switch (surface) {
    case kTrSurfaceTurf:
      return bits == 0;
    case kTrSurfaceDirt:
      return bits == kCourseDirt;
    case kTrSurfaceTurfDirt:
      return bits != kCourseJump;
    default:
      return (bits & kCourseJump) != 0;
  }
}

// Several choices are written as exclusions, so a going code outside 1 to 4 still passes them: g 0
// passes choices 2, 4 and 5 but no single-going choice.
bool TrGoingPasses(int going, int g) {
  switch (going) {
    case kTrGoingGoodOnly:
      return g == 1;
    case kTrGoingNotGood:
      return g != 1;
    case kTrGoingYieldingOnly:
      return g == 2;
    case kTrGoingGoodYielding:
      return g != 3 && g != 4;
    case kTrGoingSoftHeavy:
      return g != 1 && g != 2;
    case kTrGoingSoftOnly:
      return g == 3;
    case kTrGoingHeavyOnly:
      return g == 4;
    default:
      return true;
  }
}

// Style 4 counts with the front-runners and stalkers; style 5, unknown, passes under "all" alone.
bool TrStylePasses(int style, int s) {
  switch (style) {
    case kTrStyleFront:
      return s == 0;
    case kTrStyleFrontStalk:
      return s == 0 || s == 1 || s == 4;
    case kTrStyleMidRear:
      return s == 2 || s == 3;
    default:
      return true;
  }
}

// The run's mark padded to the six characters a selected mark has.
std::string TrMark6(std::string_view mark) {
  std::string m(mark.substr(0, 6));
  m.resize(6, ' ');
  return m;
}

// `groups` is a run of 4-character codes without separators, so the loop steps by four. A blank
// selection means "in no group" and matches just the runs without codes.
bool TrCourseGroupPasses(const std::string& selected, const std::string& groups) {
  if (TrimBlanks(groups).empty()) return TrimBlanks(selected).empty();
  if (TrimBlanks(selected).empty()) return false;
  for (size_t i = 0; i + 4 <= groups.size(); i += 4) {
    if (TrimBlanks(std::string_view(groups).substr(i, 4)) == TrimBlanks(selected)) return true;
  }
  return false;
}

}  // namespace

// Base 1800 with range 200 gives 1600 to 2000. The floor of 1000 is applied after every branch, so
// base 1000 gives 1000 to 1200 and the whole-range choice 1000 to 5000.
TimeRankBounds ComputeBounds(const TimeRankConditions& c, int raceDay) {
  TimeRankBounds b;
  const int d = c.baseDistance;
  if (c.rankKind == 1) {
    b.minDistance = b.maxDistance = d;
  } else if (c.rangeChoice == 0) {
    b.minDistance = d - c.range1;
    b.maxDistance = d + c.range1;
  } else if (c.rangeChoice == 1) {
    b.minDistance = d - c.range2;
    b.maxDistance = d + c.range2;
  } else {
    b.minDistance = 0;
    b.maxDistance = 5000;
  }
  if (b.minDistance < 1000) b.minDistance = 1000;
  // Any other choice leaves periodStart at 0, which RunPassesConditions reads as no limit; the
  // test also guards the table index.
  if (c.period >= 1 && c.period < kTimeRankPeriods)
    b.periodStart = raceDay - TrkPeriodDays[c.period];
  return b;
}

void TakeCardConditions(TimeRankConditions& c, int placeCode, int distance, uint8_t courseFlags,
                        std::string_view courseGroups) {
  // A racecourse outside the ten has no entry of its own: "地方海外" holds it.
  c.place = placeCode >= 1 && placeCode <= 10 ? placeCode - 1 : 14;
  c.baseDistance = distance;
  c.surface = (courseFlags & kCourseDirt) != 0 ? 1 : 0;
  // Tested after dirt so that the jump bit wins when both are set.
  if ((courseFlags & kCourseJump) != 0) {
    c.surface = 3;
    c.rankKind = 4;
  }
  c.courseGroup = std::string(TrimBlanks(courseGroups.substr(0, 4)));
}

// Row 3012 is position 3, run 12. The pointer leads into the card's own list, so it lasts no
// longer than that vector keeps its elements in place.
O_UD* TimeRank::RowRunner(int row) {
  const int p = RowPosition(row);
  if (p < 1 || p > static_cast<int>(runners_.size())) return nullptr;
  return &runners_[static_cast<size_t>(p - 1)];
}

OS_UD* TimeRank::RowRun(int row) {
  O_UD* runner = RowRunner(row);
  const size_t i = static_cast<size_t>(RowRunIndex(row));
  if (runner == nullptr || i >= runner->OURuns.size()) return nullptr;
  return &runner->OURuns[i];
}

int TimeRank::count(int position) const {
  return position >= 1 && position <= kTimeRankMaxRunners
             ? counts_[static_cast<size_t>(position - 1)]
             : 0;
}

// Expects a completed run and up-to-date bounds_; LoadRows sees to both and also checks the date,
// which is not tested here.
bool TimeRank::RunPassesConditions(int position, int runIndex, TimeRankSource& source) {
  // Run 0 of the position, used merely to find the runner.
  O_UD* runner = RowRunner(position * 1000);
  if (runner == nullptr || runIndex < 0 || runIndex >= static_cast<int>(runner->OURuns.size())) {
    return false;
  }
  const OS_UD& run = runner->OURuns[static_cast<size_t>(runIndex)];
  const TimeRankConditions& c = cond;
  if (run.OSTime == 0) return false;
  // A run without the value its ranking kind sorts by is dropped here, so it can't take a place in
  // the order.
  if (c.rankKind == 0 && run.OSHoseiTime == 0) return false;
  if (c.rankKind == 6 && run.OSNinki == 0) return false;
  if ((c.rankKind == 2 || c.rankKind == 3 || c.rankKind == 5) &&
      (run.OSAgari == 0 || run.OSAgari == 999)) {
    return false;
  }
  // Counts places in the runner's list, not passing runs: lastN 7 admits indexes 0 to 6 whatever
  // the other conditions reject.
  if (c.lastNOn && runIndex >= c.lastN) return false;
  if (c.placeOn && !TrPlacePasses(c.place, run)) return false;
  if (!TrSurfacePasses(c.surface, run.OSCourseFlags)) return false;
  if (!TrGoingPasses(c.going, run.OSBaba)) return false;
  if (run.OSKyori < bounds_.minDistance || run.OSKyori > bounds_.maxDistance) return false;
  if (bounds_.periodStart != 0 && DateNumYymmdd(RunDate6(run)) < bounds_.periodStart) return false;
  if (c.weightOn && run.OSFutan < runner->OUFutan) return false;
  // The full range 1 to 28 switches the test off, so a run with OSKakutei 0 passes then but fails
  // any narrower range starting at 1.
  if ((c.chakuFrom != 1 || c.chakuTo != 28) &&
      (run.OSKakutei < c.chakuFrom || run.OSKakutei > c.chakuTo)) {
    return false;
  }
  if (!TrStylePasses(c.style, run.OSKyakusitu)) return false;
  if (c.raceMarkOn) {
    if (c.raceMarkNo < 0 || c.raceMarkNo > 2) return false;
    const std::string_view mark = run.OSRaceMark[static_cast<size_t>(c.raceMarkNo)].view();
    // A blank first character selects runs without a mark; otherwise both marks are compared at
    // six characters, so trailing blanks don't matter.
    const bool noMark = c.raceMark.empty() || c.raceMark[0] == ' ';
    if (noMark ? !TrimBlanks(mark).empty() : TrMark6(mark) != TrMark6(c.raceMark)) return false;
  }
  if (c.courseGroupOn && !TrCourseGroupPasses(c.courseGroup, source.CourseGroups(run)))
    return false;
  // The list entry counts from 0, card positions from 1.
  if (c.oneHorseOn && position != c.oneHorse + 1) return false;
  return true;
}

bool TimeRank::LoadRows(TimeRankSource& source) {
  // Reports success and leaves the old rows standing while controls are being set.
  if (busy) return true;
  bounds_ = ComputeBounds(cond, raceDay_);
  const int n = std::min(runnerCount_, static_cast<int>(runners_.size()));
  int total = 0;
  for (int p = 1; p <= n; ++p) {
    // The entry that closes a list is not a run. An empty list contributes -1, hence the floor of
    // 0 below.
    total += static_cast<int>(runners_[static_cast<size_t>(p - 1)].OURuns.size()) - 1;
  }
  SharedState& shared = Shared();
  const int divisor = shared.BeginProgress(std::max(total, 0));
  rows_.clear();
  timedRuns_ = standardRuns_ = 0;
  int counter = 0;
  bool stopped = false;
  try {
    for (int p = 1; p <= n && !stopped; ++p) {
      O_UD& runner = runners_[static_cast<size_t>(p - 1)];
      if (runner.OUTorikeshi != 0) continue;
      // A row number has three digits for the run; index 1000 would read as run 0 of the next
      // position.
      for (size_t i = 0; i < runner.OURuns.size() && i < 1000; ++i) {
        OS_UD& run = runner.OURuns[i];
        if (IsEndEntry(run)) break;
        shared.SetProgressPosition(counter / std::max(divisor, 1));
        // Must come before the tests below, which read fields this call fills in.
        if (run.OSStatus == kRunNotLoaded || run.OSStatus == kRunReload)
          source.CompleteRun(runner, run);
        const int index = static_cast<int>(i);
        const bool before = HoldsRun(run) && DateNumYymmdd(RunDate6(run)) < raceDay_;
        // Counted before the conditions are applied, because StandardTimeNote speaks of the whole
        // card and not of the rows found.
        if (before && run.OSTime != 0) {
          ++timedRuns_;
          if (run.OSStx != 0) ++standardRuns_;
        }
        if (before && RunPassesConditions(p, index, source)) {
          rows_.push_back(p * 1000 + index);
          // The latest value is the first run that passes, which relies on lists running from the
          // newest run back. The break skips the increment below, so the counter moves on here.
          if (cond.best == 2) {
            ++counter;
            break;
          }
        }
        ++counter;
        if (source.PollWait(counter, total)) {
          stopped = true;
          break;
        }
      }
    }
  } catch (const std::exception&) {
    // A failure ends like a stop by the user: the rows found so far are still sorted and counted,
    // and the result is false.
    stopped = true;
  }
  SortRows(source);
  if (cond.best == 1) KeepBestRowPerRunner();
  shared.EndProgress();
  CountRowsPerRunner();
  return !stopped;
}

// Needs sorted rows: 3002, 1000, 3000, 1004 become 3002, 1000, and the order among the kept rows
// stays.
void TimeRank::KeepBestRowPerRunner() {
  if (rows_.size() < 2) return;
  // One flag for every position a card can hold (a virtual card goes up
  // to 300 horses), so no runner's rows slip past the reduction.
  std::array<bool, kTimeRankMaxRunners + 1> kept{};
  std::vector<int> best;
  for (int row : rows_) {
    const int p = RowPosition(row);
    if (p < 1 || p > kTimeRankMaxRunners || kept[static_cast<size_t>(p)]) continue;
    kept[static_cast<size_t>(p)] = true;
    best.push_back(row);
  }
  rows_ = std::move(best);
}

void TimeRank::CountRowsPerRunner() {
  counts_.fill(0);
  for (int row : rows_) {
    const int p = RowPosition(row);
    if (p >= 1 && p <= kTimeRankMaxRunners) ++counts_[static_cast<size_t>(p - 1)];
  }
}

bool TimeRank::ForgetRunTimes(std::string_view raceKey, TimeRankSource& source) {
  // Qualified because the member of the same name hides the free function. A count of 0 spares the
  // reload.
  if (zelq::ForgetRunTimes(runners_, raceKey) == 0) return false;
  LoadRows(source);
  return true;
}

}  // namespace zelq
