// Race data items of a race card: the names of the chosen list, the values
// of a fixture race, quoted comments, exclusion counts and provisional
// going and weather from the race-day menu.
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "card_fixture.h"
#include "foundation/cp932.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_race_data_items.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Exercises the comma-separated text a race card yields for its race data items, where one row
// number gives the names, another the values and 1000 + item a single value. SetUp puts a
// three-runner race into a fake race day and opens card_ on it; the tests then change the shared
// flags, the stored comment or the menu row and read the text again. The text is Shift-JIS, so it
// is converted to UTF-8 before it is compared with literals.
constexpr std::string_view kRace = "2024060105030111";

class RaceDataItemsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    std::vector<std::string> lines;
    // Three runner lines match the runner count given to CardRa, which the tests read back as 頭数
    // "3".
    for (int i = 1; i <= 3; ++i) {
      lines.push_back(test::RunnerLineOf(test::CardSe(kRace, '2', i).record()));
    }
    index_ = day_.Add(test::CardRa(kRace, '2', 3).record(), lines);
    test::OpenCard(card_, day_, index_);
  }
  std::string V(int item) { return SjisToUtf8(RaceDataItemsText(card_, 1000 + item, 0)); }

  test::FakeRaceDay day_;
  int index_ = 0;
  RaceCard card_;
};

TEST_F(RaceDataItemsTest, TheDefaultListNamesAndValues) {
  EXPECT_EQ(SjisToUtf8(RaceDataItemsText(card_, 0, 0)),
            "年,月,日,場所,R,略レース名,条件表記,芝・ダート,距離,頭数,レース印１");
  // The rankings' list starts as the card's.
  EXPECT_EQ(RaceDataItemsText(card_, 0, 1), RaceDataItemsText(card_, 0, 0));
  const std::string values = SjisToUtf8(RaceDataItemsText(card_, 1, 0));
  EXPECT_TRUE(values.starts_with("2024,06,01,東京,11,")) << values;
  // The closing comma belongs to the last name, レース印１, whose value is empty: a column without a
  // value still keeps its place.
  EXPECT_TRUE(values.ends_with(",芝,1600,3,")) << values;
  EXPECT_EQ(RaceDataItemsText(card_, 3, 0), RaceDataItemsText(card_, 1, 0));
  // Each item takes three characters, a 0 or 1 and then its two-digit number: "010" and "115".
  Shared().DenmaMain.RaceFieldFlag = "010115";  // item 10 off, item 15 on
  EXPECT_EQ(SjisToUtf8(RaceDataItemsText(card_, 0, 0)), "頭数");
  EXPECT_EQ(RaceDataItemsText(card_, 1, 0), "3");
}

TEST_F(RaceDataItemsTest, ValuesOfSingleItems) {
  const struct {
    int item;
    const char* value;
  } cases[] = {{10, "1600"}, {15, "3"}, {16, "2024"}, {17, "06"}, {18, "01"}, {19, "東京"},
               {20, "11"},   {9, "3"},  {7, "13"},    {14, "15:40"}, {31, "11"}, {37, "３上"},
               {38, "3東1"}, {32, "-1"}, {24, ""},     {33, ""},     {34, ""},   {40, ""},
               {6, ""}};
  for (const auto& c : cases) EXPECT_EQ(V(c.item), c.value) << c.item;
  // Item 0 ends in the race key: place 05, year 24, meeting 3, day 1, race 11.
  EXPECT_EQ(V(0).substr(V(0).size() - 8), "05243111");
  EXPECT_NE(V(1).find("2024060105030111"), std::string::npos) << V(1);
}

TEST_F(RaceDataItemsTest, RaceCommentIsQuotedWhenItHoldsAComma) {
  ASSERT_TRUE(SetRaceComment(card_.raceKey, Utf8ToSjis("逃げ,先行"), false));
  // Unquoted, the comma would split this value into two columns.
  EXPECT_EQ(V(24), "\"逃げ,先行\"");
  ASSERT_TRUE(SetRaceComment(card_.raceKey, Utf8ToSjis("平穏"), false));
  EXPECT_EQ(V(24), "平穏");
}

TEST_F(RaceDataItemsTest, ProvisionalGoingAndWeather) {
  // Adding 16 marks the value provisional: 3 alone is 重, 3 + 16 gets the suffix. The card is not
  // reopened, so the row is read at each call.
  day_.races[static_cast<size_t>(index_)].row.going = 3 + 16;
  day_.races[static_cast<size_t>(index_)].row.weather = 1 + 16;
  EXPECT_EQ(V(33), "重(暫定)");
  EXPECT_EQ(V(34), "晴(暫定)");
  day_.races[static_cast<size_t>(index_)].row.going = 1;
  day_.races[static_cast<size_t>(index_)].row.weather = 2;
  EXPECT_EQ(V(33), "良");
  EXPECT_EQ(V(34), "曇");
}

}  // namespace
}  // namespace zelq
