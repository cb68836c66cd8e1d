#pragma once
// Corrected time (補正タイム): 100 plus the tenths of a second by which a run
// beat its race's standard time, moved by a class, age and distance
// adjustment to a common level, so runs of different races compare (larger
// is faster; 100 is a run at the standard time of the reference class).
//
// The adjustment of a race (GetHoseiAdjust) comes from one of three tables:
// two-year-olds (race kind 11 or 21), three-year-olds (12 or 22) and older
// horses (any other kind, turf and dirt rows), each with a distance band for
// a row and a class group (ClassCodeGroup) for a column. A distance band is
// (d - 1000) / 200 + 1 below the table's upper limit (2000 m, for
// three-year-olds 2400 m) and 0 at or above it; every distance below 1200 m
// takes band 1 ("up to 1199 m").
//
// The settings that the computations read ([MAIN_WINDOW] WindowFlag):
// character 10 the mode (HoseiMode), character 11 "1" subtracts the run's
// additional time.

#include <cstdint>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

// The four modes the user chooses from.
enum class HoseiMode : int {
  kClassRelative = 0,  // "基準タイム(クラス基準の相対値+距離補正等)"
  kFlat = 1,           // "フラットモード"
  kHo9 = 2,            // "基準タイム:補９(1000万下基準の絶対値+距離補正等)"
  kHo9Old = 3,         // "基準タイム:補９(1000万下基準の絶対値/旧補９互換)"
};

// The conditions of a race as the adjustment reads them: the race card's
// race, given conditions, or a run's own race.
struct HoseiRace {
  ClassCode classCode = 0;
  CourseFlags courseFlags = 0;
  int distance = 0;
  std::uint8_t raceKind = 0;
};

// What a corrected time reads of a run: its load state (1 to 3 loaded),
// standard time, time and additional time in tenths, and its race.
struct HoseiRun {
  std::uint8_t status = 0;
  int standardTime = 0;
  int runTime = 0;
  int additionalTime = 0;
  HoseiRace race;
};

// Group 0..7 of a class code as stored (low bits included): 0 maiden and
// newcomer, 1 500万/400万下, 2 1000万/900万下, 3 1600万 to 1400万下, 4 open
// and graded without G grade, 5 G3, 6 G2, 7 G1. Any other code counts as
// group 0; the first one met in a run of the program is reported
// ("不正クラスコード", Shared().ClassCodeReported), later ones are not.
int ClassCodeGroup(ClassCode classCode);
// True when ClassCodeGroup knows the code.
bool IsKnownClassCode(ClassCode classCode);

// The adjustment of a race's class, age, surface and distance.
int GetHoseiAdjust(ClassCode classCode, CourseFlags courseFlags, int distance,
                   std::uint8_t raceKind);
inline int GetHoseiAdjust(const HoseiRace& r) {
  return GetHoseiAdjust(r.classCode, r.courseFlags, r.distance, r.raceKind);
}

// The mode of the settings (character 10 as a digit); a mode above 3 gives
// no corrected time.
int HoseiModeSetting();
// True when the additional time is subtracted (character 11 "1").
bool HoseiSubtractsFukaTime();

// The corrected time of a run in the settings' mode against a reference race
// (the race card's race or given conditions); without one, mode 0 computes as
// mode 2 against the run's own course. 0 unless the run is loaded and both of
// its times are non-zero; never below 0.
int HoseiTimeOf(const HoseiRun& run, const HoseiRace* reference);

// The same mode 2 formula against the class-36 reference of the run's own
// course, whatever the mode.
int HoseiTimeAbsOf(const HoseiRun& run);

// From plain values: mode 3 against the class-36 reference at 2400 m on turf
// for older horses, every other mode against the class-36 reference of the
// given course. 0 when the standard or the run time is 0; never below 0.
int CalcHoseiTimeRaw(int standardTime, int runTime, int additionalTime, ClassCode classCode,
                     CourseFlags courseFlags, int distance, std::uint8_t raceKind);

// A rating of the race card's index grid moved to the card race: 0 stays 0,
// otherwise value + adjust(class 20 on the given course) - adjust(card race)
// - 50, never below 0.
int RatingToCardRace(int value, CourseFlags courseFlags, int distance, const HoseiRace& cardRace);

}  // namespace zelq
