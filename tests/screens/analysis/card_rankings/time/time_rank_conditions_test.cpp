/*
 * Pins down which past runs get a row under each condition, along with the distance and period
 * bounds and the conditions taken over from the card race. Most tests build runs that differ in
 * one field, load them through RunIndexesPassing and compare the run indexes that come back, index
 * 0 being the newest run. The tests of reading, stopping and the busy flag call LoadRows
 * themselves, because they check its result, the raw rows or the source's read count.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "foundation/course_flags.h"
#include "foundation/day_numbers.h"
#include "foundation/sjis_literal.h"
#include "time_rank_fixture.h"

namespace zelq::test {
namespace {

struct BoundsCase {
  const char* name;
  int kind, base, choice, range1, range2;
  int min, max;
};

// Choice 0 spans the base plus or minus range1 (1600 and 200 give 1400 to 1800), choice 1 does the
// same with range2, and choice 2 gives 1000 to 5000. The floor lifts only the lower end: base 1000
// with 400 would start at 600, so it becomes 1000 while the upper end stays 1400. Kind 1 pins both
// ends to the base whatever the choice, which is why its range controls are off.
TEST_F(TimeRankTest, BoundsFollowKindRangeChoiceAndFloor) {
  const BoundsCase cases[] = {
      {"kind 1 exact distance", 1, 1600, 0, 200, 400, 1600, 1600},
      {"kind 1 ignores range 2", 1, 1600, 2, 200, 400, 1600, 1600},
      {"range 1", 0, 1600, 0, 200, 400, 1400, 1800},
      {"range 2", 0, 1600, 1, 200, 400, 1200, 2000},
      {"all distances", 0, 1600, 2, 200, 400, 1000, 5000},
      {"floor at 1000", 0, 1000, 1, 200, 400, 1000, 1400},
  };
  for (const BoundsCase& c : cases) {
    TimeRankConditions cond;
    cond.rankKind = c.kind;
    cond.baseDistance = c.base;
    cond.rangeChoice = c.choice;
    cond.range1 = c.range1;
    cond.range2 = c.range2;
    const TimeRankBounds b = ComputeBounds(cond, 9000);
    EXPECT_EQ(b.minDistance, c.min) << c.name;
    EXPECT_EQ(b.maxDistance, c.max) << c.name;
    EXPECT_EQ(RangeControlsEnabled(cond), c.kind != 1) << c.name;
  }
}

TEST_F(TimeRankTest, PeriodStartsTheChosenDaysBeforeTheRace) {
  const int days[] = {0, 92, 183, 274, 366, 548};
  for (int p = 0; p < 6; ++p) {
    TimeRankConditions cond;
    cond.period = p;
    // Period 0 yields a start of 0, not the race day, so it sets no lower limit. Period 1 gives
    // 9000 - 92 = 8908.
    EXPECT_EQ(ComputeBounds(cond, 9000).periodStart, p == 0 ? 0 : 9000 - days[p]) << p;
  }
}

TEST_F(TimeRankTest, CardRaceSetsPlaceDistanceSurfaceAndGroup) {
  TimeRankConditions turf;
  TakeCardConditions(turf, 5, 2400, 0, "T001T002");
  // The place choice counts from 0 while the racecourse number counts from 1, so course 5 becomes
  // 4.
  EXPECT_EQ(turf.place, 4);
  EXPECT_EQ(turf.baseDistance, 2400);
  EXPECT_EQ(turf.surface, 0);
  EXPECT_EQ(turf.rankKind, 0);
  // Group codes stand back to back, four characters each, and the first one becomes the condition.
  EXPECT_EQ(turf.courseGroup, "T001");

  TimeRankConditions dirt;
  TakeCardConditions(dirt, 9, 1800, kCourseDirt, "");
  EXPECT_EQ(dirt.surface, 1);
  EXPECT_EQ(dirt.courseGroup, "");

  // A jump card opens on "障害" and the speed ranking.
  TimeRankConditions jump;
  TakeCardConditions(jump, 3, 2750, kCourseJump, "");
  EXPECT_EQ(jump.surface, 3);
  EXPECT_EQ(jump.rankKind, 4);
  std::vector<O_UD> none;
  TimeRank rank(none, 0, 9000);
  rank.cond = jump;
  EXPECT_EQ(rank.RankingTitle(), SJ(u8"速度ランキング (複数)"));
}

// The rows of one runner whose runs differ in one field, under one condition.
std::vector<int> RunIndexesPassing(const std::vector<TrRun>& runs,
                                   const std::function<void(TimeRankConditions&)>& set,
                                   CountingTimeRankSource* src = nullptr) {
  std::vector<O_UD> runners{MakeTrRunner(1, runs)};
  TimeRank rank(runners, 1, DateNumYymmdd("240601"));
  // Opens the distance to 1000 to 5000 so that distance does not decide the result. It comes
  // before set, so a test can still override it.
  rank.cond.rangeChoice = 2;
  set(rank.cond);
  CountingTimeRankSource own;
  rank.LoadRows(src != nullptr ? *src : own);
  std::vector<int> indexes;
  for (int row : rank.rows()) indexes.push_back(TimeRank::RowRunIndex(row));
  // Rows come in ranking order, so sorting lets the expected lists be written by run index alone.
  std::sort(indexes.begin(), indexes.end());
  return indexes;
}

// Run index is the going code minus 1. Choices 1, 3, 6 and 7 pass the single codes 1 to 4, choice
// 2 passes all but code 1, choice 4 passes codes 1 and 2, and choice 5 codes 3 and 4.
TEST_F(TimeRankTest, GoingChoicesPassTheirCodes) {
  std::vector<TrRun> runs(4);
  for (int g = 1; g <= 4; ++g) runs[static_cast<size_t>(g - 1)].going = g;
  const std::pair<int, std::vector<int>> cases[] = {{0, {0, 1, 2, 3}}, {1, {0}},    {2, {1, 2, 3}},
                                                    {3, {1}},          {4, {0, 1}}, {5, {2, 3}},
                                                    {6, {2}},          {7, {3}}};
  for (const auto& [going, expected] : cases) {
    // The init capture copies the value because C++17 lambdas cannot capture a structured binding
    // by name.
    EXPECT_EQ(RunIndexesPassing(runs, [g = going](TimeRankConditions& c) { c.going = g; }),
              expected)
        << going;
  }
}

// Style codes start at 0, so index and code are equal here. Choice 2 passes codes 0, 1 and 4
// together, and choice 3 codes 2 and 3.
TEST_F(TimeRankTest, RunningStyleChoicesPassTheirCodes) {
  std::vector<TrRun> runs(6);
  for (int s = 0; s <= 5; ++s) runs[static_cast<size_t>(s)].style = s;
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {0, 1, 2, 3, 4, 5}}, {1, {0}}, {2, {0, 1, 4}}, {3, {2, 3}}};
  for (const auto& [style, expected] : cases) {
    EXPECT_EQ(RunIndexesPassing(runs, [s = style](TimeRankConditions& c) { c.style = s; }),
              expected)
        << style;
  }
}

TEST_F(TimeRankTest, SurfaceChoicesReadDirtAndJumpBits) {
  std::vector<TrRun> runs(4);
  for (uint8_t f = 0; f < 4; ++f) runs[f].course = f;  // turf, dirt, jump turf, jump dirt
  // The run index equals the flag value. Choices 0 and 1 need an exact match, choice 3 looks at
  // the jump bit alone, and choice 2 leaves out only value 2.
  const std::pair<int, std::vector<int>> cases[] = {
      {0, {0}}, {1, {1}}, {2, {0, 1, 3}}, {3, {2, 3}}};
  for (const auto& [surface, expected] : cases) {
    EXPECT_EQ(RunIndexesPassing(runs, [s = surface](TimeRankConditions& c) { c.surface = s; }),
              expected)
        << surface;
  }
}

TEST_F(TimeRankTest, RacecourseGroupsPassTheirCourses) {
  std::vector<TrRun> runs(4);
  runs[0].place = "05";
  runs[1].place = "09";
  runs[2].place = "01";
  runs[3].place = "30";
  // Choice 4 is the single course "05" (number minus 1). From 10 on the choices are groups: 12
  // passes both "05" and "09", which 10 and 11 pass separately.
  const std::pair<int, std::vector<int>> cases[] = {{4, {0}},     {10, {0}}, {11, {1}},
                                                    {12, {0, 1}}, {13, {2}}, {14, {3}}};
  for (const auto& [place, expected] : cases) {
    EXPECT_EQ(RunIndexesPassing(runs,
                                [p = place](TimeRankConditions& c) {
                                  c.placeOn = true;
                                  c.place = p;
                                }),
              expected)
        << place;
  }
}

// A time of 0, a corrected time of 0 and a last 3F of 999 count as missing. Kind 0 needs the time
// and the corrected time, kind 2 the time and the last 3F, and kind 4 the time alone.
TEST_F(TimeRankTest, ValuesTheKindNeedsKeepRunsOut) {
  std::vector<TrRun> runs(4);
  runs[1].time = 0;
  runs[2].hosei = 0;
  runs[3].agari = 999;
  EXPECT_EQ(RunIndexesPassing(runs, [](TimeRankConditions& c) { c.rankKind = 0; }),
            (std::vector<int>{0, 3}));
  EXPECT_EQ(RunIndexesPassing(runs, [](TimeRankConditions& c) { c.rankKind = 2; }),
            (std::vector<int>{0, 2}));
  EXPECT_EQ(RunIndexesPassing(runs, [](TimeRankConditions& c) { c.rankKind = 4; }),
            (std::vector<int>{0, 2, 3}));
}

TEST_F(TimeRankTest, LastNRunsWithOneKeepsTheNewestRunAtMost) {
  std::vector<TrRun> runs(3);
  const auto lastOne = [](TimeRankConditions& c) {
    c.lastNOn = true;
    c.lastN = 1;
  };
  EXPECT_EQ(RunIndexesPassing(runs, lastOne), (std::vector<int>{0}));
  runs[0].time = 0;  // the newest run fails: nothing older takes its place
  EXPECT_EQ(RunIndexesPassing(runs, lastOne), (std::vector<int>{}));
}

// Unlike the last-N limit, this one counts passing runs: run 0 fails on its going, run 1 passes
// and ends the search, and run 2 is left out although it would pass too.
TEST_F(TimeRankTest, LatestStopsARunnerAtItsFirstPassingRun) {
  std::vector<TrRun> runs(3);
  runs[0].going = 3;
  EXPECT_EQ(RunIndexesPassing(runs,
                              [](TimeRankConditions& c) {
                                c.best = 2;
                                c.going = 1;
                              }),
            (std::vector<int>{1}));
}

TEST_F(TimeRankTest, NoRaceMarkPassesOnlyBlankMarksOfThatNumber) {
  std::vector<TrRun> runs(3);
  runs[1].raceMark1 = "1A    ";
  // The mark number counts from 0, so 0 compares race mark 1. Marks are six characters padded with
  // blanks, and a blank mark is a value to match, not a wildcard.
  const auto limit = [](const std::string& mark, int no) {
    return [mark, no](TimeRankConditions& c) {
      c.raceMarkOn = true;
      c.raceMarkNo = no;
      c.raceMark = mark;
    };
  };
  EXPECT_EQ(RunIndexesPassing(runs, limit("      ", 0)), (std::vector<int>{0, 2}));
  EXPECT_EQ(RunIndexesPassing(runs, limit("1A    ", 0)), (std::vector<int>{1}));
  // Race mark 2 is blank in every run.
  EXPECT_EQ(RunIndexesPassing(runs, limit("      ", 1)), (std::vector<int>{0, 1, 2}));
}

TEST_F(TimeRankTest, CourseGroupLimitWithoutGroupPassesOnlyUngroupedCourses) {
  std::vector<TrRun> runs(3);
  runs[0].place = "05";
  runs[1].place = "06";
  runs[2].place = "08";
  CountingTimeRankSource src;
  // Racecourse "08" has no entry, so the source answers an empty string for it. "06" belongs to
  // two groups and must match either code, wherever it stands in the string.
  src.groups = {{"05", "T001"}, {"06", "T002T001"}};
  const auto limit = [](const std::string& group) {
    return [group](TimeRankConditions& c) {
      c.courseGroupOn = true;
      c.courseGroup = group;
    };
  };
  EXPECT_EQ(RunIndexesPassing(runs, limit(""), &src), (std::vector<int>{2}));
  EXPECT_EQ(RunIndexesPassing(runs, limit("T001"), &src), (std::vector<int>{0, 1}));
  EXPECT_EQ(RunIndexesPassing(runs, limit("T002"), &src), (std::vector<int>{1}));
}

TEST_F(TimeRankTest, PeriodWeightRangeAndRaceDayBoundTheRuns) {
  std::vector<TrRun> runs(3);
  runs[0].date = "240601";  // the card race's day itself is no past run
  runs[1].date = "230501";  // more than a year back
  // Period 4 reaches back 366 days, to 2023-06-01, which drops the run of 2023-05-01. Without a
  // period that run passes, but the one on the race day still does not.
  EXPECT_EQ(RunIndexesPassing(runs, [](TimeRankConditions& c) { c.period = 4; }),
            (std::vector<int>{2}));
  EXPECT_EQ(RunIndexesPassing(runs, [](TimeRankConditions&) {}), (std::vector<int>{1, 2}));

  std::vector<TrRun> placed(3);
  placed[0].arrival = 1;
  placed[1].arrival = 4;
  placed[2].arrival = 9;
  EXPECT_EQ(RunIndexesPassing(placed,
                              [](TimeRankConditions& c) {
                                c.chakuFrom = 2;
                                c.chakuTo = 5;
                              }),
            (std::vector<int>{1}));
}

TEST_F(TimeRankTest, LoadReadsEachRunOnceAndSkipsScratchedAndMissing) {
  std::vector<TrRun> runs(3);
  // Runs not loaded or marked for reload are read by the source, while a run whose race is missing
  // is neither read nor given a row.
  runs[0].status = kRunNotLoaded;
  runs[1].status = kRunRaceMissing;
  runs[2].status = kRunReload;
  std::vector<O_UD> runners{MakeTrRunner(1, runs), MakeTrRunner(2, {TrRun{}})};
  runners[1].OUTorikeshi = 1;
  TimeRank rank(runners, 2, DateNumYymmdd(kRaceDate));
  rank.cond.rangeChoice = 2;
  CountingTimeRankSource src;
  EXPECT_TRUE(rank.LoadRows(src));
  EXPECT_EQ(src.reads, 2);
  // A row is the runner's number times 1000 plus the run index, so 1002 is run 2 of runner 1.
  EXPECT_EQ(rank.rows(), (std::vector<int>{1000, 1002}));
  EXPECT_EQ(rank.count(1), 2);
  EXPECT_EQ(rank.count(2), 0);
  rank.cond.going = 1;
  rank.LoadRows(src);
  // CompleteRun marked both runs as loaded, so a changed condition filters them again without
  // another read.
  EXPECT_EQ(src.reads, 2);  // nothing read again
}

TEST_F(TimeRankTest, StopKeepsTheRowsFoundSoFar) {
  std::vector<O_UD> runners{MakeTrRunner(1, std::vector<TrRun>(2)),
                            MakeTrRunner(2, std::vector<TrRun>(2))};
  TimeRank rank(runners, 2, DateNumYymmdd(kRaceDate));
  CountingTimeRankSource src;
  // The source asks to stop once the poll counter reaches 3, so one of the four runs gets no row.
  // LoadRows then returns false but keeps the three rows.
  src.stopAt = 3;
  EXPECT_FALSE(rank.LoadRows(src));
  EXPECT_EQ(rank.rows().size(), 3u);
}

TEST_F(TimeRankTest, BusyLoadsNothing) {
  std::vector<O_UD> runners{MakeTrRunner(1, std::vector<TrRun>(2))};
  TimeRank rank(runners, 1, DateNumYymmdd(kRaceDate));
  rank.busy = true;
  CountingTimeRankSource src;
  rank.LoadRows(src);
  EXPECT_TRUE(rank.rows().empty());
  EXPECT_EQ(src.reads, 0);
}

}  // namespace
}  // namespace zelq::test
