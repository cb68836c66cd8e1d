// The race list's order, its columns and the race marks of its rows.
#include "screens/simulation/simx_order.h"

#include <gtest/gtest.h>

#include "simx_fixture.h"
#include "support/calendar_fixture.h"

namespace zelq {
namespace {

// Year, KaiCode and NichiCode are fixed, so the race key is the place, "2426" and the race number.
// Month and day are not part of it: rows of 11 and 12 May can share the key 05242612, and the
// tests tell them apart by Day.
TSimxData Row(const char* place, const char* month, const char* day, const char* raceNo,
              const char* start) {
  TSimxData r;
  r.Place = place;
  r.Year = "24";
  r.KaiCode = '2';
  r.NichiCode = '6';
  r.Month = month;
  r.Day = day;
  r.RaceNo = raceNo;
  r.StartTime = start;
  return r;
}

std::vector<std::string> Keys(const std::vector<TSimxData>& rows) {
  std::vector<std::string> keys;
  for (const TSimxData& r : rows) keys.push_back(r.RaceKey());
  return keys;
}

class SimxOrderTest : public test::VlmTest {};

TEST_F(SimxOrderTest, ByDayAndCourseOrByStartTime) {
  // 東京 (05) is the east main meeting of the day, 京都 (08) the west one.
  test::StoreCalendarDays({"2024051205020601", "2024051208020601", "2024051105020501"});
  std::vector<TSimxData> rows = {
      Row("05", "05", "12", "01", "1005"), Row("08", "05", "12", "12", "1545"),
      Row("05", "05", "12", "12", "1525"), Row("05", "05", "11", "12", "1540")};
  // Mode 0 puts the later day first, then goes course by course with the higher race number first.
  // All of 東京 therefore precedes 京都, even its first race.
  SortRows(rows, 0);
  EXPECT_EQ(Keys(rows), (std::vector<std::string>{"05242612", "05242601", "08242612", "05242612"}));
  EXPECT_EQ(rows[3].Day, "11");
  // Mode 1 mixes the courses by start time, latest first, but only within a day: the 1540 race of
  // the 11th still comes after the 1005 race of the 12th.
  SortRows(rows, 1);
  EXPECT_EQ(rows[0].StartTime, "1545");
  EXPECT_EQ(rows[1].StartTime, "1525");
  EXPECT_EQ(rows[3].Day, "11");
}

TEST_F(SimxOrderTest, TheOrderIsAnIndexThatLeavesTheRowsInPlace) {
  test::StoreCalendarDays({"2024051205020601", "2024051208020601", "2024051105020501"});
  const std::vector<TSimxData> rows = {
      Row("05", "05", "11", "12", "1540"), Row("05", "05", "12", "01", "1005"),
      Row("08", "05", "12", "12", "1545"), Row("05", "05", "12", "12", "1525"),
      Row("05", "05", "12", "01", "1005")};
  // Each element is the index of the row to show at that position: row 3 (東京 race 12), rows 1 and
  // 4 (race 1), row 2 (京都), and last row 0 of the day before.
  EXPECT_EQ(SortOrder(rows, 0), (std::vector<uint32_t>{3, 1, 4, 2, 0}));
  // Equal keys (rows 1 and 4) keep their order in either mode.
  EXPECT_EQ(SortOrder(rows, 1), (std::vector<uint32_t>{2, 3, 1, 4, 0}));
  EXPECT_TRUE(SortOrder({}, 0).empty());
  // A mark change updates the race's first row in that order.
  test::FakeSimxLookups lookups;
  lookups.raceMarks["05242601"] = {" 1WXYZ", "      ", "      "};
  std::vector<TSimxData> marked = rows;
  // Rows 1 and 4 are the same race. The order passed in visits row 4 first, so row 4 takes the
  // mark and row 1 stays empty. Kind 1 lands in RaceMark[0].
  UpdateRowRaceMarks(marked, "05242601", 1, lookups, {4, 3, 2, 1, 0});
  EXPECT_EQ(marked[4].RaceMark[0], " 1WXYZ");
  EXPECT_EQ(marked[1].RaceMark[0], "");
}

TEST_F(SimxOrderTest, HiddenItemsLeaveTheirColumnsToTheNext) {
  // The digit at position i hides item i. This text ends at item 9, and for the items it does not
  // reach, 10 to 17 stay shown while 18 to 27 are hidden. Empty text therefore gives 18 zeros and
  // ten ones.
  SimxHidden hidden = HideFlagsOf("0000000001");
  EXPECT_TRUE(hidden[9]);
  for (int i = 18; i <= 27; ++i) EXPECT_TRUE(hidden[static_cast<size_t>(i)]) << i;
  EXPECT_FALSE(hidden[17]);
  EXPECT_EQ(HideFlagText(HideFlagsOf("")), "0000000000000000001111111111");
  hidden = HideFlagsOf("");
  SimxColumns columns = BuildColumnItems(hidden);
  EXPECT_EQ(ItemAtColumn(columns, 3), 3);  // "レース名"; "発走時刻" (20) starts hidden
  EXPECT_EQ(ItemAtColumn(columns, 4), 4);
  hidden[3] = true;
  columns = BuildColumnItems(hidden);
  EXPECT_EQ(ItemAtColumn(columns, 3), 4);  // "頭数" moves into the column of "レース名"
  // A negative column comes back unchanged, while a column beyond the last shown item gives
  // kSimxNoItem; callers have to expect both.
  EXPECT_EQ(ItemAtColumn(columns, -1), -1);
  EXPECT_EQ(ItemAtColumn(columns, 27), kSimxNoItem);
}

TEST_F(SimxOrderTest, AMarkChangeOfARaceListedTwiceUpdatesItsFirstRowOnly) {
  test::FakeSimxLookups lookups;
  lookups.raceMarks["05242601"] = {"      ", " 1ABCD", "      "};
  std::vector<TSimxData> rows = {Row("05", "05", "12", "01", "1005"),
                                 Row("05", "05", "12", "01", "1005")};
  // Without an order argument the rows are searched as they stand, so row 0 is the first match.
  UpdateRowRaceMarks(rows, "05242601", 2, lookups);
  EXPECT_EQ(rows[0].RaceMark[1], " 1ABCD");
  EXPECT_EQ(rows[1].RaceMark[1], "");
  // An empty key is not limited to one race's first row: row 1, passed over above, now takes its
  // mark.
  UpdateRowRaceMarks(rows, "", 2, lookups);
  EXPECT_EQ(rows[1].RaceMark[1], " 1ABCD");
}

}  // namespace
}  // namespace zelq
