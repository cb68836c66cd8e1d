/*
 * Takes a horse's record back to an earlier date by changing its totals run by run and cutting the
 * newer entries off the front of OURuns, which is ordered from newest to oldest. One way walks
 * from the front and subtracts; the other clears the totals and adds them up again from the back.
 * Both use the same pair of helpers with a sign of -1 or 1, so a change to what a run adds also
 * changes what is taken off. The halving of the class earnings must be undone or applied at the
 * right point of the walk, between the runs before and after it.
 */
#include "store/uma_date_rules.h"

#include <algorithm>

#include "foundation/class_earnings.h"
#include "foundation/course_flags.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

int RunDayNumber(const OS_UD& run) { return DateNumYymmdd(RunDate6(run)); }

bool IsAbnormal(const OS_UD& run) { return run.OSIjyo >= 1 && run.OSIjyo <= 3; }

bool IsCountedRun(const O_UD& horse, const OS_UD& run) {
  const int place = StrToIntZ(run.OSJyoCD.view());
  return !IsAbnormal(run) && place >= 1 && place <= 10 &&
         RunDayNumber(run) <= DateNumYymmdd(horse.OUMakeDate.view());
}

// Order 1 gives slot 0 and order 4 slot 3; order 0 or 9 also gives slot 3, so the result stays
// within a group of four.
int PlacingSlot(const OS_UD& run) {
  return run.OSKakutei >= 1 && run.OSKakutei <= 4 ? run.OSKakutei - 1 : 3;
}

// One placing count up or down; a count never wraps below 0 or above 255.
void StepCount(O_UD& horse, int group, int slot, int sign) {
  // A group is four neighbouring counts: group 2, slot 1 is element 9. The sum is an int, so clamp
  // sees -1 or 256 before the narrowing could wrap it.
  uint8_t& n = horse.OUDosu[static_cast<size_t>(group * 4 + slot)];
  n = static_cast<uint8_t>(std::clamp(n + sign, 0, 255));
}

int32_t NotBelowZero(int64_t v) { return static_cast<int32_t>(std::max<int64_t>(v, 0)); }

void AddEarnings(O_UD& horse, const OS_UD& run, int sign) {
  // The class rules take the running total in the run's unit, hence the division by 10; a sum of
  // 400 then moves OUShutoku by 4000.
  const int sum = RunClassEarnings(run, horse.OUChok.KCArea, horse.OUShutoku / 10);
  horse.OUShutoku = NotBelowZero(horse.OUShutoku + int64_t{sign} * sum * 10);
}

// Adds (sign 1) or takes off (sign -1) a run that the horse's tallies count.
void ApplyCountedRun(O_UD& horse, const OS_UD& run, int sign) {
  const int slot = PlacingSlot(run);
  StepCount(horse, kDosuAll, slot, sign);
  const bool jump = (run.OSCourseFlags & kCourseJump) != 0;
  if (jump) {
    StepCount(horse, kDosuJump, slot, sign);
    // Passing 0 as the current earnings keeps the jump amount independent of the horse's running
    // total.
    const int sum = RunClassEarnings(run, horse.OUChok.KCArea, 0);
    horse.OUShutokuJ = NotBelowZero(horse.OUShutokuJ + int64_t{sign} * sum * 10);
  } else {
    StepCount(horse, kDosuFlat, slot, sign);
    const bool heavy = run.OSBaba > 2;
    // With any masked value but 0 or 1, such as 2 or 0x80, the run counts just in the all-races
    // and flat groups.
    switch (run.OSCourseFlags & 0x83) {
      case 0:
        StepCount(horse, kDosuTurf, slot, sign);
        if (heavy) StepCount(horse, kDosuTurfHeavy, slot, sign);
        break;
      case 1:
        StepCount(horse, kDosuDirt, slot, sign);
        if (heavy) StepCount(horse, kDosuDirtHeavy, slot, sign);
        break;
      default:
        break;
    }
  }
  // A jump run before 2000 goes into OUShutoku as well as OUShutokuJ; from 2000 on it goes into
  // OUShutokuJ alone.
  if (!jump || FullYear(run.OSYear.view()) < 2000) AddEarnings(horse, run, sign);
  horse.OUHonsho = NotBelowZero(horse.OUHonsho + int64_t{sign} * run.OSHonsho * 10);
  if (jump) horse.OUHonshoJ = NotBelowZero(horse.OUHonshoJ + int64_t{sign} * run.OSHonsho * 10);
}

// A run the tallies do not count: a win or second place at a local or
// foreign racecourse still moves the class earnings and the all-races count.
void ApplyOtherRun(O_UD& horse, const OS_UD& run, int sign) {
  const int place = StrToIntZ(run.OSJyoCD.view());
  const char first = run.OSJyoCD.empty() ? ' ' : run.OSJyoCD[0];
  const bool letter = (first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z');
  // A run at courses 1 to 10 gets here when it is abnormal or later than OUMakeDate; the totals do
  // not hold it, so nothing moves.
  if ((place <= 10 && !letter) || IsAbnormal(run)) return;
  if (run.OSNyusen == 1 || run.OSNyusen == 2) {
    AddEarnings(horse, run, sign);
    StepCount(horse, kDosuAll, PlacingSlot(run), sign);
  }
}

bool IsLoaded(const OS_UD& run) { return run.OSStatus >= 1 && run.OSStatus <= 3; }

// Keeps the run list closed by its end entry.
void CloseRunList(O_UD& horse) {
  if (horse.OURuns.empty() || !IsEndEntry(horse.OURuns.back())) {
    horse.OURuns.push_back(MakeEndEntry());
  }
}

}  // namespace

int RunClassEarnings(const OS_UD& run, std::uint8_t trainerEastWest, int currentEarnings) {
  const std::string monthDay = run.OSMonth.str() + run.OSDay.str();
  ClassEarningsCase c;
  c.placeCode = StrToIntZ(run.OSJyoCD.view());
  c.year = FullYear(run.OSYear.view());
  c.monthDay = monthDay;
  c.prize = run.OSHonsho;
  c.finishPosition = run.OSKakutei;
  c.deadHeat = run.OSDochaku != 0;
  c.grade = run.OSGrade;
  c.raceSymbolWeight = run.OSJoken;
  c.raceKind = run.OSSyubetu;
  c.courseFlags = run.OSCourseFlags;
  c.classCode = run.OSClass;
  c.trainerEastWest = trainerEastWest;
  c.currentEarnings = currentEarnings;
  return ClassEarningsOf(c);
}

int TrimUmaRunsAfterDate(O_UD& horse, std::string_view date6, bool skip, HorseRowSource& rows) {
  const int d = DateNumYymmdd(date6);
  if (skip || d == 0) return 1;  // a text that is no date rolls nothing back
  const std::string key = horse.OUIndex.UXCode.str();
  bool halvingPending = horse.OUShutoku > 0 && IsEarningsHalved(key, horse.OUMakeDate.view());
  int state = 0;
  size_t walked = 0;
  for (; walked < horse.OURuns.size(); ++walked) {
    OS_UD& run = horse.OURuns[walked];
    LoadRunIfNeeded(run, key, rows);
    if (!IsLoaded(run)) {
      state = 6;
      break;
    }
    // A run on day d - 1 is still taken off; one on d - 2 ends the walk and stays, with all older
    // runs.
    if (RunDayNumber(run) < d - 1) {
      state = 2;
      break;
    }
    // The earnings were halved after this run: undo the halving.
    if (halvingPending && (horse.OUShutoku == 0 || !IsEarningsHalved(key, RunDate6(run)))) {
      // Doubling must precede the subtraction, because this run was added at full value: 5000
      // becomes 10000, and a run worth 4000 leaves 6000 instead of 1000.
      horse.OUShutoku *= 2;
      halvingPending = false;
    }
    if (IsCountedRun(horse, run)) {
      if (run.OSHonsho < 0) {
        state = 4;
        break;
      }
      ApplyCountedRun(horse, run, -1);
    } else {
      ApplyOtherRun(horse, run, -1);
    }
    // The walk goes back in time, so the oldest run taken off has the last word on the sex.
    horse.OUSex = run.OSSexCD;
    state = 2;
  }
  if (walked > 0) {
    horse.OUDecoded = static_cast<uint8_t>(horse.OUDecoded | state);
    // 2 runs taken away; 4 cut short (a run without its prize), 6 at a run
    // that could not be read.
    horse.OUProcFlags = static_cast<uint8_t>(horse.OUProcFlags | state);
  }
  horse.OUMassyo &= 0xFE;  // the horse is shown as not deregistered
  horse.OURuns.erase(horse.OURuns.begin(), horse.OURuns.begin() + static_cast<long>(walked));
  CloseRunList(horse);
  return 1;
}

int RebuildUmaRunsToDate(O_UD& horse, std::string_view date6, bool skip, HorseRowSource& rows) {
  const int d = DateNumYymmdd(date6);
  if (skip || d == 0) return 1;
  const std::string key = horse.OUIndex.UXCode.str();
  // Reads OUShutoku, so it has to come before the totals are cleared below.
  bool halvingPending = horse.OUShutoku > 0 && IsEarningsHalved(key, date6);
  int deregistered = DateNumAt3(horse.OUMassyoDate.view());
  if (deregistered <= 0) deregistered = 9999999;
  horse.OUHonsho = horse.OUHonshoJ = horse.OUShutoku = horse.OUShutokuJ = 0;
  horse.OUDosu.fill(0);

  int state = 0;
  bool stopped = false;
  size_t stop = 0;
  const size_t n = horse.OURuns.size();
  for (size_t i = n; i-- > 0;) {
    OS_UD& run = horse.OURuns[i];
    state = 8;
    LoadRunIfNeeded(run, key, rows);
    if (!IsLoaded(run)) {
      if (i == n - 1) continue;  // the end entry
      state = 12;
      stopped = true;
      stop = i;
      break;
    }
    if (RunDayNumber(run) >= d) {
      stopped = true;
      stop = i;
      break;
    }
    // The halving by age took effect from this run on.
    if (halvingPending && IsEarningsHalved(key, RunDate6(run))) {
      // Halves what the older runs earned before this run is added: 6000 becomes 3000, and a run
      // worth 2000 then makes 5000.
      horse.OUShutoku /= 2;
      halvingPending = false;
    }
    // Such a run stays in the list, but neither the totals nor OUSex take anything from it.
    if (RunDayNumber(run) > deregistered) continue;
    if (IsCountedRun(horse, run)) {
      ApplyCountedRun(horse, run, 1);
    } else {
      ApplyOtherRun(horse, run, 1);
    }
    horse.OUSex = run.OSSexCD;
  }
  // No recounted run lay after the halving, so the finished sum is halved here.
  if (halvingPending) horse.OUShutoku /= 2;
  if (stopped) {
    horse.OUDecoded = static_cast<uint8_t>(horse.OUDecoded | state);
    // 8 recounted; 12 stopped at a run that could not be read.
    horse.OUProcFlags = static_cast<uint8_t>(horse.OUProcFlags | state);
    // Entry `stop` goes too: with stop 1, entries 0 and 1 are removed and entry 2 becomes the
    // newest.
    horse.OURuns.erase(horse.OURuns.begin(), horse.OURuns.begin() + static_cast<long>(stop) + 1);
  }
  horse.OUMassyo &= ~1;
  CloseRunList(horse);
  return 1;
}

}  // namespace zelq
