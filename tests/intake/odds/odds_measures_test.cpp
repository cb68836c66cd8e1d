/*
 * Checks the win, place and wide estimates and the money-flow measures against figures worked out
 * by hand. The tests fill a TOddsData directly instead of loading a race. Prices are held in
 * tenths (30 means 3.0) and return rates in thousandths (800 means 0.8), so the expected values
 * convert both.
 */
#include "intake/odds/odds_measures.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

using OddsMeasuresTest = test::VlmTest;

TEST(OddsMeasuresPureTest, ShareSpread) {
  TOddsData o;
  o.RunnerCount = 1;
  o.TanOdds[1] = 10;
  EXPECT_EQ(CalcTanShareSD(o), 0);  // one runner: radicand not positive
  o.RunnerCount = 2;
  o.TanOdds[2] = 100;
  o.ReturnRates[kBetTan] = 800;
  // s = 0.8 / 1.05 and 0.8 / 10.05: sqrt((0.5868 - 0.5) / 2) x 10000
  EXPECT_EQ(CalcTanShareSD(o), 2084);
  // With no prices left the squared shares sum to 0, and 0 - 0.5 is again not positive.
  o.TanOdds = {};
  EXPECT_EQ(CalcTanShareSD(o), 0);
}

TEST(OddsMeasuresPureTest, WinProbability) {
  TOddsData o;
  o.RunnerCount = 3;
  o.TanOdds[1] = 30;
  o.TanOdds[2] = 30;
  o.TanOdds[3] = 9;
  EXPECT_DOUBLE_EQ(CalcWinProbability(o, 1), 0.788 / 3.05);  // rate 0: 788
  o.ReturnRates[kBetTan] = 800;
  EXPECT_DOUBLE_EQ(CalcWinProbability(o, 1), 0.8 / 3.05);
  EXPECT_EQ(CalcWinProbability(o, 3), 0);  // below 1.0
  // Horse 2 keeps its price of 3.0, so the 0 comes from the exclusion mark alone. Numbers 0 and 28
  // lie outside the field of three.
  o.Excluded[2] = 1;
  EXPECT_EQ(CalcWinProbability(o, 2), 0);
  EXPECT_EQ(CalcWinProbability(o, 0), 0);
  EXPECT_EQ(CalcWinProbability(o, 28), 0);
}

// Win chances are scaled to sum to 1 first: unscaled, a price of 2.5 would give about 0.31, not
// 1/3. Two places count while FukuPlaces is not set; with three places for three runners a place
// is certain.
TEST(OddsMeasuresPureTest, PlaceProbabilityByHarville) {
  TOddsData o;
  o.RunnerCount = 3;
  for (int h = 1; h <= 3; ++h) o.TanOdds[h] = 25;
  // Equal chances of 1/3: in the first two 1/3 + 2 x (1/3 x 1/3 / (2/3)).
  EXPECT_NEAR(CalcPlaceProbability(o, 1), 2.0 / 3.0, 1e-12);
  o.FukuPlaces = 3;
  EXPECT_NEAR(CalcPlaceProbability(o, 2), 1.0, 1e-12);
  o.TanOdds[3] = 0;
  EXPECT_EQ(CalcPlaceProbability(o, 3), 0);
}

TEST(OddsMeasuresPureTest, WideEstimatesFromQuinella) {
  TOddsData o;
  o.RunnerCount = 4;
  o.UmarenOdds[UmarenPairIndex(1, 2)] = 100;
  o.UmarenOdds[UmarenPairIndex(1, 3)] = 50;
  o.UmarenOdds[UmarenPairIndex(2, 3)] = 200;
  o.UmarenOdds[UmarenPairIndex(1, 4)] = 80;
  o.UmarenOdds[UmarenPairIndex(2, 4)] = 160;
  // m = 0.25 (third horse 3) or 0.1875 (4); q = 10.
  EXPECT_NEAR(EstimateWideOddsLow(o, 1, 2), (10 * (4.0 / 3 - 0.25 - 0.1) / 3 + 1) * 0.75, 1e-12);
  EXPECT_NEAR(EstimateWideOddsHigh(o, 2, 1), (10 * (4.0 / 3 - 0.1875 - 0.1) / 3 + 1) * 0.75,
              1e-12);
  // A short price would fall below 1.0.
  o.UmarenOdds[UmarenPairIndex(1, 2)] = 10;
  o.UmarenOdds[UmarenPairIndex(1, 3)] = 20;
  o.UmarenOdds[UmarenPairIndex(2, 3)] = 20;
  // Now q is 1.0 and m is 1/2 + 1/2 = 1, so the formula gives about 0.58, which is raised to 1.0.
  EXPECT_EQ(EstimateWideOddsLow(o, 1, 2), 1.0);
  // No third horse with odds, or no odds of the pair.
  o.RunnerCount = 2;
  EXPECT_EQ(EstimateWideOddsLow(o, 1, 2), 0);
  o.RunnerCount = 4;
  EXPECT_EQ(EstimateWideOddsLow(o, 3, 4), 0);
}

// The 2004 key with eight runners falls back to the bracket prices and sums both pairs of horse 1;
// the 2005 key uses the quinella price.
TEST_F(OddsMeasuresTest, QuinellaFlowTakesBracketsWhenQuinellaWasNotSold) {
  TOddsData o;
  o.RunnerCount = 8;
  o.ReturnRates[kBetWakuren] = 738;
  o.ReturnRates[kBetUmaren] = 700;
  o.WakurenOdds[WakuPairIndex(1, 2)] = 95;
  o.WakurenOdds[WakuPairIndex(1, 3)] = 195;
  o.UmarenOdds[UmarenPairIndex(1, 2)] = 45;
  EXPECT_DOUBLE_EQ(TotalFlowQuinella(1, "05040101", o), 7.38 / 95.5 + 7.38 / 195.5);
  EXPECT_DOUBLE_EQ(QuinellaFlowValue(1, "05050101", o), 7.0 / 45.5);
  EXPECT_EQ(TotalFlowQuinella(9, "05050101", o), 0);
}

TEST(OddsMeasuresPureTest, WideExactaTrioTrifectaFlows) {
  TOddsData o;
  o.RunnerCount = 3;
  o.ReturnRates[kBetWide] = 775;
  o.WideOddsLow[UmarenPairIndex(1, 2)] = 20;
  o.WideOddsHigh[UmarenPairIndex(1, 2)] = 30;
  o.UmatanOdds[UmatanPairIndex(1, 2)] = 20;
  o.UmatanOdds[UmatanPairIndex(1, 3)] = 50;
  o.UmatanOdds[UmatanPairIndex(2, 1)] = 40;
  o.SanrenpukuOdds[SanrenpukuIndex(1, 2, 3)] = 25;
  o.SanrentanOdds[SanrentanIndex(1, 2, 3)] = 100;
  o.SanrentanOdds[SanrentanIndex(2, 1, 3)] = 200;
  o.SanrentanOdds[SanrentanIndex(3, 2, 1)] = 400;
  EXPECT_EQ(TotalFlowWide(1, o), 0);  // wide not loaded
  // Prices already filled in count only once their flag is set, hence the 0 just above.
  o.OddsFlags = kOddsWide | kOddsUmatan | kOddsSanrenpuku | kOddsSanrentan;
  EXPECT_DOUBLE_EQ(WideFlowValue(1, o), 2 * 7.75 / 50.5 / 3);
  // The second argument picks the finishing place of the horse, and 0 sums over all places.
  // Exacta, trio and trifecta use 10 / price without a return rate.
  EXPECT_DOUBLE_EQ(TotalFlowExacta(1, 1, o), 10.0 / 20 + 10.0 / 50);
  EXPECT_DOUBLE_EQ(TotalFlowExacta(1, 2, o), 10.0 / 40);
  EXPECT_DOUBLE_EQ(ExactaFlowValue(1, 0, o), 10.0 / 20 + 10.0 / 50 + 10.0 / 40);
  EXPECT_DOUBLE_EQ(TrioFlowValue(2, o), 10.0 / 25);
  EXPECT_DOUBLE_EQ(TotalFlowTrifecta(1, 1, o), 10.0 / 100);
  EXPECT_DOUBLE_EQ(TotalFlowTrifecta(1, 2, o), 10.0 / 200);
  EXPECT_DOUBLE_EQ(TotalFlowTrifecta(1, 3, o), 10.0 / 400);
  EXPECT_DOUBLE_EQ(TrifectaFlowValue(1, 0, o), 10.0 / 100 + 10.0 / 200 + 10.0 / 400);
}

}  // namespace
}  // namespace zelq
