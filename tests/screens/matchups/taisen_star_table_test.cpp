// The win-loss star table: who wins and loses each meeting, the symbols and
// the text shown in the data dump window.

#include "screens/matchups/taisen_star_table.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "screens/matchups/taisen_fixture.h"

namespace zelq::test {
namespace {

struct StarCase {
  const char* name;
  std::vector<int> arrivals;  // one runner each, all in one central race
  std::vector<int> wins, losses;
  std::string symbols;  // UTF-8, one per runner
};

class StarCountTest : public TaisenTest, public ::testing::WithParamInterface<StarCase> {};
using StarTableTest = TaisenTest;

TEST_P(StarCountTest, CountsAndSymbols) {
  const StarCase& c = GetParam();
  std::vector<O_UD> runners;
  for (int a : c.arrivals)
    runners.push_back(MakeRunner("ウマ", {RunSpec{"05", "240526", "11", a}}));
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, MeetingFilters{}, source);
  ASSERT_EQ(list.size(), 1u);
  const StarCounts counts = CountStars(runners, list, source);
  EXPECT_EQ(counts.wins, c.wins);
  EXPECT_EQ(counts.losses, c.losses);
  std::string symbols;
  for (size_t p = 1; p <= runners.size(); ++p)
    symbols += StarSymbol(runners, list[0], static_cast<int>(p));
  EXPECT_EQ(SjisToUtf8(symbols), c.symbols);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StarCountTest,
    ::testing::Values(
        StarCase{"DeadHeatFirst", {1, 1}, {1, 1}, {0, 0}, "☆☆"},
        StarCase{"TwoTiedThird", {3, 3}, {0, 0}, {0, 0}, "－－"},
        StarCase{"TwoTiedBestOfThree", {2, 4, 2}, {1, 0, 1}, {0, 1, 0}, "☆●☆"},
        StarCase{"ThreeTiedFirst", {1, 1, 1}, {1, 1, 1}, {0, 0, 0}, "☆☆☆"},
        // Every holder of the shared best placing wins, the ones between too.
        StarCase{"ThreeTiedSecondOfFour", {2, 2, 5, 2}, {1, 1, 0, 1}, {0, 0, 1, 0}, "☆☆●☆"},
        StarCase{"OneNotPlaced", {0, 3}, {0, 0}, {0, 0}, "－☆"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StarTableTest, LocalRaceByFinalPositionCentralByArrival) {
  // Local race (44): arrival says runner 1, final position runner 2.
  RunSpec local1{"44", "240301", "10", 1, 2}, local2{"44", "240301", "10", 2, 1};
  // Central race: arrival says runner 1, the final position is not looked at.
  RunSpec central1{"05", "240526", "11", 1, 2}, central2{"05", "240526", "11", 2, 1};
  std::vector<O_UD> runners{MakeRunner("ア", {central1, local1}),
                            MakeRunner("イ", {central2, local2})};
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, MeetingFilters{}, source);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(SjisToUtf8(StarSymbol(runners, list[0], 1) + StarSymbol(runners, list[1], 1)), "☆●");
  EXPECT_EQ(SjisToUtf8(StarSymbol(runners, list[0], 2) + StarSymbol(runners, list[1], 2)), "●☆");
}

TEST_F(StarTableTest, RunsAreCompletedAndAMissingRaceHasNoPlacing) {
  RunSpec missing{"05", "240526", "11", 1};
  missing.status = kRunRaceMissing;
  RunSpec notRead{"05", "240526", "11", 2};
  notRead.status = kRunNotLoaded;
  std::vector<O_UD> runners{MakeRunner("ア", {missing}), MakeRunner("イ", {notRead}),
                            MakeRunner("ウ", {RunSpec{"05", "240526", "11", 3}})};
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, MeetingFilters{}, source);
  const StarCounts c = CountStars(runners, list, source);
  EXPECT_EQ(source.reads, 1);
  EXPECT_EQ(c.wins, (std::vector<int>{0, 1, 0}));
  EXPECT_EQ(c.losses, (std::vector<int>{0, 0, 1}));
}

TEST_F(StarTableTest, TextOfAThreeRunnerCard) {
  // Newest first: the derby (all three), a race of runners 1 and 2 at
  // Nakayama, a local race of runners 2 and 3; runner 3's solo run is no
  // meeting.
  const RunSpec derby1{"05", "240526", "11", 1}, derby2{"05", "240526", "11", 3},
      derby3{"05", "240526", "11", 2};
  const RunSpec spring1{"06", "240414", "06", 2}, spring2{"06", "240414", "06", 5};
  const RunSpec local2{"44", "240301", "10", 9, 1}, local3{"44", "240301", "10", 1, 4};
  const RunSpec solo3{"08", "240101", "01", 1};
  std::vector<O_UD> runners{MakeRunner("アルファ", {derby1, spring1}),
                            MakeRunner("ベータ", {derby2, spring2, local2}),
                            MakeRunner("ガンマ", {derby3, local3, solo3})};
  Denma race;
  race.place = 5;
  race.raceNo = "11";
  race.shortName = Utf8ToSjis("ダービー");
  CountingSource source;
  const std::vector<std::string> list = BuildMeetings(runners, MeetingFilters{}, source);
  const std::string expected =
      "【東京11R・ダービー・対戦勝敗数・簡易星取表】\r\n"
      "  1 アルファ           [ 2- 0 ] ☆☆－\r\n"
      "  2 ベータ             [ 1- 2 ] ●●☆\r\n"
      "  3 ガンマ             [ 0- 2 ] ●－●\r\n";
  EXPECT_EQ(SjisToUtf8(StarTableText(runners, list, race, source)), expected);
}

}  // namespace
}  // namespace zelq::test
