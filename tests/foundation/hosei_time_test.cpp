/*
 * Tests a speed rating built from a run's time against a standard time and then moved between race
 * conditions. A base value comes from the times, and adjustments looked up by class, surface,
 * distance and age shift it from the run's own race to a target race. Two window flags choose that
 * target and whether the additional time is subtracted, so the tests set them before they compute.
 * A missing time or a result below zero gives 0.
 */
#include "foundation/hosei_time.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class HoseiTimeTest : public test::VlmTest {
 protected:
  // Position 10 holds the mode character and 11 the switch for the additional time. Both are
  // written on each call, so leaving out the second argument also clears a switch set earlier.
  void SetMode(char mode, bool subtractFuka = false) {
    Vlm().MainWindow.WindowFlag.Set(10, mode);
    Vlm().MainWindow.WindowFlag.SetOn(11, subtractFuka);
  }
  // Standard time 120.0 s, time 121.5 s, additional time 0.3 s: a base of 85
  // (82 with the additional time), in a G3 race on turf over 1600 m for
  // three-year-olds, whose own adjustment is 77.
  static HoseiRun Run() {
    // Times are in tenths of a second. The run is 1215 - 1200 = 15 behind, and 100 - 15 = 85;
    // taking off the additional 3 gives 82.
    HoseiRun r;
    r.status = 1;
    r.standardTime = 1200;
    r.runTime = 1215;
    r.additionalTime = 3;
    r.race = {163, 0, 1600, 12};
    return r;
  }
};

// The pairs are the ends of the known ranges, and the groups follow the ranges and not the
// distance between codes: 128 to 131 and 144 to 147 are both group 4.
TEST_F(HoseiTimeTest, ClassGroupsFollowTheStoredCode) {
  const struct {
    int code, group;
  } cases[] = {{4, 0},   {15, 0},  {16, 1},  {23, 1},  {36, 2},  {43, 2},
               {56, 3},  {67, 3},  {128, 4}, {131, 4}, {144, 4}, {147, 4},
               {160, 5}, {163, 5}, {176, 6}, {179, 6}, {192, 7}, {195, 7}};
  for (const auto& c : cases) {
    EXPECT_EQ(ClassCodeGroup(static_cast<ClassCode>(c.code)), c.group) << c.code;
  }
  // Group 0 is also the answer for an unknown code, so the absence of a message is what proves
  // that 4 and 15 are known.
  EXPECT_TRUE(env_.messenger().texts().empty());
}

TEST_F(HoseiTimeTest, AnUnknownClassCodeIsGroupZeroAndReportedOncePerRun) {
  for (int code : {0, 24, 35, 132, 148, 200, 24}) {
    EXPECT_EQ(ClassCodeGroup(static_cast<ClassCode>(code)), 0) << code;
  }
  // The loop above has already caused the message, so 100 more lookups of an unknown code must not
  // add another.
  for (int i = 0; i < 100; ++i) GetHoseiAdjust(24, 0, 1600, 13);
  ASSERT_EQ(env_.messenger().texts().size(), 1u);
  EXPECT_EQ(env_.messenger().texts()[0], SJ(u8"不正クラスコード"));
  // The unknown code computes as group 0.
  EXPECT_EQ(GetHoseiAdjust(24, 0, 1600, 13), 100);
}

// The neighbouring rows pin the edges of the distance bands: 2400 m gives 62 but 2399 m gives 68,
// and turf changes from 64 to 66 just below 1200 m. In flags, 0 is turf and 1 is dirt.
TEST_F(HoseiTimeTest, AdjustmentsByAgeSurfaceDistanceAndClass) {
  const struct {
    const char* what;
    int code, flags, distance, kind, expected;
  } cases[] = {
      {"500万下 turf 1600 older", 23, 0, 1600, 13, 88},
      {"500万下 dirt 1600 older", 23, 1, 1600, 13, 90},
      {"G1 turf 2000 older", 195, 0, 2000, 13, 54},
      {"G1 dirt 1999 older", 195, 1, 1999, 0, 57},
      {"G3 three-year-olds 2400 (band 0)", 163, 0, 2400, 12, 62},
      {"G3 three-year-olds 2399 (band 7)", 163, 0, 2399, 12, 68},
      {"G3 three-year-olds 2000 (band 6)", 163, 0, 2000, 22, 74},
      {"class 56 two-year-olds: column 0", 59, 0, 1600, 11, 0},
      {"class 56 three-year-olds: column 0", 59, 0, 1600, 12, 0},
      {"G1 two-year-olds 2000 (band 0)", 195, 0, 2000, 21, 75},
      {"G1 two-year-olds 1400", 195, 0, 1400, 11, 77},
      // Every distance below 1200 m is the shortest row.
      {"G1 turf 1199", 195, 0, 1199, 13, 66},
      {"G1 turf 1000", 195, 0, 1000, 13, 66},
      {"G1 turf 800", 195, 0, 800, 13, 66},
      {"G1 turf 600", 195, 0, 600, 13, 66},
      {"G1 turf 0", 195, 0, 0, 13, 66},
      {"G1 turf 1200", 195, 0, 1200, 13, 64},
      {"G1 dirt 800", 195, 1, 800, 13, 70},
      {"G1 two-year-olds 800", 195, 0, 800, 11, 76},
      {"G1 three-year-olds 800", 195, 0, 800, 12, 78},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetHoseiAdjust(static_cast<ClassCode>(c.code), static_cast<CourseFlags>(c.flags),
                             c.distance, static_cast<std::uint8_t>(c.kind)),
              c.expected)
        << c.what;
  }
}

TEST_F(HoseiTimeTest, TheFourModes) {
  // This card's own class counts in mode '0' alone, where 85 + 89 - 77 = 97; mode '1' ignores the
  // card and returns the base.
  const HoseiRace card{23, 0, 1400, 13};         // adjustment 89
  // Mode '2' takes the course and age from this race but replaces its class with 36, which gives
  // 85 + 87 - 77 = 95.
  const HoseiRace twoYearOlds{23, 0, 1000, 11};  // at class 36: 87
  const struct {
    char mode;
    bool fuka;
    const HoseiRace* reference;
    int expected;
  } cases[] = {
      {'0', false, &card, 85 + 89 - 77},
      {'0', false, nullptr, 85 + 83 - 77},  // no card: class 36 on the run's own course
      {'1', false, &card, 85},
      {'1', true, &card, 82},
      {'2', false, &twoYearOlds, 85 + 87 - 77},
      {'2', false, nullptr, 85 + 83 - 77},
      {'3', false, &twoYearOlds, 85 + 80 - 77},  // class 36, turf 2400 m, older horses
      {'3', true, nullptr, 82 + 80 - 77},
      {'4', false, &card, 0},
  };
  for (const auto& c : cases) {
    SetMode(c.mode, c.fuka);
    EXPECT_EQ(HoseiTimeOf(Run(), c.reference), c.expected) << c.mode << " " << c.fuka;
  }
  SetMode('1');
  // The absolute value is shifted to class 36 even in mode '1', where HoseiTimeOf leaves the base
  // as it is: 85 + 83 - 77 = 91.
  EXPECT_EQ(HoseiTimeAbsOf(Run()), 85 + 83 - 77);
}

TEST_F(HoseiTimeTest, NoTimeGivesZeroInEveryMode) {
  for (char mode : {'0', '1', '2', '3'}) {
    SetMode(mode);
    HoseiRun r = Run();
    r.standardTime = 0;
    EXPECT_EQ(HoseiTimeOf(r, nullptr), 0) << mode;
    EXPECT_EQ(HoseiTimeAbsOf(r), 0) << mode;
    // Starts again from a good run, so that one broken field at a time causes the zero.
    r = Run();
    r.runTime = 0;
    EXPECT_EQ(HoseiTimeOf(r, nullptr), 0) << mode;
    for (int status : {0, 4, 254, 255}) {
      r = Run();
      r.status = static_cast<std::uint8_t>(status);
      EXPECT_EQ(HoseiTimeOf(r, nullptr), 0) << mode << " " << status;
    }
    r = Run();
    // 1400 - 1200 = 200 tenths, and 100 - 200 is far below zero, so the result is held at 0.
    r.runTime = 1400;  // 20 seconds behind: below 0
    EXPECT_EQ(HoseiTimeOf(r, nullptr), 0) << mode;
  }
}

TEST_F(HoseiTimeTest, RawValuesAndCardRatings) {
  SetMode('1');
  // Takes the run's fields one by one and, unlike HoseiTimeOf in mode '1', adds the shift to class
  // 36: 85 - 77 + 83 = 91. Mode '3' below uses 80 as the target and gives 88.
  EXPECT_EQ(CalcHoseiTimeRaw(1200, 1215, 3, 163, 0, 1600, 12), 85 - 77 + 83);
  SetMode('1', true);
  EXPECT_EQ(CalcHoseiTimeRaw(1200, 1215, 3, 163, 0, 1600, 12), 82 - 77 + 83);
  SetMode('3');
  EXPECT_EQ(CalcHoseiTimeRaw(1200, 1215, 3, 163, 0, 1600, 12), 85 - 77 + 80);
  EXPECT_EQ(CalcHoseiTimeRaw(0, 1215, 3, 163, 0, 1600, 12), 0);
  EXPECT_EQ(CalcHoseiTimeRaw(1200, 0, 3, 163, 0, 1600, 12), 0);
  EXPECT_EQ(CalcHoseiTimeRaw(1200, 1500, 0, 163, 0, 1600, 12), 0);

  const HoseiRace card{163, 0, 1600, 12};  // 77
  EXPECT_EQ(RatingToCardRace(0, 0, 1600, card), 0);
  // The 88 equals the table's value for class 23 on turf over 1600 m with older horses, and 77 is
  // the card's own adjustment: 100 + 88 - 77 - 50 = 61. With a rating of 30 the same sum is -9,
  // which becomes 0.
  EXPECT_EQ(RatingToCardRace(100, 0, 1600, card), 100 + 88 - 77 - 50);
  EXPECT_EQ(RatingToCardRace(30, 0, 1600, card), 0);
}

}  // namespace
}  // namespace zelq
