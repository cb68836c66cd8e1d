#include "foundation/meeting_area.h"

#include <gtest/gtest.h>

#include "support/calendar_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class MeetingAreaTest : public test::VlmTest {
 protected:
  MeetingAreaTest() {
    test::StoreCalendarDays({
        "20240413030101", "20240413050105", "20240413080205",  // 福島 東京 京都
        "20240803040201", "20240803100201",                    // 新潟 小倉
        "20240420030103", "20240420040101",                    // 福島 新潟
        "20240720010101", "20240720030201", "20240720070201",  // 札幌 福島 中京
        "20240316060201", "20240316070101", "20240316090101",  // 中山 中京 阪神
        "20240824040207", "20240824070207", "20240824100207",  // 新潟 中京 小倉
        "20240907040301", "20240907100301",                    // 新潟 小倉
        "20240908040302", "20240908060302", "20240908100302",  // 新潟 中山 小倉
    });
  }
};

int Area(std::string_view key, std::string_view sameDay = {}) {
  return static_cast<int>(RaceKeyArea(key, sameDay));
}

TEST_F(MeetingAreaTest, AreaByTheMeetingsOfTheDay) {
  struct Case {
    const char* key;
    int area;
  } cases[] = {
      {"03241101", 2},  // 福島 beside 東京 and 京都
      {"05241501", 0},
      {"08242501", 1},
      {"04242101", 0},  // 新潟 with only 小倉
      {"10242101", 1},  // 小倉 with only 新潟
      {"03241301", 2},  // 福島 with only 新潟
      {"04241101", 0},  // 新潟 with only 福島
      {"03242101", 0},  // 福島 beside 札幌 and 中京
      {"07242101", 1},  // 中京 beside 札幌 and 福島
      {"01241101", 2},  // 札幌 is always a summer meeting
      {"07241101", 2},  // 中京 beside 中山 and 阪神
      {"04242701", 0},  // 新潟 beside 中京 and 小倉
      {"07242701", 1},  // 中京 beside 新潟 and 小倉
      {"10242701", 2},  // 小倉 beside 新潟 and 中京
      {"04243201", 2},  // 新潟 beside 中山 and 小倉
      {"0524-1", 3},    // not a race key
      {"112411", 3},    // not a central racecourse
      {"A5243101", 3},
      {"079525", 2},    // 中京 1995, second meeting: its last days
      {"07952301", 1},
  };
  for (const Case& c : cases) EXPECT_EQ(Area(c.key), c.area) << c.key;
}

// Without the calendar's date the caller's day keys, or the yearly schedule,
// decide; with neither the racecourse alone does.
TEST_F(MeetingAreaTest, AreaFromTheCallersDayKeys) {
  EXPECT_EQ(Area("032311", "032311052315082315"), 2);
  EXPECT_EQ(Area("042311", "052315042311"), 2);
  EXPECT_EQ(Area("042311", "042311102311"), 0);
  EXPECT_EQ(Area("032311", "032311042311"), 2);
  EXPECT_EQ(Area("102311", "102311042311"), 1);
  EXPECT_EQ(Area("032311"), 2);
  EXPECT_EQ(Area("102311", "-"), 2);
  EXPECT_EQ(Area("062311"), 0);
  EXPECT_EQ(Area("092311"), 1);
}

// A race id takes the day of the meeting with the most meetings.
TEST_F(MeetingAreaTest, RaceIdAreaLooksAtTheWholeMeeting) {
  EXPECT_EQ(Area("04243101"), 0);
  EXPECT_EQ(static_cast<int>(RaceIdArea("2024090704030101")), 2);
  EXPECT_EQ(static_cast<int>(RaceIdArea("2024090810030211")), 1);
  EXPECT_EQ(static_cast<int>(RaceIdArea("2024041305010501")), 0);
  EXPECT_EQ(static_cast<int>(RaceIdArea("19950101070205")), 2);
  EXPECT_EQ(static_cast<int>(RaceIdArea("19950101070204")), 1);
  EXPECT_EQ(static_cast<int>(RaceIdArea("2024041303990101")), 3);  // nothing known
  EXPECT_EQ(static_cast<int>(RaceIdArea("20240413050105")), 0);
  EXPECT_EQ(static_cast<int>(RaceIdArea("202404130501")), 3);
}

TEST_F(MeetingAreaTest, AreaColours) {
  EXPECT_EQ(RaceKeyAreaColor("05241501", "", 7), 0x80FFFFu);
  EXPECT_EQ(RaceKeyAreaColor("08242501", "", 7), 0xC0C0FFu);
  EXPECT_EQ(RaceKeyAreaColor("03241101", "", 7), 0xFFFFC0u);
  EXPECT_EQ(RaceKeyAreaColor("112411", "", 7), 7u);
  EXPECT_EQ(RaceKeyAreaFontColor("05241501", "", 7), 0x000000u);
  EXPECT_EQ(RaceKeyAreaFontColor("08242501", "", 7), 0xFF0000u);
  EXPECT_EQ(RaceKeyAreaFontColor("03241101", "", 7), 0x008000u);
  EXPECT_EQ(RaceKeyAreaFontColor("112411", "", 7), 7u);
}

TEST_F(MeetingAreaTest, SortKeyFollowsTheRaceOrderSetting) {
  struct Case {
    char setting;
    const char* key;
    const char* sortKey;
  } cases[] = {
      {'0', "05241501", "0505241501"}, {'0', "10242101", "1010242101"},
      {'0', "00241101", "9900241101"}, {'1', "05241501", "0105241501"},
      {'1', "10242101", "0810242101"}, {'1', "4", "994"},
      {'2', "05241501", "0505241501"}, {'2', "08242501", "0108242501"},
      {'3', "08242501", "0108242501"}, {'3', "03241101", "0203241101"},
      {'4', "08242501", "0008242501"}, {'4', "05241501", "0105241501"},
      {'4', "03241101", "0203241101"}, {'7', "05241501", "9905241501"},
  };
  for (const Case& c : cases) {
    env_.vlm().DenmaMenu.WindowFlag.Set(18, c.setting);
    EXPECT_EQ(RaceKeySortKey(c.key, ""), c.sortKey) << c.setting << " " << c.key;
  }
}

}  // namespace
}  // namespace zelq
