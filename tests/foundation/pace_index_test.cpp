#include "foundation/pace_index.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class PaceIndexTest : public test::VlmTest {};

TEST_F(PaceIndexTest, DefaultFormula) {
  struct Case {
    int time, last3F, distance, pci;
  } cases[] = {
      // An even pace: 1600 m in 96.0 s, the last 600 m in 36.0 s.
      {960, 360, 1600, 500},
      // A slow early pace and a fast finish.
      {960, 340, 1600, 594},
      // A fast early pace and a slow finish.
      {960, 380, 1600, 416},
      // 1200 m in 1:09.0 with 34.5 s: 345 * 60 / 600 / 345 * 10000 - 500.
      {690, 345, 1200, 500},
      // A very long first part: far above 999.
      {3000, 260, 1000, 999},
      // A very fast first part: below 0.
      {700, 600, 1600, 0},
      // No usable last three furlongs or time.
      {960, 250, 1600, 0},
      {960, 0, 1600, 0},
      {0, 360, 1600, 0},
      {-5, 360, 1600, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcPci(c.time, c.last3F, c.distance), c.pci)
        << c.time << " " << c.last3F << " " << c.distance;
  }
}

TEST_F(PaceIndexTest, SecondFormula) {
  Vlm().DenmaMain.WindowFlag.SetOn(14, true);
  struct Case {
    int time, last3F, distance, pci;
  } cases[] = {
      // (600 * 20000 / 1000 / 360 / 3 - 8 + 0.001) * 150 = 466.81 -> 466.
      {960, 360, 1600, 466},
      // (620 * 20000 / 1000 / 340 / 3 - 8 + 0.001) * 150 = 623.68 -> 623.
      {960, 340, 1600, 623},
      {700, 600, 1600, 0},
      {3000, 260, 1000, 999},
      {960, 250, 1600, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CalcPci(c.time, c.last3F, c.distance), c.pci)
        << c.time << " " << c.last3F << " " << c.distance;
  }
}

// A race of 600 m or less has no part before the last 600 m: both formulas
// would divide by zero (or by a negative length) and give 0 instead.
TEST_F(PaceIndexTest, NoIndexWithoutAFirstPart) {
  for (bool second : {false, true}) {
    Vlm().DenmaMain.WindowFlag.SetOn(14, second);
    for (int distance : {600, 599, 300, 0, -1000}) {
      for (int time : {300, 360, 361, 1000}) {
        EXPECT_EQ(CalcPci(time, 360, distance), 0) << second << " " << distance << " " << time;
      }
    }
    EXPECT_EQ(CalcPci(1, 251, 590), 0) << second;
    EXPECT_GT(CalcPci(720, 360, 601), 0) << second;
  }
}

TEST(PaceIndex, GoodLastThreeFurlongs) {
  struct Case {
    int runners, arrival, rank, diff, pci;
    bool good;
  } cases[] = {
      // 18 runners: the limit is 5.
      {18, 10, 5, 20, 500, true},
      {18, 10, 6, 20, 500, false},
      {18, 5, 9, 20, 500, true},
      // 8 runners: the limit is 3.
      {8, 9, 3, 20, 500, true},
      {8, 9, 4, 20, 500, false},
      // 14 runners: 14 / 2.79 = 5.01, limit 5; 13 runners: 4.66, limit 4.
      {14, 9, 5, 20, 500, true},
      {13, 9, 5, 20, 500, false},
      {13, 9, 4, 20, 500, true},
      // Within 1.0 s of the winner.
      {18, 12, 12, 10, 500, true},
      {18, 12, 12, 11, 500, false},
      // Missing values.
      {18, 1, 0, 0, 500, false},
      {18, 0, 1, 0, 500, false},
      {18, 1, 1, 0, 0, false},
      {18, 1, 1, 0, 999, false},
      {18, 1, 1, 0, 998, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsGoodLast3F(c.runners, c.arrival, c.rank, c.diff, c.pci), c.good)
        << c.runners << " " << c.arrival << " " << c.rank << " " << c.diff << " " << c.pci;
  }
}

}  // namespace
}  // namespace zelq
