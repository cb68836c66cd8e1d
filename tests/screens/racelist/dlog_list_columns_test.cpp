// The columns of the race list's tabs: what drops out of a tab's set and
// when, boundary rules, user layouts, titles and widths.
#include "screens/racelist/dlog_list_columns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/column_widths.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Layouts = std::array<std::string, kListUserTabCount>;

// A linear search, so the order of the items does not matter. The tests use it for absence as well
// as presence, and an empty column set simply answers false.
bool Holds(const std::vector<int>& items, int item) {
  return std::find(items.begin(), items.end(), item) != items.end();
}

// Gives every user tab its default layout, so a test replaces only the entry it is about. The
// array index is the tab number less kListFirstUserTab: entry 2 belongs to tab kListFirstUserTab +
// 2.
Layouts Defaults() {
  Layouts l;
  for (int n = 0; n < kListUserTabCount; ++n) l[static_cast<size_t>(n)] = DefaultListUserLayout(n);
  return l;
}

TEST(ListColumnsTest, ItemsDropOutUntilTheirDataIsThere) {
  struct Case {
    const char* what;
    int tab, tag, item;
    ListColumnState state;
    bool shown;
  };
  ListColumnState none;
  ListColumnState horses;
  horses.horseData = true;
  ListColumnState index;
  index.extIndex = true;
  ListColumnState zen;
  zen.zenLoaded = true;
  // Starts from the state with previous runs read. From an empty state item 181 would be missing
  // from the previous-run grid anyway, and its case would prove nothing about the mark set.
  ListColumnState noMark4 = zen;
  noMark4.markInUse[4] = false;
  ListColumnState noUMark = zen;
  noUMark.noDispUMark = true;
  ListColumnState noRMark = none;
  noRMark.noDispRMark23 = true;
  const Case cases[] = {
      {"基本 without horse data has no owner on the left", 0, kListGridLeft, 57, none, false},
      {"基本 with horse data has it", 0, kListGridLeft, 57, horses, true},
      {"the external index waits on the left", 0, kListGridLeft, 63, horses, false},
      {"and comes with an index", 0, kListGridLeft, 64, index, true},
      {"the external index waits on タイム", 3, kListGridMain, 65, horses, false},
      {"previous runs wait in the previous-run grid", 0, kListGridZen, 36, none, false},
      {"and come once read", 0, kListGridZen, 36, zen, true},
      {"mark set 4 unused drops item 176", 0, kListGridLeft, 176, noMark4, false},
      {"and item 181", 0, kListGridZen, 181, noMark4, false},
      {"mark set 5 still shows", 0, kListGridZen, 182, noMark4, true},
      {"no horse marks outside user tabs", 0, kListGridLeft, 12, noUMark, false},
      {"nor previous-run horse marks", 0, kListGridZen, 55, noUMark, false},
      {"no race marks 2 and 3", 0, kListGridLeft, 186, noRMark, false},
      {"race mark 1 stays", 0, kListGridLeft, 13, noRMark, true},
  };
  // The columns are built afresh for each case, so no state carries over. Only the named item in
  // the named grid is checked, and the text of the case tells which rule failed.
  for (const Case& c : cases) {
    const ListColumns cols = BuildListColumns(c.tab, Defaults(), c.state);
    EXPECT_EQ(Holds(cols.Of(c.tag), c.item), c.shown) << c.what;
  }
}

TEST(ListColumnsTest, UserTabsKeepMarksAndIndexes) {
  Layouts l = Defaults();
  // A layout is read in threes: a leading 1 shows the entry, and the next two characters are the
  // item. A letter stands for tens from 10 upwards, so "1H6" is H = 17 and 6, item 176.
  l[0] = "1001121631H6";  // ★１: "Ｍ", 印, 指数, M4 (176)
  ListColumnState s;
  // This setting drops item 12 from a fixed tab, but here the item stays. Item 63 stays too,
  // although no external index is loaded.
  s.noDispUMark = true;
  const ListColumns cols = BuildListColumns(kListFirstUserTab, l, s);
  EXPECT_EQ(cols.main, (std::vector<int>{0, 12, 63, 176}));
  // An unused mark set is the exception: it drops out of user tabs as well, so 176 goes while 12
  // and 63 remain.
  s.markInUse[4] = false;
  EXPECT_EQ(BuildListColumns(kListFirstUserTab, l, s).main, (std::vector<int>{0, 12, 63}));
}

TEST(ListColumnsTest, FixedTabsHoldTheirSets) {
  // With nothing loaded, items 57, 63 and 64 are absent from the left grid, while the marks stay
  // because no setting hides them.
  const ListColumns basic = BuildListColumns(0, Defaults(), ListColumnState{});
  EXPECT_EQ(basic.left, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 130, 131, 176, 177, 178, 179, 180,
                                          13, 186, 187}));
  EXPECT_EQ(basic.main.front(), 14);
  EXPECT_EQ(basic.main.size(), 24u);
  EXPECT_TRUE(basic.zen.empty());
  // 全て: every item but the boundary, nothing on the left.
  const ListColumns all = BuildListColumns(11, Defaults(), ListColumnState{.extIndex = true});
  // Of the 253 items in the master order only the boundary is left out. Horse data and previous
  // runs are not loaded in this state, so on this tab their absence drops nothing.
  EXPECT_EQ(all.main.size(), 252u);
  EXPECT_FALSE(Holds(all.main, kListBoundaryItem));
  EXPECT_TRUE(all.left.empty());
  EXPECT_EQ(ListMasterOrder().size(), 253u);
  EXPECT_EQ(ListFixedTabTitle(11), SJ(u8"全て"));
  EXPECT_EQ(ListFixedTabTitle(12), "");
}

TEST(ListColumnsTest, TheBoundaryRulesTheNextColumn) {
  // タイム: ..., 23, |, 24, ...: the rule sits at item 24's column.
  const ListColumns t = BuildListColumns(3, Defaults(), ListColumnState{});
  // The position in main doubles as the column number. If 24 were missing it would equal the size,
  // so the assertion has to stop the test before rules is indexed with it.
  const auto at24 = static_cast<size_t>(std::find(t.main.begin(), t.main.end(), 24) - t.main.begin());
  ASSERT_LT(at24, t.main.size());
  EXPECT_EQ(t.main[at24 - 1], 23);
  // The boundary takes no column of its own: it is a flag in rules, which runs parallel to main.
  // That is why 23 and 24 are direct neighbours.
  EXPECT_TRUE(t.rules[at24]);
  EXPECT_FALSE(t.rules[at24 - 1]);
  EXPECT_EQ(t.ColumnItem(static_cast<int>(at24), kListGridMain), 24);
  // A column before the first gives -1, and so does a grid tag of 3, even for column 0.
  EXPECT_EQ(t.ColumnItem(-1, kListGridMain), -1);
  EXPECT_EQ(t.ColumnItem(0, 3), -1);
  // Without an index 63-65 drop; the rule before them moves onto item 8.
  const auto at8 = static_cast<size_t>(std::find(t.main.begin(), t.main.end(), 8) - t.main.begin());
  EXPECT_TRUE(t.rules[at8]);
}

TEST(ListColumnsTest, UserLayoutsReadTheirEntries) {
  Layouts l = Defaults();
  // The default ★１ as the window's creation writes it.
  EXPECT_EQ(l[0], "1001D9102104105106107108109110111114115171117119120121122123125126127");
  EXPECT_EQ(BuildListColumns(kListFirstUserTab, l, {}).main[1], 139);  // "1D9"
  // The middle entry "001" is item 1 with a leading 0, so only items 0 and 2 come out.
  l[2] = "100001102";  // a hidden date
  EXPECT_EQ(BuildListColumns(kListFirstUserTab + 2, l, {}).main, (std::vector<int>{0, 2}));
  std::string many;
  // Each "114" is item 14, shown. Repeats are kept, and the 300 entries are cut at 255 columns.
  for (int i = 0; i < 300; ++i) many += "114";
  l[7] = many;
  EXPECT_EQ(BuildListColumns(kListFirstUserTab + 7, l, {}).main.size(), 255u);
}

TEST(ListColumnsTest, UserTabTitles) {
  // The star is put in front only when the title lacks one. An empty or blank title falls back to
  // the star and the tab's number counted from one, so index 2 gives ３.
  EXPECT_EQ(ListUserTabTitle(0, "abc"), SJ(u8"★abc"));
  EXPECT_EQ(ListUserTabTitle(0, SJ(u8"★abc")), SJ(u8"★abc"));
  EXPECT_EQ(ListUserTabTitle(2, ""), SJ(u8"★３"));
  EXPECT_EQ(ListUserTabTitle(2, "  "), SJ(u8"★３"));
}

TEST(ListColumnsTest, WidthsComeFromTheItemTableOrTheStoredList) {
  test::TestVlm env;
  EXPECT_EQ(ListItemWidth(0), 2);
  EXPECT_EQ(ListItemWidth(5), 19);
  EXPECT_EQ(ListItemWidth(97), 6);
  EXPECT_EQ(ListItemWidth(252), 10);
  // The master order has 253 items, so 252 is the last valid number and 253 has no width.
  EXPECT_EQ(ListItemWidth(253), 0);
  // The item's 19 characters times 6, plus the 1 passed in, plus a fixed 4: 119.
  EXPECT_EQ(ListStandardWidth(5, 6, 1), 19 * 6 + 1 + 4);
  // The key is 007, the tab in three digits and the item in six: 007, 012, 000057.
  EXPECT_EQ(ListWidthKey(12, 57), "007012000057");
  SetColWidth(ColWidthLine(ListWidthKey(12, 57), 150));
  SetColWidth(ColWidthLine(ListWidthKey(12, 5), 150));
  EXPECT_EQ(ListTabColumnWidth(12, 57, 6, 1, 1000), 150);
  // The last argument is an upper limit, which cuts the stored 150 to 100.
  EXPECT_EQ(ListTabColumnWidth(12, 57, 6, 1, 100), 100);
  // Widths are stored per tab. Tab 13 has none for item 57, so the standard width applies: 16 * 6
  // + 5 = 101.
  EXPECT_EQ(ListTabColumnWidth(13, 57, 6, 1, 1000), 16 * 6 + 5);
  // Item 5 keeps no width of the user's.
  EXPECT_EQ(ListTabColumnWidth(12, 5, 6, 1, 1000), 19 * 6 + 5);
}

}  // namespace
}  // namespace zelq
