// Time figures of a loaded race and the win-share deviation.
#include "screens/results/race/results_time_stats.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "screens/results/race/results_screen.h"

namespace zelq {
namespace {

// A race of `n` runners; horse h arrives h-th in (1000 + h) tenths.
S_SD TimeStatsRace(int n, int distance) {
  S_SD sd;
  sd.PlaceCode = "05";
  sd.Year2 = "24";
  sd.KaisaiChar = '3';
  sd.NichiChar = '1';
  sd.RaceNo = "01";
  sd.MonthText = "06";
  sd.DayText = "01";
  sd.EntryCount = static_cast<uint8_t>(n);
  sd.Distance = static_cast<uint16_t>(distance);
  for (int h = 1; h <= n; ++h) {
    SU_SD& r = sd.Runners[static_cast<size_t>(h - 1)];
    r.Umaban = static_cast<uint8_t>(h);
    r.Nyusen = static_cast<uint8_t>(h);
    r.RaceTime = static_cast<uint16_t>(1000 + h);
  }
  return sd;
}

ResultLoad ArrivalInOrder(int n) {
  ResultLoad load;
  for (int h = 1; h <= n; ++h) load.arrivalRows[static_cast<size_t>(h)] = static_cast<uint8_t>(h);
  return load;
}

TEST(TimeStats, AveragesOfPlaceBands) {
  S_SD sd = TimeStatsRace(11, 1600);
  sd.Runners[5].RaceTime = 0;  // 6th without a time: arrived, but not averaged
  sd.Runners[10].Nyusen = 0;   // horse 11 did not arrive
  const ResultTimeStats t = ComputeTimeStats(sd, ArrivalInOrder(11), 1234);
  EXPECT_EQ(t.standardTime, 1234);
  EXPECT_NEAR(t.averageAll, (10055 - 1006) / 9.0, 1e-9);
  EXPECT_DOUBLE_EQ(t.average1to5, 1003);
  EXPECT_DOUBLE_EQ(t.average2to5, 1003.5);
  // Ten runners with an arrival position: the quarter band is 2..4.
  EXPECT_DOUBLE_EQ(t.average25, 1003);
  EXPECT_DOUBLE_EQ(AverageTimeOfPlaces(sd, 7, 7), 1007);
  EXPECT_DOUBLE_EQ(AverageTimeOfPlaces(sd, 6, 6), 0);
  EXPECT_DOUBLE_EQ(AverageTimeOfPlaces(S_SD{}, 1, 99), 0);

  // The quarter band by the field: 8 runners 2..3, 16 runners 2..5.
  struct Case {
    int n;
    double expected;
  };
  for (const Case c : {Case{8, 1002.5}, Case{10, 1003}, Case{16, 1003.5}}) {
    EXPECT_DOUBLE_EQ(ComputeTimeStats(TimeStatsRace(c.n, 1600), ArrivalInOrder(c.n), 0).average25, c.expected)
        << c.n;
  }
}

TEST(TimeStats, EarlyPaceIndexesAndTopThreePci) {
  // 1,200 m: the early pace is (time - last 3F) / 10 seconds per 600 m.
  S_SD sd = TimeStatsRace(5, 1200);
  const uint16_t times[5] = {700, 705, 710, 720, 730};
  const uint16_t last3F[5] = {350, 345, 370, 0, 360};  // paces 35, 36, 34, none, 37
  const uint16_t pci[5] = {520, 480, 500, 400, 400};
  for (size_t i = 0; i < 5; ++i) {
    sd.Runners[i].RaceTime = times[i];
    sd.Runners[i].Last3F = last3F[i];
    sd.Runners[i].Pci = pci[i];
  }
  sd.TimeByArrival[1] = 700;
  ResultLoad load = ArrivalInOrder(5);
  load.lapSums[0] = 340;  // the race's own early pace: 36
  ResultTimeStats t = ComputeTimeStats(sd, load, 0);
  EXPECT_NEAR(t.fieldSpread, 35.5 - 36.0, 1e-9);
  EXPECT_NEAR(t.topThreePosition, (35.0 - 32.4) / (35.5 - 32.4), 1e-9);
  EXPECT_NEAR(t.topThreePci, 50.0, 1e-9);

  // None of the first three with an early pace: T = 0, a negative index.
  for (size_t i = 0; i < 3; ++i) sd.Runners[i].Last3F = 0;
  t = ComputeTimeStats(sd, load, 0);
  EXPECT_NEAR(t.topThreePosition, (0 - 32.4) / (37.0 - 32.4), 1e-9);
  EXPECT_NEAR(t.fieldSpread, 37.0 - 36.0, 1e-9);

  // 600 m or less has no early pace; two runners have no top-three PCI.
  S_SD shortRace = TimeStatsRace(2, 600);
  shortRace.Runners[0].Last3F = 350;
  shortRace.Runners[0].Pci = 500;
  shortRace.TimeByArrival[1] = 1001;
  ResultLoad two = ArrivalInOrder(2);
  two.lapSums[0] = 350;
  t = ComputeTimeStats(shortRace, two, 0);
  EXPECT_EQ(t.fieldSpread, 0);
  EXPECT_EQ(t.topThreePosition, 0);
  EXPECT_EQ(t.topThreePci, 0);
}

TEST(WinShareDeviation, FromOddsAndFromVotes) {
  S_SD sd = TimeStatsRace(4, 1600);
  const uint16_t odds[4] = {11, 200, 500, 0};  // the fourth without odds is left out
  for (size_t i = 0; i < 4; ++i) sd.Runners[i].TanOdds = odds[i];
  EXPECT_EQ(WinShareDeviationFromOdds(sd, 800), 2254);
  EXPECT_EQ(WinShareDeviationFromOdds(sd, 0), 2145);  // the usual 78.8 %
  for (SU_SD& r : sd.Runners) r.TanOdds = 0;
  EXPECT_EQ(WinShareDeviationFromOdds(sd, 800), 0);

  // Votes: horse 4 refunded is left out; shares .1, .3, .6.
  sd.Runners[3].RefundFlag = 1;
  EXPECT_EQ(WinShareDeviationFromVotes(sd, {100, 300, 600, 500}), 2055);
  EXPECT_EQ(WinShareDeviationFromVotes(sd, {250, 250, 250, 250}), 0);  // equal shares
  EXPECT_EQ(WinShareDeviationFromVotes(sd, {}), 0);
  EXPECT_EQ(WinShareDeviationFromVotes(sd, {-1, 0, 0}), 0);

  EXPECT_EQ(WinShareDeviationText(2055), SJ(u8"単勝シェアの標準偏差  20.55"));
  EXPECT_EQ(WinShareDeviationText(5), SJ(u8"単勝シェアの標準偏差   0.05"));
  EXPECT_EQ(WinShareDeviationText(0), SJ(u8"単勝シェアの標準偏差  --.--"));
}

TEST(StandardTimeArrows, StepsAndRefusals) {
  struct Case {
    int value, step, expected;
  };
  for (const Case c : {Case{935, 1, 936}, Case{935, -1, 934},
                       Case{5999, 1, -1},  // above 9:59.9
                       Case{5998, 1, 5999},
                       Case{1, -1, 0},     // 0:00.1 down: no standard time
                       Case{0, 1, -1},     // no time to step
                       Case{0, -1, -1}}) {
    EXPECT_EQ(StepStandardTime(c.value, c.step), c.expected) << c.value << " " << c.step;
  }
}

}  // namespace
}  // namespace zelq
