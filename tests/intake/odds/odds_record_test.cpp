/*
 * Checks how a TOddsData is emptied for reuse and how popularity ranks are derived from its
 * prices. Ranking needs the flag of the loaded win odds, and its second argument decides whether
 * ranks already present are counted anew.
 */
#include "intake/odds/odds_record.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

TEST(OddsRecordTest, ClearKeepsOnlyTheMask) {
  TOddsData o;
  o.RaceId = "2024060105030811";
  o.OddsMask = 251;
  o.OddsFlags = 63;
  o.RunnerCount = 16;
  o.TanOdds[3] = 45;
  // Index 4895 is the last of the 18 x 17 x 16 = 4896 ordered triples, so the clearing has to
  // reach the end of the array.
  o.SanrentanOdds[4895] = 99999;
  o.Timings[2] = "01230";
  o.ResultText[1] = "1/2";
  o.TanPays[0].pay = 450;
  ClearOddsData(o);
  EXPECT_EQ(o.OddsMask, 251);
  EXPECT_TRUE(o.RaceId.empty());
  EXPECT_EQ(o.OddsFlags, 0);
  EXPECT_EQ(o.RunnerCount, 0);
  EXPECT_EQ(o.TanOdds[3], 0);
  EXPECT_EQ(o.SanrentanOdds[4895], 0);
  EXPECT_TRUE(o.Timings[2].empty());
  EXPECT_TRUE(o.ResultText[1].empty());
  EXPECT_EQ(o.TanPays[0].pay, 0);
  o.OddsMask = 7;
  ClearOddsData(o, false);
  EXPECT_EQ(o.OddsMask, 0);
}

// A rank is one more than the number of lower prices: the two horses at 35 have 10 and 20 below
// them and both get 3, and 120 then gets 5. A price of 0 gets rank 0 and is not counted.
TEST(OddsRecordTest, PopularityTiesShareARank) {
  TOddsData o;
  o.RunnerCount = 6;
  o.OddsFlags = kOddsTanFukuWaku;
  const int tan[] = {0, 35, 20, 35, 0, 120, 10};
  const int fukuLow[] = {0, 15, 11, 15, 0, 0, 11};
  for (int h = 1; h <= 6; ++h) {
    o.TanOdds[h] = tan[h];
    o.FukuOddsLow[h] = fukuLow[h];
  }
  o.Excluded[4] = 1;
  RankOddsPopularity(o, true);
  const int wantTan[] = {0, 3, 2, 3, 0, 5, 1};
  const int wantFuku[] = {0, 3, 1, 3, 0, 0, 1};
  for (int h = 1; h <= 6; ++h) {
    EXPECT_EQ(o.TanNinki[h], wantTan[h]) << h;
    EXPECT_EQ(o.FukuNinki[h], wantFuku[h]) << h;
  }
}

TEST(OddsRecordTest, PopularityKeptOrLeftAlone) {
  TOddsData o;
  o.RunnerCount = 2;
  o.TanOdds[1] = 30;
  o.TanOdds[2] = 20;
  RankOddsPopularity(o, true);  // win odds not loaded
  EXPECT_EQ(o.TanNinki[1], 0);
  o.OddsFlags = kOddsTanFukuWaku;
  o.TanNinki[1] = 1;  // ranks the source brought
  o.TanNinki[2] = 2;
  RankOddsPopularity(o, false);
  EXPECT_EQ(o.TanNinki[1], 1);
  RankOddsPopularity(o, true);
  EXPECT_EQ(o.TanNinki[1], 2);
  EXPECT_EQ(o.TanNinki[2], 1);
}

}  // namespace
}  // namespace zelq
