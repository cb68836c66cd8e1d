// The results grid's item catalogue, tabs, user layouts, column map,
// widths and the 上り tab's order.
#include "screens/results/race/results_tabs.h"

#include <gtest/gtest.h>

#include <set>

#include "foundation/sjis_literal.h"
#include "screens/results/race/results_items.h"

namespace zelq {
namespace {

TEST(ResultItems, CatalogueAndFamilies) {
  EXPECT_EQ(ResultItemTitle(4), SJ(u8"    馬 名"));
  EXPECT_EQ(ResultItemWidth(4), 19);
  EXPECT_EQ(ResultItemName(0), SJ(u8"着順(1-5着色分け)"));
  EXPECT_EQ(ResultItemTitle(219), SJ(u8"次補"));
  EXPECT_EQ(ResultItemName(74), SJ(u8"縦棒1\"|\""));
  EXPECT_EQ(ResultItemTitle(189), SJ(u8"|(境界線)"));
  EXPECT_EQ(ResultItemTitle(220), "");
  EXPECT_EQ(ResultItemWidth(-1), 0);
  EXPECT_EQ(HorseMarkOfItem(139), 4);
  EXPECT_EQ(HorseMarkOfItem(201), 8);
  EXPECT_EQ(HorseMarkOfItem(4), 0);
  EXPECT_EQ(RaceMarkOfItem(149), 3);
  EXPECT_EQ(ExtIndexSlotOfItem(128), 3);
  // The dialog lists every item once.
  const std::vector<int>& order = ResultDialogOrder();
  EXPECT_EQ(order.size(), 220u);
  EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 220u);
}

TEST(ResultLayouts, CodesEntriesAndTitles) {
  EXPECT_EQ(LayoutOfItems({104, 219, 5}), "1A41L9105");
  EXPECT_EQ(UserLayoutItems("1A41L9105"), (std::vector<int>{104, 219, 5}));
  // Hidden entries, codes outside the catalogue (220 = "M0") and a cut
  // last entry read nothing.
  EXPECT_EQ(UserLayoutItems("0041M0107x"), (std::vector<int>{7}));
  std::string many;
  for (int i = 0; i < 300; ++i) many += "105";
  EXPECT_EQ(UserLayoutItems(many).size(), 255u);
  EXPECT_EQ(UserLayoutItems(DefaultUserLayout(7)), (std::vector<int>{0, 2, 50, 6, 20, 27, 104, 29, 30, 105}));
  EXPECT_EQ(DefaultUserLayout(9), "");
  EXPECT_EQ(ResultTabTitle(4), SJ(u8"上り"));
  EXPECT_EQ(ResultTabItems(12).size(), 19u);
  EXPECT_EQ(StarTabTitle(3, "  "), SJ(u8"★３"));
  EXPECT_EQ(StarTabTitle(1, SJ(u8"★穴馬")), SJ(u8"★穴馬"));
  // 20 bytes at most, not splitting a character.
  EXPECT_EQ(StarTabTitle(1, SJ(u8"あいうえおかきくけこさ")), SJ(u8"★あいうえおかきくけこ"));
}

TEST(ResultColumnMap, SuppressionMarksBoundariesAndFixedColumns) {
  ColumnMapInputs in;
  in.tab = 0;
  in.source = ResultTabItems(0);
  in.markSetOn[2] = true;  // set 3 and above off
  ColumnMap map = BuildColumnItems(in);
  const auto has = [&](int item) {
    return std::find(map.items.begin(), map.items.end(), item) != map.items.end();
  };
  EXPECT_TRUE(has(3));
  EXPECT_TRUE(has(96));
  EXPECT_FALSE(has(97));
  EXPECT_TRUE(has(12));  // nothing suppressed yet
  EXPECT_EQ(FixedColumnCount(map), 1);
  in.suppressInvalid = true;
  map = BuildColumnItems(in);
  EXPECT_FALSE(has(12));   // no PCI
  EXPECT_FALSE(has(51));   // no added time
  EXPECT_FALSE(has(10));   // no standard time
  EXPECT_FALSE(has(23));   // external indexes not shown
  in.anyPci = true;
  in.alwaysAddedTime = true;
  map = BuildColumnItems(in);
  EXPECT_TRUE(has(12));
  EXPECT_TRUE(has(51));
  in.noHorseMarks = true;
  map = BuildColumnItems(in);
  EXPECT_FALSE(has(3));
  // The boundary item sets the flag of the next column; at the end it marks
  // a column that does not exist.
  ColumnMapInputs user;
  user.tab = 13;
  user.source = {0, 2, 189, 4, 189};
  map = BuildColumnItems(user);
  EXPECT_EQ(map.items, (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(map.boundary, (std::vector<bool>{false, false, true, true}));
  EXPECT_EQ(map.ColumnItem(2), 4);
  EXPECT_EQ(map.ColumnItem(3), 255);
  EXPECT_EQ(map.ColumnItem(-1), -1);
  user.source = {2, 0};
  EXPECT_EQ(FixedColumnCount(BuildColumnItems(user)), 0);
}

TEST(ResultColumnMap, CommentColumnsTakeTheFreeWidth) {
  ColumnMap map;
  map.items = {0, 37, 4};
  std::vector<int> widths = {20, 100, 50}, defaults = widths;
  StretchColumns(map, widths, defaults, 600, 3, 1, 16);
  EXPECT_EQ(widths[1], 600 - 70 - 16 - 3 - 7);
  map.items = {0, 36, 37};
  widths = {20, 100, 100};
  StretchColumns(map, widths, defaults, 600, 3, 1, 16);
  EXPECT_EQ(widths[1], (600 - 20 - 16 - 3 - 7) / 2);
  EXPECT_EQ(widths[2], (600 - 20 - 16 - 3 - 7) / 2);
  // Too little room: the default widths.
  widths = {20, 10, 10};
  StretchColumns(map, widths, {20, 99, 98}, 150, 3, 1, 16);
  EXPECT_EQ(widths[1], 99);
  EXPECT_EQ(widths[2], 98);
}

TEST(ResultSort, LastFurlongsWithArrivalTieBreak) {
  S_SD sd;
  sd.EntryCount = 4;
  const int last3F[] = {350, 340, 0, 340};
  const int rows[] = {1, 3, 4, 2};
  for (int n = 1; n <= 4; ++n) {
    SU_SD& r = sd.Runners[static_cast<size_t>(n - 1)];
    r.Umaban = static_cast<uint8_t>(n);
    r.Last3F = static_cast<uint16_t>(last3F[n - 1]);
    r.RowPos = static_cast<uint8_t>(rows[n - 1]);
    r.Ninki = static_cast<uint8_t>(5 - n);
  }
  // 34.0 twice: arrival row 2 (horse 4) before row 3 (horse 2); none last.
  EXPECT_EQ(SortRunnersByItem(sd, 15), (std::vector<int>{4, 2, 1, 3}));
  EXPECT_EQ(SortRunnersByItem(sd, 16), (std::vector<int>{4, 3, 2, 1}));
  // An item without a key keeps the arrival order.
  EXPECT_EQ(SortRunnersByItem(sd, 27), (std::vector<int>{1, 4, 2, 3}));
  EXPECT_EQ(SortRunnersByItem(sd, -5), SortRunnersByItem(sd, 0));
}

}  // namespace
}  // namespace zelq
