/*
 * Computes corrected times from a run's lead over the standard time plus 100 and, except in flat
 * mode, subtracts the adjustment of the run's own race and adds that of a reference. The class
 * code is reduced to a group that picks the table column, while age, surface and distance pick the
 * table and row in GetHoseiAdjust. HoseiTimeOf chooses the reference by the mode in the settings;
 * the absolute, raw and rating functions use the same tables with references of their own.
 * Settings are read from Shared() at each call, and a negative result becomes 0.
 */
#include "foundation/hosei_time.h"

#include <algorithm>
#include <array>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

using Row = std::array<std::uint8_t, 8>;  // one adjustment per class group

// Older horses: rows 0-5 turf, 6-11 dirt; row 0 (6) 2000 m and more, rows
// 1-5 (7-11) up to 1199 m, 1200-1399, 1400-1599, 1600-1799, 1800-1999 m.
constexpr std::array<Row, 12> kOlder = {{
    {100, 88, 80, 72, 66, 63, 58, 54},
    {100, 89, 80, 76, 74, 72, 70, 66},
    {100, 89, 80, 75, 72, 70, 67, 64},
    {100, 89, 80, 74, 70, 68, 64, 60},
    {100, 88, 80, 72, 68, 65, 62, 57},
    {100, 89, 80, 72, 68, 64, 60, 56},
    {100, 89, 80, 73, 67, 64, 59, 56},
    {100, 89, 80, 77, 75, 73, 72, 70},
    {100, 89, 80, 76, 72, 68, 67, 65},
    {100, 90, 80, 74, 70, 67, 66, 64},
    {100, 90, 80, 73, 69, 66, 64, 60},
    {100, 89, 80, 73, 68, 64, 59, 57},
}};

// Three-year-olds: band 0 2400 m and more, bands 1-7 up to 1199 m ... 2200-2399 m.
constexpr std::array<Row, 8> kThreeYearOld = {{
    {100, 86, 81, 0, 77, 62, 60, 57},
    {100, 92, 88, 0, 84, 82, 80, 78},
    {100, 90, 85, 0, 84, 80, 78, 75},
    {100, 89, 84, 0, 83, 82, 80, 72},
    {100, 88, 83, 0, 80, 77, 66, 65},
    {100, 88, 82, 0, 79, 76, 66, 64},
    {100, 86, 81, 0, 78, 74, 63, 59},
    {100, 86, 81, 0, 78, 68, 63, 58},
}};

// Two-year-olds: band 0 2000 m and more, bands 1-5 up to 1199 m ... 1800-1999 m.
constexpr std::array<Row, 6> kTwoYearOld = {{
    {100, 87, 82, 0, 80, 77, 76, 75},
    {100, 92, 87, 0, 87, 86, 85, 76},
    {100, 91, 86, 0, 86, 85, 84, 77},
    {100, 90, 85, 0, 85, 84, 83, 77},
    {100, 90, 85, 0, 80, 79, 77, 75},
    {100, 88, 83, 0, 80, 79, 78, 76},
}};

// The distance band below `limit`; every short distance takes band 1.
int DistanceBand(int distance, int limit) {
  if (distance >= limit) return 0;
  // The formula would reach 0 or a negative row for very short distances (800 m gives 0, 0 m gives
  // -4), so they are taken out first. At the other end 1999 m gives 5 and 2399 m gives 7, the last
  // rows of the tables used with limits 2000 and 2400.
  if (distance < 1200) return 1;
  return (distance - 1000) / 200 + 1;
}

constexpr int kReferenceClass = 36;  // 1000万下

}  // namespace

// The gaps between these ranges matter: ClassCodeGroup tests upper bounds only and relies on this
// check to have removed the codes in between. A new range needs a matching bound there.
bool IsKnownClassCode(ClassCode c) {
  return (c >= 4 && c <= 23) || (c >= 36 && c <= 43) || (c >= 56 && c <= 67) ||
         (c >= 128 && c <= 131) || (c >= 144 && c <= 147) || (c >= 160 && c <= 163) ||
         (c >= 176 && c <= 179) || (c >= 192 && c <= 195);
}

int ClassCodeGroup(ClassCode c) {
  if (!IsKnownClassCode(c)) {
    // Reported once per run of the program: a grid looks up thousands of
    // runs, and one message says all there is to say.
    SharedState& shared = Shared();
    if (!shared.ClassCodeReported) {
      // Set before the message is shown, so a lookup made while it is still open does not report
      // again.
      shared.ClassCodeReported = true;
      shared.messenger().Show(SJ(u8"不正クラスコード"), MessageKind::kWarning);
    }
    return 0;
  }
  if (c <= 15) return 0;
  if (c <= 23) return 1;
  if (c <= 43) return 2;
  if (c <= 67) return 3;
  if (c <= 147) return 4;
  if (c <= 163) return 5;
  if (c <= 179) return 6;
  return 7;
}

int GetHoseiAdjust(ClassCode classCode, CourseFlags courseFlags, int distance,
                   std::uint8_t raceKind) {
  // Looked up before the table is chosen, so an unknown class code is reported for any race kind
  // and then uses column 0, which is 100 in every row.
  const int g = ClassCodeGroup(classCode);
  switch (raceKind) {
    case 11:
    case 21:
      // Column 3 is 0 throughout the two- and three-year-old tables, so class codes 56 to 67
      // adjust by 0 here.
      return kTwoYearOld[DistanceBand(distance, 2000)][g];
    case 12:
    case 22:
      return kThreeYearOld[DistanceBand(distance, 2400)][g];
    default: {
      // Dirt rows follow the six turf rows in the same band order: 1400 m is band 3, so turf reads
      // row 3 and dirt row 9.
      const int row = DistanceBand(distance, 2000) + ((courseFlags & kCourseDirt) ? 6 : 0);
      return kOlder[row][g];
    }
  }
}

int HoseiModeSetting() { return Shared().MainWindow.WindowFlag.Digit(10); }

bool HoseiSubtractsFukaTime() { return Shared().MainWindow.WindowFlag.IsOn(11); }

namespace {

// A missing time must stop the calculation here: with a run time of 0 the whole standard time
// would count as the lead.
bool HasTimes(const HoseiRun& run) {
  return run.status >= 1 && run.status <= 3 && run.standardTime != 0 && run.runTime != 0;
}

// Standard time - time (- additional time) + 100.
int BaseOf(const HoseiRun& run) {
  const int k = HoseiSubtractsFukaTime() ? 1 : 0;
  // With a standard time of 1200, a time of 1195 and an additional time of 3 this gives 105, or
  // 102 when the setting subtracts the additional time.
  return run.standardTime - run.runTime - k * run.additionalTime + 100;
}

// Class 36 falls in group 2, whose column holds 80 in every row for older horses. The distance and
// surface therefore change this reference only for two- and three-year-olds.
int AdjustAt36(CourseFlags flags, int distance, std::uint8_t raceKind) {
  return GetHoseiAdjust(kReferenceClass, flags, distance, raceKind);
}

}  // namespace

int HoseiTimeOf(const HoseiRun& run, const HoseiRace* reference) {
  if (!HasTimes(run)) return 0;
  const int base = BaseOf(run);
  // Needed by three of the modes but computed for all of them, so even flat mode can trigger the
  // report of an unknown class code.
  const int own = GetHoseiAdjust(run.race);
  const HoseiRace& course = reference != nullptr ? *reference : run.race;
  int v;
  switch (static_cast<HoseiMode>(HoseiModeSetting())) {
    case HoseiMode::kClassRelative:
      // For a base of 105, an older class 20 run over 1600 m on turf (88) against a class 130 race
      // over 2000 m on turf (66) gives 105 + 66 - 88 = 83. Without a reference race the class-36
      // value 80 takes its place, giving 97.
      v = reference != nullptr
              ? base + GetHoseiAdjust(*reference) - own
              : base + AdjustAt36(course.courseFlags, course.distance, course.raceKind) - own;
      break;
    case HoseiMode::kFlat:
      v = base;
      break;
    case HoseiMode::kHo9:
      v = base + AdjustAt36(course.courseFlags, course.distance, course.raceKind) - own;
      break;
    case HoseiMode::kHo9Old:
      // Race kind 0 selects the older-horse table, so this reference is 80 whatever the age of the
      // run's race.
      v = base + AdjustAt36(0, 2400, 0) - own;
      break;
    default:
      v = 0;
  }
  return std::max(v, 0);
}

int HoseiTimeAbsOf(const HoseiRun& run) {
  if (!HasTimes(run)) return 0;
  const HoseiRace& r = run.race;
  // BaseOf still follows the additional-time setting; only the mode is ignored.
  const int v = BaseOf(run) + AdjustAt36(r.courseFlags, r.distance, r.raceKind) - GetHoseiAdjust(r);
  return std::max(v, 0);
}

int CalcHoseiTimeRaw(int standardTime, int runTime, int additionalTime, ClassCode classCode,
                     CourseFlags courseFlags, int distance, std::uint8_t raceKind) {
  if (standardTime == 0 || runTime == 0) return 0;
  const int k = HoseiSubtractsFukaTime() ? 1 : 0;
  // Only mode 3 is told apart, so flat mode and modes above 3 also get a value here, unlike in
  // HoseiTimeOf.
  const bool old9 = static_cast<HoseiMode>(HoseiModeSetting()) == HoseiMode::kHo9Old;
  const int reference = old9 ? AdjustAt36(0, 2400, 0) : AdjustAt36(courseFlags, distance, raceKind);
  const int v = standardTime - runTime - k * additionalTime + 100 -
                GetHoseiAdjust(classCode, courseFlags, distance, raceKind) + reference;
  return std::max(v, 0);
}

int RatingToCardRace(int value, CourseFlags courseFlags, int distance, const HoseiRace& cardRace) {
  // Has to leave early: class 20 over 1600 m on turf against a card race with adjustment 0 would
  // turn it into 88 - 0 - 50 = 38.
  if (value == 0) return 0;
  const int v =
      value + GetHoseiAdjust(20, courseFlags, distance, 0) - GetHoseiAdjust(cardRace) - 50;
  return std::max(v, 0);
}

}  // namespace zelq
