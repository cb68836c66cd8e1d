/*
 * Works out how much of a prize counts towards a horse's class earnings, and judges horses by such
 * earnings. ClassEarningsOf chooses the rules by race date and hands the case to OpenRace2014,
 * Rules2006 or EarlierRules, the last of which divides further by year. CalcClassEarnings builds a
 * case from a race key and passes it on. JudgeClassByEarnings and IsEarningsHalved stand apart
 * from that path and apply the June 2006 change for themselves. All results depend only on the
 * arguments.
 */
#include "foundation/class_earnings.h"

#include <string>

#include "foundation/horse_ages.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// Compared with class codes whose low two bits are cleared, so everything below it is open class
// (128) or lower.
constexpr int kGraded = 144;

// A win at a local racecourse by a horse of a central trainer, in a class
// below graded: a fixed sum by the horse's earnings so far.
int LocalWin(int currentEarnings) {
  if (currentEarnings > 3200) return 1200;
  if (currentEarnings > 1800) return 900;
  return 400;
}

// Half of the prize from `half` on, `floor` from `floor` on, else the prize.
int HalfOrFloor(int prize, int half, int floor) {
  // The larger bound must be tested first. With bounds 1200 and 400, a prize of 1300 gives 650,
  // 1000 gives 400 and 300 stays 300.
  if (prize >= half) return prize / 2;
  if (prize >= floor) return floor;
  return prize;
}

// Second places count only in graded races.
int SecondPlace(int prize, int cls, int half) {
  if (cls < kGraded) return 0;
  return HalfOrFloor(prize, half, 160);
}

bool AfterDay(int year, std::string_view monthDay, int ruleYear, std::string_view ruleDay) {
  // The rule day itself still counts as before. The days are "MMDD" texts of equal length, so
  // comparing them as text follows the calendar.
  return year > ruleYear || (year == ruleYear && monthDay > ruleDay);
}

// The flat sum of an open race from the June 2014 rule on.
int OpenRace2014(const ClassEarningsCase& c, bool win) {
  if (!win) return 0;
  if (c.courseFlags & kCourseJump) return c.grade == 'E' ? 750 : 600;
  switch (c.raceKind) {
    case 11:
      return (c.raceSymbolWeight & 0x0F) == 4 ? 700 : 800;
    case 12:
      return 1000;
    default:
      return 1200;
  }
}

int Rules2006(const ClassEarningsCase& c, int cls, int prize, bool win) {
  if (!win) return SecondPlace(prize, cls, 480);
  const bool central = c.trainerEastWest == 1 || c.trainerEastWest == 2;
  // Places above 10 are local racecourses. A win there below graded class counts only for a
  // central trainer's horse; graded wins go on to the halving below.
  if (c.placeCode > 10 && cls < kGraded) return central ? LocalWin(c.currentEarnings) : 0;
  if (cls > 64) return prize / 2;
  // The bounds are tested from the top down, so each takes what the previous one left: base 64
  // gives 900, base 40 gives 600.
  if (cls > 40) return 900;
  if (cls > 20) return 600;
  if (cls == 20) return 500;
  return 400;
}

// Rounded half up to a multiple of 100 from 1000 on, else of 10.
int RoundDeadHeat(int prize) {
  const int unit = prize >= 1000 ? 100 : 10;
  // 1250 becomes 1300, and 987 becomes 990.
  return (prize + unit / 2) / unit * unit;
}

int EarlierRules(const ClassEarningsCase& c, int cls, int prize, bool win) {
  // The prize is scaled before any rule sees it: 500 below graded class becomes 357, then 360. A
  // dead-heated graded win keeps its prize.
  if (c.deadHeat) {
    if (cls < kGraded) {
      prize = RoundDeadHeat(prize * 5 / 7);
    } else if (!win) {
      prize = RoundDeadHeat(prize * 8 / 13);
    }
  }
  if (c.year >= 1995) {
    if (!win) return SecondPlace(prize, cls, 480);
    const bool central = c.trainerEastWest == 1 || c.trainerEastWest == 2;
    // Unlike in Rules2006, a local win for any other trainer is not dropped but continues to the
    // general rule.
    if (c.placeCode > 10 && central && cls < kGraded) return LocalWin(c.currentEarnings);
    if (c.year >= 2001 && (cls == 36 || cls == 40)) return 600;
    return HalfOrFloor(prize, 1200, 400);
  }
  if (c.year >= 1991) return win ? HalfOrFloor(prize, 1000, 400) : SecondPlace(prize, cls, 480);
  return win ? HalfOrFloor(prize, 800, 400) : SecondPlace(prize, cls, 320);
}

}  // namespace

int ClassEarningsOf(const ClassEarningsCase& c) {
  if (c.prize <= 0 || c.finishPosition > 2) return 0;
  const bool win = c.finishPosition == 1;  // 0 counts as a second place
  const int cls = c.classCode & 0xFC;
  if (AfterDay(c.year, c.monthDay, 2014, "0603") && c.classCode == 128) {
    return OpenRace2014(c, win);
  }
  const int sum = AfterDay(c.year, c.monthDay, 2006, "0615") ? Rules2006(c, cls, c.prize, win)
                                                             : EarlierRules(c, cls, c.prize, win);
  // Cuts the sum down to a multiple of 10: 655 gives 650.
  return sum / 10 * 10;
}

int CalcClassEarnings(std::string_view raceKey, std::string_view monthDay, int prize, bool deadHeat,
                      char grade, std::uint8_t raceSymbolWeight, std::uint8_t raceKind,
                      CourseFlags courseFlags, int finishPosition, ClassCode classCode) {
  const int place = StrToIntZ(PartOf(raceKey, race_key::Place));
  // Only places 1 to 10 pass, so the local-racecourse branches are never reached from here and the
  // case can leave the trainer's side and the current earnings unset.
  if (prize <= 0 || finishPosition > 2 || place < 1 || place > 10 || raceKey.size() < 4) {
    return 0;
  }
  ClassEarningsCase c;
  c.placeCode = place;
  c.year = FullYear(PartOf(raceKey, race_key::Year2));
  c.monthDay = monthDay;
  c.prize = prize;
  c.finishPosition = finishPosition;
  c.deadHeat = deadHeat;
  c.grade = grade;
  c.raceSymbolWeight = raceSymbolWeight;
  c.raceKind = raceKind;
  c.courseFlags = courseFlags;
  c.classCode = classCode;
  return ClassEarningsOf(c);
}

int JudgeClassByEarnings(int earnings, int age, ClassCode classCode, std::string_view date6,
                         std::uint8_t raceKind) {
  const int cls = classCode & 0xFC;
  // Returns 0 when there is nothing to judge; only bases 16 to 124 carry an earnings limit.
  if (earnings == 0 || age == 0 || cls >= 128 || cls < 16) return 0;
  int limit = cls / 4 * 100;
  int baseAge;
  switch (raceKind) {
    case 11:
      baseAge = 2;
      break;
    case 12:
    case 13:
      baseAge = 3;
      break;
    case 14:
      baseAge = 4;
      break;
    default:
      return 0;
  }
  // Before 14 June 2006 a horse older than the race kind's youngest age had twice the limit: at
  // age 5 in kind 14, base 20 allows 1000 instead of 500.
  if (Date6To8(date6) < "20060614" && age > baseAge) limit *= 2;
  // 1 means over the limit, 2 within it; earnings equal to the limit are within.
  return limit < earnings ? 1 : 2;
}

bool IsEarningsHalved(std::string_view horseKey, std::string_view date6) {
  if (date6.size() < 6) return false;
  const int year = FullYear(date6.substr(0, 2));
  const std::string_view monthDay = date6.substr(2, 4);
  if (year < 2006 || (year == 2006 && monthDay < "0614")) return false;
  const int age = UmaAgeAtYear(horseKey, date6.substr(0, 2));
  // Only age 4 depends on the time of year: not yet halved before May, halved from August, and
  // decided by the summer series in between.
  if (age < 4) return false;
  if (age > 4) return true;
  const int month = StrToIntZ(date6.substr(2, 2));
  if (month < 5) return false;
  if (month >= 8) return true;
  return !IsBeforeSummerSeries(date6);
}

}  // namespace zelq
