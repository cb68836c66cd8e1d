/*
 * Checks the texts and cell colours that the time ranking hands to its window: the condition line
 * and title, the count grid, the status line, the race header panels and the default settings.
 * Most tests set the conditions on a TimeRank, call LoadRows and then read the texts. The
 * condition line comes from the conditions and not from the rows, so an empty runner list is
 * enough for it. The header and the settings need no ranking at all.
 */
#include <gtest/gtest.h>

#include "foundation/course_flags.h"
#include "foundation/cp932.h"
#include "foundation/day_numbers.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/time/time_rank_card.h"
#include "screens/analysis/card_rankings/time/time_rank_settings.h"
#include "screens/racecard/card/card_denma.h"
#include "time_rank_fixture.h"

namespace zelq::test {
namespace {

// The distances are the base distance less and plus range1: 1600 - 200 and 1600 + 200. A one-digit
// run count is written full-width, unlike the 12 of the next test.
TEST_F(TimeRankTest, ConditionLineAndTitleOfTurfGoodOneYearSevenRuns) {
  std::vector<O_UD> none;
  TimeRank r(none, 0, DateNumYymmdd(kRaceDate));
  r.cond.surface = 0;
  r.cond.going = 1;
  r.cond.baseDistance = 1600;
  r.cond.range1 = 200;
  r.cond.period = 4;
  r.cond.lastNOn = true;
  r.cond.lastN = 7;
  CountingTimeRankSource src;
  r.LoadRows(src);
  EXPECT_EQ(r.ConditionText(), SJ(u8" 芝 (良馬場) 1400m～1800m (１年・７走以内) "));
  EXPECT_EQ(r.RankingTitle(), SJ(u8"補正タイムランキング (複数)"));
}

// A part whose condition is unset leaves no text: no going, no period, and with range1 at 0 the
// base distance stands alone. Place 10 names a pair of racecourses, and raceMarkNo counts from 0,
// so 1 reads as race mark 2.
TEST_F(TimeRankTest, ConditionLineParts) {
  std::vector<O_UD> none;
  TimeRank r(none, 0, DateNumYymmdd(kRaceDate));
  CountingTimeRankSource src;
  r.cond.rankKind = 1;
  r.cond.placeOn = true;
  r.cond.place = 10;
  r.cond.surface = 1;
  r.cond.style = 2;
  r.cond.lastNOn = true;
  r.cond.lastN = 12;
  r.cond.weightOn = true;
  r.cond.chakuFrom = 1;
  r.cond.chakuTo = 3;
  r.cond.raceMarkOn = true;
  r.cond.raceMarkNo = 1;
  r.cond.best = 2;
  r.LoadRows(src);
  EXPECT_EQ(r.ConditionText(), SJ(u8" [東京・中山]  ダート 1600m [逃・先]  "
                                  u8"(12走以内)[1～3着]・同斤量・レース印２[印無し] "));
  EXPECT_EQ(r.RankingTitle(), SJ(u8"走破タイムランキング (最新)"));
  EXPECT_EQ(r.ChakuRangeText(), SJ(u8"着順限定 1～3着"));
}

// A grid row holds five runners, each with a position cell in an even column and a count cell in
// the odd one after it. 101 runners need (101 - 1) / 5 + 1 = 21 rows. Colours have red in the low
// byte, so 0x0000FF is red and 0x00FFFF yellow.
TEST_F(TimeRankTest, CountGridCellsAndStatus) {
  std::vector<O_UD> runners(101);
  for (O_UD& h : runners) h.OURuns.push_back(MakeEndEntry());
  // The end entry closes a run list, so the run goes in front of it.
  runners[0].OURuns.insert(runners[0].OURuns.begin(), MakeTrRun(TrRun{}));
  runners[1].OUTorikeshi = 1;
  TimeRank r(runners, 101, DateNumYymmdd(kRaceDate));
  r.cond.rangeChoice = 2;
  CountingTimeRankSource src;
  r.LoadRows(src);
  EXPECT_EQ(r.CountGridRows(), 21);
  const TimeRankCountCell first = r.CountCell(0, 0);
  EXPECT_EQ(first.text, " 1");
  EXPECT_EQ(first.fore, 0x00FF00u);
  EXPECT_EQ(r.CountCell(0, 1).text, " 1");
  EXPECT_EQ(r.CountCell(0, 1).fore, 0xFFFFFFu);
  // Column 3 is the count of runner 2: a scratched runner shows its sign in place of a number.
  const TimeRankCountCell scratched = r.CountCell(0, 3);
  EXPECT_EQ(scratched.text, SJ(u8"消"));
  EXPECT_EQ(scratched.back, 0x0000FFu);
  const TimeRankCountCell zero = r.CountCell(0, 5);
  EXPECT_EQ(zero.text, " 0");
  EXPECT_EQ(zero.back, 0x00FFFFu);
  EXPECT_EQ(zero.fore, 0x000000u);
  // Row 19, column 6 is position 19 * 5 + 3 + 1 = 99. From 100 on a letter stands for the first
  // two digits, which keeps the text two characters wide: 100 is A0, 101 is A1.
  EXPECT_EQ(r.CountCell(19, 6).text, "99");
  EXPECT_EQ(r.CountCell(19, 8).text, "A0");  // position 100
  EXPECT_EQ(r.CountCell(20, 0).text, "A1");
  EXPECT_EQ(r.CountCell(20, 2).text, "");  // beyond the runner count
  EXPECT_EQ(r.StatusCount(), SJ(u8" 1 件"));
  EXPECT_EQ(r.StatusDistance(), SJ(u8" 基準距離:1600m"));
}

// The status line says why corrected times are missing when none of the
// card's timed past runs before the race has a standard time.
TEST_F(TimeRankTest, StandardTimeNoteWhenNoTimedRunHasAStandardTime) {
  const std::string note = SJ(u8" 基準タイムが登録されていないため、補正タイムを算出できません");
  struct Case {
    const char* name;
    std::vector<TrRun> runs;
    bool said;
  };
  // A default TrRun is a timed run before the race day without a standard time. One counted run
  // with a standard time is enough to silence the note, and a card with no runs to count has none
  // either.
  const std::vector<Case> cases = {
      {"no past runs", {}, false},
      {"two timed runs without", {TrRun{}, TrRun{.date = "240201"}}, true},
      {"one of two with", {TrRun{}, TrRun{.date = "240201", .stx = 958}}, false},
      // A run on or after the race day and one without a time do not count.
      {"only a later run with", {TrRun{.date = "240601", .stx = 958}, TrRun{}}, true},
      {"an untimed run without", {TrRun{.time = 0}, TrRun{.date = "240201", .stx = 958}}, false},
  };
  for (const Case& c : cases) {
    std::vector<O_UD> runners = {MakeTrRunner(1, c.runs)};
    TimeRank r(runners, 1, DateNumYymmdd(kRaceDate));
    CountingTimeRankSource src;
    r.LoadRows(src);
    EXPECT_EQ(r.StandardTimeNote(), c.said ? note : std::string()) << c.name;
  }
}

}  // namespace
}  // namespace zelq::test

namespace zelq::test {
namespace {

// One header is changed step by step, so later checks build on the earlier fields. The blank
// inside the race name is dropped from the title, and a blank is put on either side.
TEST_F(TimeRankTest, RaceHeaderPanels) {
  Denma h;
  h.raceKey = "09241111";
  h.place = 9;
  h.year = "24";
  h.month = "06";
  h.dayOfMonth = "01";
  h.raceNo = "11";
  h.startTime = "15:40";
  h.raceName = Utf8ToSjis("テスト 記念");
  h.edition = 3;
  h.distance = 1600;
  const TimeRankHeader turf = ShowRaceHeader(h);
  EXPECT_EQ(turf.time, SJ(u8"15:40発走"));
  EXPECT_EQ(turf.raceNo, SJ(u8"１１Ｒ"));
  EXPECT_EQ(turf.title, SJ(u8" 第3回テスト記念 "));
  EXPECT_EQ(turf.distance, SJ(u8"芝1600m・内"));
  EXPECT_EQ(turf.distanceBack, 0xFFFF00u);  // aqua

  h.courseFlags = kCourseOuter;
  EXPECT_EQ(ShowRaceHeader(h).distance, SJ(u8"芝1600m・外"));
  // On dirt the distance names neither inner nor outer course and its background is white. Without
  // a start time the panel reads as a virtual card, and without a race name the title is empty
  // even though the edition is still 3.
  h.courseFlags = kCourseDirt;
  h.place = 5;
  h.startTime.clear();
  h.raceName.clear();
  const TimeRankHeader dirt = ShowRaceHeader(h);
  EXPECT_EQ(dirt.distance, SJ(u8"ダート1600m"));
  EXPECT_EQ(dirt.distanceBack, 0xFFFFFFu);
  EXPECT_EQ(dirt.time, SJ(u8"仮想出馬表"));
  EXPECT_TRUE(dirt.title.empty());
}

// A layout is a run of three-digit entries, a shown flag and a two-digit item, so 103 is item 3
// shown. A user tab without a stored layout takes the built-in one, and a stored one replaces it
// whole.
TEST_F(TimeRankTest, SettingsDefaultsAndUserTabLayouts) {
  TimeRankState s;
  EXPECT_EQ(s.WindowFlag.str(), "11100110000000000700000011000");
  // The run limit takes two characters of the flag string, 07 by default.
  EXPECT_EQ(s.WindowFlag.Number(time_rank_flag::kLastN, 2), 7);
  EXPECT_EQ(s.SelRMark, "      ");
  EXPECT_EQ(s.Range1V, 200);
  EXPECT_EQ(s.Range2V, 400);
  EXPECT_EQ(TimeRankUserLayout(s, 7), "100101103115111123120119148149150");
  s.DispFieldFlag[7] = "100101";
  EXPECT_EQ(TimeRankUserLayout(s, 7), "100101");
  // Index 7 is the last user tab; the one after it gives an empty layout.
  EXPECT_EQ(TimeRankUserLayout(s, 8), "");
}

}  // namespace
}  // namespace zelq::test
