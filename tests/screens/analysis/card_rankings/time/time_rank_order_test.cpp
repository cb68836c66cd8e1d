/*
 * Checks the order in which the time ranking lists its rows: by ranking kind, by a freely chosen
 * item, and with one row kept for each runner. Load builds the runners and a ranking over them,
 * and the tests compare rows(), whose keys are the runner's position times 1000 plus the index of
 * the run, so 1001 is runner 1's second run. Conditions changed after Load take effect with
 * another LoadRows, while SortRowsByItem reorders the rows already loaded.
 */
#include <gtest/gtest.h>

#include "foundation/day_numbers.h"
#include "time_rank_fixture.h"

namespace zelq::test {
namespace {

// The ranking reads runners_ in place, so Load rebuilds both together and may be called several
// times in one test.
class TimeRankOrderTest : public TimeRankTest {
 protected:
  // Runner n+1 has the runs of runs[n].
  TimeRank& Load(std::vector<std::vector<TrRun>> runs, int kind) {
    runners_.clear();
    for (size_t n = 0; n < runs.size(); ++n)
      runners_.push_back(MakeTrRunner(static_cast<int>(n) + 1, runs[n]));
    rank_ = std::make_unique<TimeRank>(runners_, static_cast<int>(runners_.size()),
                                       DateNumYymmdd(kRaceDate));
    rank_->cond.rankKind = kind;
    // Admits every distance. The default range keeps to the base distance of 1600 m and would drop
    // the 1200 m run of the speed test.
    rank_->cond.rangeChoice = 2;
    rank_->LoadRows(src_);
    return *rank_;
  }
  std::vector<O_UD> runners_;
  std::unique_ptr<TimeRank> rank_;
  CountingTimeRankSource src_;
};

// Keys sort ascending as text, so the speed is taken from 99999999 in thousandths of a metre per
// second. 1200 m in 70.0 s is 17143 and gives 99982856; 1600 m in 96.0 s is 16667 and gives
// 99983332, which sorts behind it.
TEST_F(TimeRankOrderTest, SpeedPutsTheHighestSpeedFirst) {
  TrRun mile;
  mile.distance = 1600;
  mile.time = 960;
  TrRun sprint;
  sprint.distance = 1200;
  sprint.time = 700;
  TimeRank& r = Load({{mile}, {sprint}}, 4);
  EXPECT_EQ(r.rows(), (std::vector<int>{2000, 1000}));
  EXPECT_EQ(r.KindKey(4, 2000).substr(0, 8), "99982856");
  EXPECT_EQ(r.KindKey(4, 1000).substr(0, 8), "99983332");
}

// Times and last 3F rank the smallest first, corrected times the largest. By time the order is b,
// c, a; the other two figures both give c, a, b.
TEST_F(TimeRankOrderTest, KindsOrderByTheirFigure) {
  TrRun a, b, c;
  a.time = 975, a.hosei = 110, a.agari = 345;
  b.time = 960, b.hosei = 95, b.agari = 360;
  c.time = 968, c.hosei = 120, c.agari = 338;
  EXPECT_EQ(Load({{a}, {b}, {c}}, 1).rows(),
            (std::vector<int>{2000, 3000, 1000}));  // shortest time
  EXPECT_EQ(Load({{a}, {b}, {c}}, 0).rows(),
            (std::vector<int>{3000, 1000, 2000}));  // highest corrected
  EXPECT_EQ(Load({{a}, {b}, {c}}, 2).rows(),
            (std::vector<int>{3000, 1000, 2000}));  // fastest last 3F
}

// Both runs keep the fixture's corrected time, so the final times decide: 96.2 s goes ahead of
// 97.5 s.
TEST_F(TimeRankOrderTest, EqualCorrectedTimesGoByTheShorterFinalTime) {
  TrRun a, b;
  a.time = 975;
  b.time = 962;
  EXPECT_EQ(Load({{a}, {b}}, 0).rows(), (std::vector<int>{2000, 1000}));
}

// The item and its direction are state of the ranking: the same item again turns the order round,
// another item starts ascending, and a reload keeps the item but drops the descending order.
TEST_F(TimeRankOrderTest, FreeItemSortFlipsOnTheSameItemAndReloadsAscending) {
  TrRun a, b, c;
  a.time = 975;
  b.time = 960;
  c.time = 968;
  TimeRank& r = Load({{a}, {b}, {c}}, 7);  // remembered item 1 " タイム": ascending
  EXPECT_EQ(r.rows(), (std::vector<int>{2000, 3000, 1000}));
  r.SortRowsByItem(1, src_);
  EXPECT_EQ(r.rows(), (std::vector<int>{1000, 3000, 2000}));
  EXPECT_TRUE(r.freeSortDescending());
  r.SortRowsByItem(4, src_);  // another title: ascending by it
  EXPECT_EQ(r.rows(), (std::vector<int>{1000, 2000, 3000}));
  r.SortRowsByItem(4, src_);
  EXPECT_EQ(r.rows(), (std::vector<int>{3000, 2000, 1000}));
  r.LoadRows(src_);  // a reload orders ascending by the remembered item
  EXPECT_EQ(r.freeSortItem(), 4);
  EXPECT_FALSE(r.freeSortDescending());
  EXPECT_EQ(r.rows(), (std::vector<int>{1000, 2000, 3000}));
  r.SortRowsByItem(0, src_);  // below 1: item 1
  EXPECT_EQ(r.freeSortItem(), 1);
}

TEST_F(TimeRankOrderTest, OddsItemPutsRunnersWithoutOddsLast) {
  runners_.clear();
  TimeRank& r = Load({{TrRun{}}, {TrRun{}}, {TrRun{}}}, 0);
  // Set after Load, since the sort reads the odds from runners_ when it runs. Odds of 0 mean none
  // and go last, although 0 is the smallest number.
  runners_[0].OUTanOdds = 0;
  runners_[1].OUTanOdds = 12.5;
  runners_[2].OUTanOdds = 3.1;
  r.SortRowsByItem(8, src_);
  EXPECT_EQ(r.rows(), (std::vector<int>{3000, 2000, 1000}));
}

// The run without a gap goes behind the gaps of 2 and 15.
TEST_F(TimeRankOrderTest, Last3FPointGapPutsMissingValuesLast) {
  TrRun none, far, near;
  near.zenhanSa = 2;
  far.zenhanSa = 15;
  TimeRank& r = Load({{none}, {far}, {near}}, 0);
  r.SortRowsByItem(85, src_);
  EXPECT_EQ(r.rows(), (std::vector<int>{3000, 2000, 1000}));
}

TEST_F(TimeRankOrderTest, Last3FItemTakesTheShorterFinalTimeOnEqualLast3F) {
  TrRun a, b, jump;
  a.time = 970;
  b.time = 961;
  TimeRank& r = Load({{a}, {b}}, 0);
  r.SortRowsByItem(26, src_);
  EXPECT_EQ(r.rows(), (std::vector<int>{2000, 1000}));
}

// The rows are ordered first and thinned afterwards, so what stays is each runner's best by the
// ranking in force: 95.5 s for runner 1, whose 99.0 s goes. count() then gives the rows kept, 1
// and not 2.
TEST_F(TimeRankOrderTest, BestKeepsEachRunnersFirstRowInTheOrder) {
  TrRun slow, fast, mid;
  slow.time = 990;
  fast.time = 955;
  mid.time = 970;
  runners_.clear();
  TimeRank& r = Load({{slow, fast}, {mid}}, 1);
  EXPECT_EQ(r.rows(), (std::vector<int>{1001, 2000, 1000}));
  r.cond.best = 1;
  r.LoadRows(src_);
  EXPECT_EQ(r.rows(), (std::vector<int>{1001, 2000}));
  EXPECT_EQ(r.count(1), 1);
}

TEST_F(TimeRankOrderTest, BestKeepsOneRowForARunnerBeyond99) {
  // A virtual card holds up to 300 horses.
  std::vector<std::vector<TrRun>> runs(150, std::vector<TrRun>{});
  TrRun slow, fast;
  slow.time = 990;
  fast.time = 955;
  // Index 149 is runner 150, whose second run is the faster: key 150001. The runners before 149
  // have no runs and so no rows.
  runs[149] = {slow, fast};
  runs[148] = {slow};
  TimeRank& r = Load(runs, 1);
  r.cond.best = 1;
  r.LoadRows(src_);
  EXPECT_EQ(r.rows(), (std::vector<int>{150001, 149000}));
}

}  // namespace
}  // namespace zelq::test
