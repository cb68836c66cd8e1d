// The WIN5 data list's sort by a column header: the keys of the items, the
// first direction of each item, the toggle on the same item, the label and
// its reset on a reload.
#include "screens/win5/list/win5_sort.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/win5/list/win5_screen.h"
#include "support/test_vlm.h"
#include "win5_fixture.h"

namespace zelq {
namespace win5_sort_test {
namespace {

class Win5SortTest : public test::VlmTest {};

TEST_F(Win5SortTest, KeysOfTheDayItemsEndInTheDate) {
  TDLW5Data day = test::Win5Row("20240526");
  TDLW5Data unsettled = test::Win5Row("20240526");
  unsettled.Payout[0] = 0;
  unsettled.HitVotes[0] = 0;
  unsettled.CarryOverOut = 5000000;
  unsettled.WinNinki = {};
  unsettled.WinOdds = {};
  unsettled.Winner = {};
  const std::string ff = "\xFF";
  const struct {
    int item;
    const TDLW5Data* row;
    std::string prefix;
  } cases[] = {
      {0, &day, "20240526"},
      // Tokyo (05) and Kyoto (08): the codes in code order.
      {2, &day, "10508"},
      {3, &day, ""},
      {4, &day, "000000552960"},  // 16 x 16 x 10 x 12 x 18
      {6, &day, "0000001234560"},
      // No winner and a carry-over out: after every paid day.
      {6, &unsettled, "1000000000000"},
      {8, &day, "00307011205"},
      {8, &unsettled, "10000000000"},
      {12, &day, "        "},
      {14, &day, "1616101218"},
      {20, &day, "111011"},  // popularities 2, 5, 1, 9, 3
      {21, &day, "    4.0000"},
      {21, &unsettled, ff},
      {23, &day, "   1.8"},
      {23, &unsettled, ff},
      {24, &day, "  35.0"},
      {24, &unsettled, "       "},
      {25, &day, "002"},
      {26, &unsettled, "100"},
      {31, &day, "0    120"},
      {36, &day, "05021009"},
      {41, &day, "2024052605021009"},
      {96, &day, "0508050805"},
      {121, &day, "0102030509"},
      {144, &day, "020"},
      {157, &day, "01020"},
      {158, &day, "90979"},
      {186, &day, "000700"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Win5SortKey(c.item, *c.row, false), c.prefix + "20240526") << c.item;
  }
}

TEST_F(Win5SortTest, FirstDirectionOfTheItems) {
  for (int item :
       {4, 5, 6, 7, 9, 12, 15, 20, 22, 24, 35, 46, 55, 66, 70, 111, 115, 122, 131, 140, 143, 145}) {
    EXPECT_TRUE(Win5SortsDescending(item)) << item;
  }
  for (int item :
       {0, 1, 2, 8, 13, 14, 21, 23, 25, 45, 56, 65, 71, 110, 116, 121, 132, 139, 144, 146, 186}) {
    EXPECT_FALSE(Win5SortsDescending(item)) << item;
  }
}

std::vector<std::string> Dates(const Win5Screen& s) {
  std::vector<std::string> d;
  for (const TDLW5Data& r : s.rows()) d.push_back(r.Date);
  return d;
}

TEST_F(Win5SortTest, HeaderClicksSortToggleAndAReloadResetsToTheDate) {
  test::StoreThreeWin5Days();
  Win5Screen s;
  s.FromDate = "20240501";
  ASSERT_TRUE(s.LoadRange());
  const std::vector<std::string> newest{"20240526", "20240519", "20240512"};
  const std::vector<std::string> oldest{"20240512", "20240519", "20240526"};
  ASSERT_EQ(Dates(s), newest);
  EXPECT_EQ(s.SortLabel(), SJ(u8"ソート：日付・降順"));

  // The first click on the date after opening: newest first; then oldest.
  ASSERT_TRUE(s.SortRows(0));
  EXPECT_EQ(Dates(s), newest);
  EXPECT_EQ(s.SortLabel(), SJ(u8"ソート：日付・降順"));
  ASSERT_TRUE(s.SortRows(0));
  EXPECT_EQ(Dates(s), oldest);
  EXPECT_EQ(s.SortLabel(), SJ(u8"ソート：日付・昇順"));

  // The payout sorts largest first on its first click.
  ASSERT_TRUE(s.SortRows(6));
  EXPECT_EQ(s.sortItem, 6);
  EXPECT_EQ(Dates(s), (std::vector<std::string>{"20240512", "20240526", "20240519"}));
  EXPECT_EQ(s.SortLabel(), SJ(u8"ソート：配当・降順"));
  ASSERT_TRUE(s.SortRows(6));
  EXPECT_EQ(Dates(s), (std::vector<std::string>{"20240519", "20240526", "20240512"}));
  EXPECT_EQ(s.SortLabel(), SJ(u8"ソート：配当・昇順"));

  // Equal combination counts keep the date order of the direction.
  ASSERT_TRUE(s.SortRows(4));
  EXPECT_EQ(Dates(s), newest);
  ASSERT_TRUE(s.SortRows(4));
  EXPECT_EQ(Dates(s), oldest);

  // The row number sorts nothing.
  EXPECT_FALSE(s.SortRows(kWin5RowNumberItem));
  EXPECT_EQ(s.sortItem, 4);
  EXPECT_EQ(Dates(s), oldest);

  // A reload lists newest first and says so; the date's next click keeps it.
  ASSERT_TRUE(s.LoadRange());
  EXPECT_EQ(Dates(s), newest);
  EXPECT_EQ(s.sortItem, 0);
  EXPECT_EQ(s.SortLabel(), SJ(u8"ソート：日付・降順"));
  ASSERT_TRUE(s.SortRows(0));
  EXPECT_EQ(Dates(s), newest);
}

}  // namespace
}  // namespace win5_sort_test
}  // namespace zelq
