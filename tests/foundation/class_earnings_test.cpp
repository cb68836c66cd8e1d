/*
 * Pins how much of a prize counts towards a horse's class earnings, and how those earnings are
 * judged against a class limit. The rules depend on the race date, so many rows stand on either
 * side of a change of rules. ClassEarningsOf takes a filled ClassEarningsCase, which ToCase builds
 * from a short table row; CalcClassEarnings reads course and year from a race key instead.
 * JudgeClassByEarnings and IsEarningsHalved cover the allowance for older horses, which moves from
 * a doubled limit to halved earnings in June 2006.
 */
#include "foundation/class_earnings.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class ClassEarningsTest : public test::VlmTest {};

// The fields with defaults come last, so a row can stop after the expected sum or add just the
// dead-heat flag. The defaults describe an ungraded race of kind 13 at course 5.
struct EarningsCase {
  const char* what;
  int year;
  const char* monthDay;
  int prize;
  int position;
  int classCode;
  int expected;
  bool deadHeat = false;
  int place = 5;
  int raceKind = 13;
  int flags = 0;
  char grade = ' ';
  int symbol = 0;
  int area = 1;
  int current = 0;
};

// Table rows hold plain ints; the casts to the narrower types and enums are gathered here.
ClassEarningsCase ToCase(const EarningsCase& e) {
  ClassEarningsCase c;
  c.placeCode = e.place;
  c.year = e.year;
  c.monthDay = e.monthDay;
  c.prize = e.prize;
  c.finishPosition = e.position;
  c.deadHeat = e.deadHeat;
  c.grade = e.grade;
  c.raceSymbolWeight = static_cast<std::uint8_t>(e.symbol);
  c.raceKind = static_cast<std::uint8_t>(e.raceKind);
  c.courseFlags = static_cast<CourseFlags>(e.flags);
  c.classCode = static_cast<ClassCode>(e.classCode);
  c.trainerEastWest = static_cast<std::uint8_t>(e.area);
  c.currentEarnings = e.current;
  return c;
}

// A graded second place from June 2006 earns half the prize, at least 160 but never more than the
// prize: 1000 gives 500, 300 gives 160, 150 gives 150. The 1995 rules differ, as 479 gives 160 and
// not its half. A dead-heat win of 1750 is first brought to 1300 and then halved to 650. In 1993,
// 1555 halves to 777 and is cut to 770.
TEST_F(ClassEarningsTest, EachEraCreditsWinsAndSecondPlacesByItsRules) {
  const EarningsCase cases[] = {
      // From June 2006: fixed sums by class, half the prize in open races.
      {"2007 win 500万下", 2007, "0701", 1000, 1, 23, 500},
      {"2007 win class 64", 2007, "0701", 1500, 1, 67, 900},
      {"2007 win class 40", 2007, "0701", 1500, 1, 43, 600},
      {"2007 win maiden", 2007, "0701", 500, 1, 7, 400},
      {"2007 win open 3800", 2007, "0701", 3800, 1, 131, 1900},
      {"2007 second below graded", 2007, "0701", 400, 2, 23, 0},
      {"2007 second graded 1000", 2007, "0701", 1000, 2, 147, 500},
      {"2007 second graded 300", 2007, "0701", 300, 2, 147, 160},
      {"2007 second graded 150", 2007, "0701", 150, 2, 147, 150},
      {"order 0 counts as second", 2007, "0701", 1000, 0, 147, 500},
      {"third place", 2007, "0701", 1000, 3, 147, 0},
      {"no prize", 2007, "0701", 0, 1, 23, 0},
      {"negative prize", 2007, "0701", -10, 1, 23, 0},
      // 15 June 2006 itself still counts by the earlier rules.
      {"2006-06-15 win 500万下", 2006, "0615", 1000, 1, 23, 400},
      {"2006-06-16 win 500万下", 2006, "0616", 1000, 1, 23, 500},
      // 1995 to June 2006.
      {"1998 win 1000万下", 1998, "0301", 900, 1, 43, 400},
      {"2002 win 900万下", 2002, "0301", 900, 1, 39, 600},
      {"1998 win prize 1300", 1998, "0301", 1300, 1, 23, 650},
      {"1998 second graded 500", 1998, "0301", 500, 2, 163, 250},
      {"1998 second graded 479", 1998, "0301", 479, 2, 163, 160},
      {"1998 dead-heat win 700 in class 40", 1998, "0301", 700, 1, 43, 400, true},
      {"1998 dead-heat win 1750 rounds to 1300", 1998, "0301", 1750, 1, 23, 650, true},
      {"1998 dead-heat second graded 1300", 1998, "0301", 1300, 2, 163, 400, true},
      // 1991 to 1994, and before.
      {"1993 win 1500", 1993, "0501", 1500, 1, 23, 750},
      {"1993 win 1555 cut to tens", 1993, "0501", 1555, 1, 23, 770},
      {"1993 win 900", 1993, "0501", 900, 1, 23, 400},
      {"1993 win 300", 1993, "0501", 300, 1, 23, 300},
      {"1989 win 700", 1989, "0501", 700, 1, 23, 400},
      {"1989 win 900", 1989, "0501", 900, 1, 23, 450},
      {"1989 second graded 400", 1989, "0501", 400, 2, 163, 200},
      {"1989 second graded 300", 1989, "0501", 300, 2, 163, 160},
      {"1989 dead-heat win 1400", 1989, "0501", 1400, 1, 23, 500, true},
  };
  for (const EarningsCase& e : cases) {
    EXPECT_EQ(ClassEarningsOf(ToCase(e)), e.expected) << e.what;
  }
}

// With class 128 the sum depends on age, jump flag, grade and symbol, not on the prize of 2000.
// Symbol 0x34 has 4 in its low bits, the value EncodeRaceSymbolWeight gives for "M00", and lowers
// 800 to 700. Class 131 in the last row takes half the prize, 1000.
TEST_F(ClassEarningsTest, OpenRacesFromJune2014GiveFixedSums) {
  EarningsCase e{"", 2015, "0301", 2000, 1, 128, 0};
  struct Case {
    const char* what;
    int raceKind, flags, symbol, position, classCode;
    char grade;
    int expected;
  } cases[] = {
      {"older horses", 13, 0, 0, 1, 128, ' ', 1200},
      {"three-year-olds", 12, 0, 0, 1, 128, ' ', 1000},
      {"two-year-olds", 11, 0, 0, 1, 128, ' ', 800},
      {"two-year-olds bred in Kyushu", 11, 0, 0x34, 1, 128, ' ', 700},
      {"jump race", 18, 2, 0, 1, 128, ' ', 600},
      {"graded jump race", 18, 2, 0, 1, 128, 'E', 750},
      {"second place", 13, 0, 0, 2, 128, ' ', 0},
      {"open race with its low bits set", 13, 0, 0, 1, 131, ' ', 1000},
  };
  // One case object is reused: each row overwrites the same six fields, while year, date and prize
  // stay as set above.
  for (const Case& c : cases) {
    e.raceKind = c.raceKind;
    e.flags = c.flags;
    e.symbol = c.symbol;
    e.position = c.position;
    e.classCode = c.classCode;
    e.grade = c.grade;
    EXPECT_EQ(ClassEarningsOf(ToCase(e)), c.expected) << c.what;
  }
  // The rule starts on 4 June 2014: the day before, the same win still earns half of 2000.
  EarningsCase before{"", 2014, "0603", 2000, 1, 128, 0};
  EXPECT_EQ(ClassEarningsOf(ToCase(before)), 1000);
  before.monthDay = "0604";
  EXPECT_EQ(ClassEarningsOf(ToCase(before)), 1200);
}

// The prize is 1000 in every row, so the sums for areas 1 and 2 vary with the horse's current
// earnings: 1800 gives 400, 2000 gives 900, 3300 gives 1200. In 2008 areas 0 and 3 get nothing in
// class 23, but class 163 still pays half the prize. In 1999 area 0 gets 400.
TEST_F(ClassEarningsTest, LocalWinsCountOnlyForHorsesOfTheCentralTrainingCentres) {
  struct Case {
    int year, area, current, classCode, expected;
  } cases[] = {
      {2008, 1, 3300, 23, 1200}, {2008, 2, 2000, 23, 900}, {2008, 1, 1800, 23, 400},
      {2008, 0, 3300, 23, 0},    {2008, 3, 3300, 23, 0},   {2008, 0, 0, 163, 500},
      {1999, 2, 1900, 23, 900},  {1999, 0, 1900, 23, 400},
  };
  for (const Case& c : cases) {
    EarningsCase e{"", c.year, "0801", 1000, 1, c.classCode, 0};
    // Course 30 makes the race a local one; the default 5 would take the central rules.
    e.place = 30;
    e.area = c.area;
    e.current = c.current;
    EXPECT_EQ(ClassEarningsOf(ToCase(e)), c.expected)
        << c.year << " area " << c.area << " current " << c.current;
  }
}

// The key starts with two digits of course and two of year, so "0507" is course 5 in 2007 and
// "0593" is 1993. The last two arguments are the finishing position and the class code. There is
// no argument for trainer area or current earnings, and a local key gives 0.
TEST_F(ClassEarningsTest, CalcClassEarningsTakesTheCourseAndYearFromTheRaceKey) {
  EXPECT_EQ(CalcClassEarnings("05072511", "0701", 1000, false, ' ', 0, 13, 0, 1, 23), 500);
  EXPECT_EQ(CalcClassEarnings("05072511", "0701", 3800, false, ' ', 0, 13, 0, 1, 131), 1900);
  EXPECT_EQ(CalcClassEarnings("05932511", "0501", 1500, false, ' ', 0, 13, 0, 1, 23), 750);
  EXPECT_EQ(CalcClassEarnings("05152511", "0301", 2000, false, ' ', 0, 11, 0, 1, 128), 800);
  EXPECT_EQ(CalcClassEarnings("05982511", "0301", 1750, true, ' ', 0, 13, 0, 1, 23), 650);
  // A local or foreign key, a third place or no prize gives nothing.
  EXPECT_EQ(CalcClassEarnings("30072511", "0701", 1000, false, ' ', 0, 13, 0, 1, 23), 0);
  EXPECT_EQ(CalcClassEarnings("A0072511", "0701", 1000, false, ' ', 0, 13, 0, 1, 23), 0);
  EXPECT_EQ(CalcClassEarnings("05072511", "0701", 1000, false, ' ', 0, 13, 0, 3, 23), 0);
  EXPECT_EQ(CalcClassEarnings("05072511", "0701", 0, false, ' ', 0, 13, 0, 1, 23), 0);
  // This key ends after the course, so there is no year to choose the rules by.
  EXPECT_EQ(CalcClassEarnings("05", "0701", 1000, false, ' ', 0, 13, 0, 1, 23), 0);
}

// Result 1 means the earnings exceed the limit, 2 that they do not, and 0 that no judgement is
// made. At age 4 the limit of 1000 counts as 2000 on 2005-05-01, so 1100 stays within it; on
// 2006-07-01 it is 1000 again and 1100 is over. The base age comes from the race kind: 2 for kind
// 11, 3 for 13 and 4 for 14.
TEST_F(ClassEarningsTest, JudgeClassComparesWithTheLimitOfTheDate) {
  struct Case {
    int earnings, age, classCode;
    const char* date;
    int raceKind, expected;
  } cases[] = {
      {1100, 4, 43, "050501", 13, 2},  // limit 1000 doubled before 14 June 2006
      {1100, 4, 43, "060701", 13, 1},
      {1100, 3, 43, "050501", 13, 1},  // not older than the base age
      {1000, 4, 43, "060701", 13, 2},  // equal to the limit stays
      {600, 3, 23, "050501", 11, 2},   // two-year-old base: doubled
      {2100, 5, 43, "050501", 14, 1},  // base age 4: doubled to 2000
      {0, 4, 43, "060701", 13, 0},
      {1100, 0, 43, "060701", 13, 0},
      {1100, 4, 131, "060701", 13, 0},  // open class
      {1100, 4, 15, "060701", 13, 0},   // newcomer class
      {1100, 4, 43, "060701", 18, 0},   // other race kind
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JudgeClassByEarnings(c.earnings, c.age, static_cast<ClassCode>(c.classCode), c.date,
                                   static_cast<std::uint8_t>(c.raceKind)),
              c.expected)
        << c.earnings << " " << c.age << " " << c.classCode << " " << c.date;
  }
}

// The key starts with the two-digit birth year, and age is the difference of the years: "10" in
// 2014 is four. At five the earnings are halved from January on, at four not until the summer, and
// at three not at all. Before 14 June 2006 nothing is halved, even at five.
TEST_F(ClassEarningsTest, EarningsAreHalvedByAgeFromJune2006) {
  struct Case {
    const char* key;
    const char* date;
    bool halved;
  } cases[] = {
      {"10105512", "140610", true},   // four, after the summer series began
      {"10105512", "140602", false},  // four, before it
      {"10105512", "140430", false},  // four, before May
      {"10105512", "140520", false},  // four, May is before the series
      {"10105512", "140801", true},   // four, from August on
      {"11105512", "140801", false},  // three
      {"09105512", "140105", true},   // five
      {"01105512", "060613", false},  // before 14 June 2006
      {"01105512", "060614", true},  {"00105512", "051201", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsEarningsHalved(c.key, c.date), c.halved) << c.key << " " << c.date;
  }
}

}  // namespace
}  // namespace zelq
