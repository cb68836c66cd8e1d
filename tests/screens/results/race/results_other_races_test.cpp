// The races the results window switches to in place: the other races of the
// meeting day and the other racecourses of the day.
#include "screens/results/race/results_other_races.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_screen.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ResultsOtherRacesTest : public test::VlmTest {};

TEST_F(ResultsOtherRacesTest, RacesOfTheDayOtherRacecoursesAndTheSwitch) {
  // 東京 races 1 to 3 of 8 June, race 2 still at a real-time stage; 京都 race 1.
  test::StoreResultRace("2024060805020201", '7', 3);
  test::StoreResultRace("2024060805020202", '4', 3);
  test::StoreResultRace("2024060805020203", '7', 3);
  test::StoreResultRace("2024060808030201", '7', 3);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242203"));
  std::string title;
  const std::vector<OtherRaceItem> items = OtherRaceItems(s.sd(), &title);
  ASSERT_EQ(items.size(), 2u);  // race 2 has no full result
  EXPECT_EQ(items[0].raceNo, 1);
  EXPECT_EQ(items[1].raceNo, 3);
  EXPECT_TRUE(items[1].current);
  EXPECT_FALSE(items[0].current);
  EXPECT_TRUE(items[0].text.starts_with(SJ(u8"1R　芝　1600m　"))) << items[0].text;
  EXPECT_FALSE(title.empty());
  const std::vector<std::string> keys = SameDayPlaceKeys(s.sd());
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].substr(0, 2), "05");
  EXPECT_EQ(keys[1].substr(0, 2), "08");
  // To 京都 race 1, then back to 東京 race 2, which has no result: race 1.
  ASSERT_TRUE(s.SwitchInPlace(keys[1], 1));
  EXPECT_EQ(s.shownKey(), "08243201");
  ASSERT_TRUE(s.SwitchInPlace(keys[0], 2));
  EXPECT_EQ(s.shownKey(), "05242201");
  // A key that is none keeps the race.
  EXPECT_FALSE(s.SwitchInPlace("xx", 1));
  EXPECT_EQ(s.shownKey(), "05242201");
}

TEST_F(ResultsOtherRacesTest, OneMeetingGivesNoButtons) {
  test::StoreResultRace("2024060805020201", '7', 3);
  ResultsScreen s(nullptr);
  ASSERT_TRUE(s.OpenRace("05242201"));
  EXPECT_TRUE(SameDayPlaceKeys(s.sd()).empty());
}

}  // namespace
}  // namespace zelq
