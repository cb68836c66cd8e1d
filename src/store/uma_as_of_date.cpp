/*
 * Rolls a horse back to its state before a date and uses that to judge whether a run was a
 * class-drop run. ChooseRollBack picks between recounting the runs and taking the later ones away,
 * and RollUmaBackToDate carries it out. IsClassDropRun first tests the run alone, then loads the
 * horse as of the run's date, checks its earnings and walks its earlier runs. Rows are fetched
 * through the caller's HorseRowSource.
 */
#include "store/uma_as_of_date.h"

#include <string>

#include "foundation/course_flags.h"
#include "foundation/horse_ages.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "store/uma_date_rules.h"

namespace zelq {
namespace {

// RollUmaBackToDate returns these numbers to its callers, so they must not be renumbered.
enum RollBack { kTrim0 = 0, kRebuild1 = 1, kRebuild2 = 2, kTrimNoneAfter = 3, kTrim4 = 4 };

// Horse symbol codes whose horses are always trimmed.
bool AlwaysTrimmed(int symbol) {
  return symbol == 5 || (symbol >= 9 && symbol <= 12) || (symbol >= 21 && symbol <= 27) ||
         symbol == 40 || symbol == 41;
}

bool IsForeignRun(const OS_UD& run) {
  const char c = run.OSJyoCD.empty() ? ' ' : run.OSJyoCD[0];
  return c >= 'A' && c <= 'Z';
}

// Later rules override earlier ones: age, then the runs on or after the date, then overseas runs
// on both sides of it, then OUMassyoDate. Only the symbol codes settle the mode at once.
int ChooseRollBack(const O_UD& horse, std::string_view date8) {
  if (AlwaysTrimmed(horse.OUUmaKigo)) return kTrim4;
  const std::string_view key = horse.OUIndex.UXCode.view();
  int mode = kTrim0;
  const int age = UmaAgeAtYear(key, date8.substr(2, 2));
  if (age < 3 || (age == 3 && StrToIntZ(date8.substr(4, 2)) < 6)) mode = kRebuild1;

  int onOrAfter = 0, foreignAfter = 0, foreignBefore = 0;
  for (const OS_UD& run : horse.OURuns) {
    if (IsEndEntry(run)) continue;
    // A run on the date itself counts as after it, since the state wanted is the one before that
    // day's race.
    const bool after = RunDate8(run) >= date8;
    if (after) ++onOrAfter;
    if (IsForeignRun(run)) ++(after ? foreignAfter : foreignBefore);
  }
  const int n = static_cast<int>(horse.OURuns.size());
  if (onOrAfter == 0) {
    mode = kTrimNoneAfter;
  } else {
    // The size includes the end entry. With 9 entries half is 5, so 6 later runs lead to a recount
    // and 5 do not. The n - 2 test adds cases only in lists of up to 5 entries, such as 3 later
    // runs of 5.
    const int half = (n - 1) / 2 + 1;
    if (mode == kTrim0) {
      if (half < onOrAfter || onOrAfter >= n - 2) {
        mode = foreignAfter == 0 && foreignBefore > 0 ? kTrim4 : kRebuild1;
      } else if (foreignAfter > 0 && foreignBefore == 0) {
        mode = kRebuild2;
      }
    }
    if (foreignAfter > 0 && foreignBefore > 0) mode = half < onOrAfter ? kRebuild2 : kTrim4;
  }
  const std::string_view gone = horse.OUMassyoDate.view();
  if (gone.size() >= 6) {
    const int month = StrToIntZ(gone.substr(4, 2));
    if (UmaAgeAtYear(key, gone.substr(2, 2)) == 4 && (month == 5 || month == 6)) mode = kRebuild2;
  }
  return mode;
}

std::string MonthDay(const OS_UD& run) { return run.OSMonth.str() + run.OSDay.str(); }

// The earnings as of the race fit the class the horse ran in.
bool EarningsFitClass(int e, int group) {
  if (e <= 2500 || e > 16000) return false;
  switch (group) {
    case 20:
      return e <= 5000;
    case 40:
      return e > 5000 && e <= 10000;
    case 64:
      return e > 10000;
    default:
      return true;
  }
}

}  // namespace

bool NoClassEarnedSinceHalving(O_UD& horse, HorseRowSource& rows, bool atEnd) {
  const std::string key = horse.OUIndex.UXCode.str();
  for (OS_UD& r : horse.OURuns) {
    LoadRunIfNeeded(r, key, rows);
    if (IsEndEntry(r)) return atEnd;
    const int age = UmaAgeAtYear(key, r.OSYear.view());
    const std::string_view month = r.OSMonth.view();
    if (age == 2 || age == 3) return true;
    if (age == 4) {
      if (month < "06" || (month == "06" && MeetingSeason(RunRaceKey(r), MonthDay(r)) < 2)) {
        return true;
      }
    } else if (age == 5) {
      if (month > "03") return false;
    } else {
      return false;
    }
    // Reached only by runs after a halving. The age tests above come first, so that a win from
    // before it ends the walk with true instead of counting against the horse.
    if (r.OSKakutei == 1 || (r.OSKakutei == 2 && r.OSClass >= 144)) return false;
  }
  return atEnd;
}

void LoadUmaAsOfDate(O_UD& horse, std::string_view date8, HorseRowSource& rows) {
  if (rows.FindHorseByPedigreeNo(horse.OUIndex) >= 0) {
    std::string record;
    if (rows.ReadUmaRecord(horse.OUIndex, record)) rows.DecodeUmaRecord(record, horse);
  }
  if (horse.OURuns.empty()) horse.OURuns.push_back(MakeEndEntry());
  RollUmaBackToDate(horse, date8, rows);
}

int RollUmaBackToDate(O_UD& horse, std::string_view date8, HorseRowSource& rows) {
  if (date8.size() < 8) return -1;
  // "20070715" becomes "070715", the form both roll-back routines are given.
  const std::string date6(date8.substr(2, 6));
  const int mode = ChooseRollBack(horse, date8);
  if (mode == kRebuild1 || mode == kRebuild2) {
    RebuildUmaRunsToDate(horse, date6, false, rows);
  } else {
    TrimUmaRunsAfterDate(horse, date6, false, rows);
  }
  return mode;
}

// The run starts with just the fields cut from the key; LoadRaceRow fills in the rest, and its
// status decides whether there is a run to test.
bool LoadUmaRaceRecord(std::string_view horseKey, std::string_view runnerKey,
                       HorseRowSource& rows) {
  if (runnerKey.size() != 10 || !IsRaceKey(runnerKey)) return false;
  OS_UD run;
  run.OSJyoCD = PartOf(runnerKey, race_key::Place);
  run.OSYear = PartOf(runnerKey, race_key::Year2);
  run.OSKai = runnerKey[4];
  run.OSNichi = runnerKey[5];
  run.OSRaceNum = PartOf(runnerKey, race_key::RaceNum);
  run.OSUmaban = PartOf(runnerKey, race_key::Umaban);
  run.OSUma.UXCode = horseKey;
  rows.LoadRaceRow(run, horseKey);
  InitUmaIndexEntry(run.OSUma, horseKey, 0);
  rows.FindHorseByPedigreeNo(run.OSUma);
  if (run.OSStatus != kRunLoaded && run.OSStatus != kRunReloadFailed) return false;
  return IsClassDropRun(run, rows);
}

bool IsClassDropRun(const OS_UD& run, HorseRowSource& rows) {
  // Drops the two lowest bits, so classes 64 to 67 all form group 64.
  const int group = run.OSClass & 0xFC;
  if (group < 20 || run.OSClass >= 128 || (run.OSCourseFlags & kCourseJump) != 0) return false;
  const std::string date8 = RunDate8(run);
  if (date8.substr(0, 6) < "200606") return false;
  const std::string_view key = run.OSUma.UXCode.view();
  const int age = UmaAgeAtYear(key, run.OSYear.view());
  const bool halvedAtFour = age == 4 && MeetingSeason(RunRaceKey(run), MonthDay(run)) > 1;
  const bool halvedAtFive = age == 5 && run.OSMonth.view() <= "03";
  if (!halvedAtFour && !halvedAtFive) return false;

  O_UD horse;
  InitUmaIndexEntry(horse.OUIndex, key, 0);
  rows.InitUmaRaceRow(horse);
  // Rolled back to the run's own date, so neither its earnings nor the walk below include this
  // race.
  LoadUmaAsOfDate(horse, date8, rows);
  const int e = horse.OUShutoku;  // thousands of yen
  if (!EarningsFitClass(e, group)) return false;
  // Exactly 4500 below group 40, or 7500 below group 64, settles the answer without walking the
  // runs.
  if ((e == 4500 && group < 40) || (e == 7500 && group < 64)) return true;
  return NoClassEarnedSinceHalving(horse, rows, false);
}

}  // namespace zelq
