// The item layout of the horse data window: the tabs' item orders, the
// filter by settings, the user layouts and their commands, the widths kept
// in "ItemSize.LST", the fixed date columns and the comment columns that
// fill the grid.
#include "screens/horse/data/uma_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "foundation/column_widths.h"
#include "foundation/course_flags.h"
#include "foundation/item_set_dialogs.h"
#include "foundation/settings_sections.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/data/uma_data_flags.h"
#include "screens/horse/data/uma_data_screen.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_item_dialogs.h"
#include "support/test_vlm.h"
#include "uma_data_fixture.h"
#include "uma_data_suite.h"

namespace zelq {
namespace {

using V = std::vector<int>;

// Every mark in use, external indexes shown, marks not hidden.
UmaItemFilter AllShown(bool userTab = false) {
  UmaItemFilter f;
  f.userTab = userTab;
  f.extIndex = true;
  return f;
}

// The user layouts come as six strings, and user tab t reads entry t - 15: tab 15 takes index 0,
// tab 18 index 3.
std::array<std::string, 6> DefaultLayouts() {
  std::array<std::string, 6> out;
  for (int i = 0; i < 6; ++i) out[static_cast<size_t>(i)] = std::string(UmaDefaultUserLayout(i));
  return out;
}

bool Has(const V& v, int item) { return std::ranges::find(v, item) != v.end(); }

// Each fixed tab must give exactly its list, order included, with every item shown by the filter.
// Tabs 5 and 7 give no columns at all.
TEST(UmaLayout, FixedTabsGiveTheirItemOrders) {
  const V g = {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8};
  // Tabs 9 to 13 share one list of 16 items and differ only in the last column, which is one of
  // the comment items 41 to 45.
  auto withLast = [&](int last) {
    V v = g;
    v.push_back(last);
    return v;
  };
  struct Case {
    int tab;
    V items;
  } cases[] = {
      {0, {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 9, 10,
           11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 23, 55, 24, 25, 26, 27, 97, 99}},
      {1, {0, 1, 2, 3, 80, 81, 84, 4, 5, 7, 87, 88, 115, 116, 117, 118, 119,
           8, 24, 6, 70, 71, 26, 120, 121, 11, 12, 13, 29, 74, 30, 68, 69}},
      {2, {0, 1, 2, 3, 4, 5, 6, 75, 10, 11, 12, 13, 14, 15, 100, 51,
           17, 8, 86, 52, 27, 97, 99, 20, 21, 22, 29, 26, 95, 96, 128, 129}},
      {3, {0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119, 8, 11, 12, 13, 31, 32, 33, 98}},
      {4, {0, 1, 2, 3, 4, 5, 7, 87, 88, 115, 116, 117, 118, 119, 8,
           24, 6, 26, 11, 12, 13, 29, 30, 34, 35, 36, 37, 38, 39, 40}},
      {8, {72, 0, 1, 2, 3, 4, 5, 6, 7, 87, 88, 115, 116, 117, 118, 119,
           8, 9, 10, 11, 12, 13, 46, 47, 48, 49, 50, 14, 15, 17, 19, 21}},
      {9, withLast(41)},
      {10, withLast(42)},
      {11, withLast(43)},
      {12, withLast(44)},
      {13, withLast(45)},
      {5, {}},
      {7, {}},
  };
  const std::array<std::string, 6> layouts = DefaultLayouts();
  for (const Case& c : cases) EXPECT_EQ(BuildUmaColumnItems(c.tab, layouts, AllShown()), c.items) << c.tab;

  // "全て": the 141 items in the master order.
  const V all = BuildUmaColumnItems(14, layouts, AllShown());
  // Fatal on purpose: the iterator arithmetic and indexing below would run out of bounds on a
  // shorter list.
  ASSERT_EQ(all.size(), 141u);
  EXPECT_EQ(V(all.begin(), all.begin() + 8), (V{73, 72, 0, 114, 1, 2, 134, 101}));
  EXPECT_EQ(V(all.end() - 4, all.end()), (V{63, 64, 135, 136}));
  // With the size fixed at 141, a sorted copy equal to 0..140 proves that each item appears
  // exactly once, with no gap and no duplicate. The order itself is checked only at both ends.
  V sorted = all;
  std::ranges::sort(sorted);
  for (int i = 0; i < 141; ++i) EXPECT_EQ(sorted[static_cast<size_t>(i)], i);
}

// A layout is a run of three-character groups: '1' for shown or '0' for hidden, then the item as a
// tens digit that goes on past 9 with letters, and a units digit. "1A1" is shown item 10 × 10 + 1
// = 101, "1E0" is 140, and "1F5" is 155, beyond the last item 140 and so dropped. An incomplete
// last group is ignored.
TEST(UmaLayout, UserLayoutsReadTheirShownGroups) {
  const std::array<std::string, 6> layouts = DefaultLayouts();
  EXPECT_EQ(BuildUmaColumnItems(18, layouts, AllShown(true)), (V{0, 1, 2, 101, 3}));  // ★４
  struct Case {
    const char* layout;
    V items;
  } cases[] = {
      {"1001011021A1103", {0, 1, 2, 101, 3}},
      {"000001002", {}},                 // only hidden groups
      {"", {}},
      {"1001F5102", {0, 2}},             // code 155 is no item
      {"100101A", {0, 1}},               // a group cut short
      {"1001E0", {0, 140}},
  };
  for (const Case& c : cases) EXPECT_EQ(UmaLayoutItems(c.layout), c.items) << c.layout;
}

TEST(UmaLayout, TheFilterFollowsMarksAndExternalIndexes) {
  // Every user layout shows the eight horse marks and race mark 1.
  std::array<std::string, 6> layouts;
  // Decodes to 7, 87, 88, 115 to 119 and 26: B is 11 in the tens place, so "1B5" is 115.
  layouts.fill("1071871881B51B61B71B81B9126");
  const V marks = {7, 87, 88, 115, 116, 117, 118, 119};
  // Marks hidden: gone from tab 0, kept on a user tab.
  UmaItemFilter noMarks = AllShown();
  noMarks.noMarks = true;
  const V tab0 = BuildUmaColumnItems(0, layouts, noMarks);
  for (int mark : marks) EXPECT_FALSE(Has(tab0, mark)) << mark;
  EXPECT_TRUE(Has(tab0, 26));  // race marks stay
  // The same filter with only userTab switched: a user tab keeps the marks its layout names even
  // while marks are hidden.
  noMarks.userTab = true;
  EXPECT_EQ(BuildUmaColumnItems(19, layouts, noMarks), (V{7, 87, 88, 115, 116, 117, 118, 119, 26}));

  // Mark 5 not in use: item 116 leaves every tab, user tabs included.
  for (int tab = 0; tab < kUmaTabCount; ++tab) {
    // The filter does not learn the tab's kind from the tab number passed beside it, so userTab
    // has to be set to match each tab.
    UmaItemFilter f = AllShown(tab >= kUmaFirstUserTab);
    // Indexed by mark number, not by item: mark 5 is item 5 + 111 = 116. Unlike the hide-marks
    // switch, a mark out of use is removed from user tabs too.
    f.markInUse[5] = false;
    EXPECT_FALSE(Has(BuildUmaColumnItems(tab, layouts, f), 116)) << tab;
  }
  EXPECT_TRUE(Has(BuildUmaColumnItems(19, layouts, AllShown(true)), 116));
  // Mark 1 is always in use.
  UmaItemFilter none = AllShown();
  // Clears mark 1 as well, so item 7 can survive only because mark 1 is treated as in use whatever
  // its entry says.
  for (bool& inUse : none.markInUse) inUse = false;
  EXPECT_TRUE(Has(BuildUmaColumnItems(0, layouts, none), 7));

  // External index A and its rank: off the fixed tabs unless shown.
  UmaItemFilter noIndex = AllShown();
  noIndex.extIndex = false;
  for (int tab : {1, 14}) {
    const V v = BuildUmaColumnItems(tab, layouts, noIndex);
    EXPECT_FALSE(Has(v, 70) || Has(v, 71)) << tab;
    EXPECT_TRUE(Has(BuildUmaColumnItems(tab, layouts, AllShown()), 70)) << tab;
  }
  std::array<std::string, 6> own = layouts;
  own[0] = "170171";
  noIndex.userTab = true;
  // Layout "170171" names items 70 and 71 itself, and on a user tab that outweighs the switch that
  // hides external indexes.
  EXPECT_EQ(BuildUmaColumnItems(15, own, noIndex), (V{70, 71}));
}

TEST(UmaLayout, MarkItemsAndFixedDateColumns) {
  for (int i = 0; i < 141; ++i) {
    // Horse marks are not contiguous: items 7, 87 and 88 are marks 1 to 3, then 115 to 119 are
    // marks 4 to 8 by i - 111. Zero means the item is no mark.
    const int mark = i == 7 ? 1 : i == 87 ? 2 : i == 88 ? 3 : i >= 115 && i <= 119 ? i - 111 : 0;
    EXPECT_EQ(UMarkNoOfItem(i), mark) << i;
    EXPECT_EQ(RMarkNoOfItem(i), i == 26 ? 1 : i == 120 ? 2 : i == 121 ? 3 : 0) << i;
  }
  EXPECT_EQ(UMarkNoOfItem(255), 0);
  const std::array<std::string, 6> layouts = DefaultLayouts();
  // Tab 8 begins 72, 0, 1, 2 and fixes four columns; tab 2 begins 0, 1, 2 and fixes three. The
  // result has to stay below the number of columns, so {0, 1} yields 1 and not 2.
  EXPECT_EQ(UmaFixedDateColumns(BuildUmaColumnItems(8, layouts, AllShown())), 4);
  EXPECT_EQ(UmaFixedDateColumns(BuildUmaColumnItems(2, layouts, AllShown())), 3);
  EXPECT_EQ(UmaFixedDateColumns(V{0, 1}), 1);  // below the column count
  EXPECT_EQ(UmaFixedDateColumns(V{}), 0);
  EXPECT_EQ(UmaFixedDateColumns(V{3, 4, 5, 6, 8, 9, 0}), 0);  // only the first six count
}

// The free width b is the grid width less the other columns, the 17 passed in, one pixel per
// column and 7 more. One comment column takes all of b, two take half each, and a share under 80
// leaves the defaults. For the 380-pixel grid b = 380 - 200 - 17 - 4 - 7 = 152, so each half is
// only 76.
TEST(UmaLayout, CommentColumnsFillTheFreeWidth) {
  // Two 100-pixel columns and comment columns of default 24 characters at
  // c = 8: 8 × 24 + 4 = 196 pixels.
  const int def = UmaPixelWidth(24, 8, 0);
  struct Case {
    V columns;
    int gridWidth;
    int visible;
    V widths;
  } cases[] = {
      // b = 1000 - 200 - 17 - 3 - 7 = 773.
      {{3, 41, 9}, 1000, 3, {100, 773, 100}},
      // Two: b = 1000 - 200 - 17 - 4 - 7 = 772, halves of 386.
      {{3, 41, 42, 9}, 1000, 4, {100, 386, 386, 100}},
      // Narrow: the half is 79 or less, both keep their defaults.
      {{3, 41, 42, 9}, 380, 4, {100, def, def, 100}},
      // One comment and b below 80.
      {{3, 41, 9}, 300, 3, {100, def, 100}},
      // Not every column in view: nothing.
      {{3, 41, 9}, 1000, 1, {100, def, 100}},
      // Three comment columns: nothing.
      {{3, 41, 42, 43}, 1000, 4, {100, def, def, def}},
  };
  for (const Case& c : cases) {
    // Widths start equal to the defaults, so a case that expects def passes whether the function
    // leaves the widths alone or resets them.
    std::vector<int> widths, defaults;
    for (const int item : c.columns) {
      const bool comment = item >= 41 && item <= 45;
      widths.push_back(comment ? def : 100);
      defaults.push_back(comment ? def : 100);
    }
    FitUmaCommentColumns(c.columns, widths, defaults, c.gridWidth, 17, c.visible, 0);
    EXPECT_EQ(widths, c.widths) << c.gridWidth << " " << c.columns.size();
  }
}

TEST(UmaLayout, CopiedColumnsAndHiddenItems) {
  // The reverse of reading a layout: each column becomes a shown group, and 101 is written "1A1".
  EXPECT_EQ(UmaLayoutOfColumns(V{0, 101, 3}), "1001A1103");
  std::string layout = "100101102101";
  // Hiding turns the group's leading '1' into '0' and leaves the group in its place. Only the
  // first shown group of the item changes: the second "101" at the end stays. An item that is not
  // in the layout returns false and leaves the string untouched.
  EXPECT_TRUE(HideUmaLayoutItem(layout, 1));
  EXPECT_EQ(layout, "100001102101");
  EXPECT_FALSE(HideUmaLayoutItem(layout, 55));
  EXPECT_EQ(layout, "100001102101");
  // The key is "003", the tab in three digits and the item in six. A stored entry appends the
  // width in six more digits.
  EXPECT_EQ(UmaColWidthKey(17, 122), "003017000122");
  // The lap column, item 33, takes 5 characters per unit of the second argument: 15 × 5 = 75. Both
  // 5 and 21 give 30 instead. The comment item 41 is 24 wide, and 141, past the last item, gives
  // 0.
  EXPECT_EQ(UmaDefaultWidthChars(33, 15), 75);
  EXPECT_EQ(UmaDefaultWidthChars(33, 5), 30);
  EXPECT_EQ(UmaDefaultWidthChars(33, 21), 30);
  EXPECT_EQ(UmaDefaultWidthChars(41, 15), 24);
  EXPECT_EQ(UmaDefaultWidthChars(141, 0), 0);
}

class FakeLayoutView : public UmaDataView {
 public:
  std::string FormName() const override { return "fmDUMA"; }
  void ShowWindow() override {}
  void CloseWindow() override {}
  void LayoutApplied() override { ++applied; }
  int applied = 0;
};

// The screen's layout state over the fixture horses.
class UmaLayoutScreenTest : public test::UmaDataSuite {
 protected:
  // The shared state outlives a single test, so flags, stored layouts and stored widths are reset
  // before each screen is built; otherwise one test's widths would shape the next one's columns.
  void SetUp() override {
    Shared().UmaData.WindowFlag = FlagString(kUmaDataFlagDefault);
    Shared().UmaData.DispFieldFlag = {};
    Shared().ColWidthList.items.clear();
    // The messenger belongs to the suite's environment and may already hold texts, so tests
    // compare against this count rather than against zero.
    said_ = Said().size();
  }
  static const std::vector<std::string>& Said() { return env_->messenger().texts(); }

  FakeLayoutView view_;
  size_t said_ = 0;
};

// Layouts are read when the screen is built and written back when it is destroyed. The inner block
// ends the screen's life so that the write can be checked after it.
TEST_F(UmaLayoutScreenTest, StoredLayoutsAreReadAndOnlyChangedOnesWrittenBack) {
  Shared().UmaData.DispFieldFlag[1] = "105106";
  {
    UmaDataScreen s(view_);
    EXPECT_EQ(s.UserItemLayout(0), UmaDefaultUserLayout(0));  // empty: the default
    EXPECT_EQ(s.UserItemLayout(1), "105106");
    s.tcUDChange(16);
    EXPECT_EQ(s.Columns(), (V{5, 6}));
    EXPECT_TRUE(s.GridLayout().setItemButton);
    // The command counts user tabs from 1 and UserLayoutChanged from 0, so copying to 4 changes
    // index 3. The source is the tab on display, here {5, 6}.
    EXPECT_TRUE(s.pmCopyItemOrderClick(4));
    EXPECT_TRUE(s.UserLayoutChanged(3));
    EXPECT_FALSE(s.UserLayoutChanged(1));
  }
  EXPECT_EQ(Shared().UmaData.DispFieldFlag[3], "105106");
  EXPECT_EQ(Shared().UmaData.DispFieldFlag[0], "");  // unchanged: not written
}

// Both groups begin with '0', so the tab has no columns. Every command must then refuse quietly:
// column 0 reads as item 255, which is no item, and a resize has no widths to fit.
TEST_F(UmaLayoutScreenTest, HiddenOnlyLayoutLeavesAUsableGrid) {
  Shared().UmaData.DispFieldFlag[2] = "000001002";
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  s.tcUDChange(17);
  EXPECT_TRUE(s.Columns().empty());
  EXPECT_TRUE(s.GridLayout().widths.empty());
  EXPECT_EQ(s.GridLayout().fixedColumns, 0);
  EXPECT_EQ(s.ColumnItem(0), 255);
  EXPECT_EQ(s.ColumnItem(-1), -1);
  EXPECT_FALSE(s.pmUnvisibleThisClick(0));
  EXPECT_FALSE(s.pmCopyItemOrderClick(1));  // nothing to copy
  EXPECT_FALSE(s.pmSetFixedColClick(0));
  s.plUDSResize(800, 17, 0);
  EXPECT_EQ(Said().size(), said_);
}

TEST_F(UmaLayoutScreenTest, FixedDateColumnsFollowTheSwitch) {
  UmaDataScreen s(view_);
  s.SetFlag(uma_flag::kFixDateColumn, true);
  s.tcUDChange(8);
  EXPECT_EQ(s.GridLayout().fixedColumns, 4);
  s.tcUDChange(2);
  EXPECT_EQ(s.GridLayout().fixedColumns, 3);
  s.SetFlag(uma_flag::kFixDateColumn, false);
  // No tab change comes between: SetFlag itself lays the grid out again.
  EXPECT_EQ(s.GridLayout().fixedColumns, 0);
  s.SetFlag(uma_flag::kVLines, true);
  EXPECT_TRUE(s.GridLayout().vLines);
  EXPECT_FALSE(s.GridLayout().setItemButton);
  EXPECT_EQ(s.GridLayout().rowHeight, Vlm().GridFontSize(0) * 2 + 2);
}

TEST_F(UmaLayoutScreenTest, TheLapColumnGrowsWithTheLongestCentralFlatRun) {
  UmaDataScreen s(view_);
  ASSERT_TRUE(s.OpenUma(test::kHorseA, root_));
  Vlm().LoadUmaRuns(s.Horse());
  OS_UD* central = nullptr;
  // There is no break, so the last matching run is kept. It must be a read run, not a jump race,
  // with course code "05".
  for (OS_UD& r : s.Horse().OURuns) {
    if (IsUmaReadRun(r) && (r.OSCourseFlags & kCourseJump) == 0 && r.OSJyoCD.str() == "05") central = &r;
  }
  ASSERT_NE(central, nullptr);
  // Set before the tab change, because the width is worked out when the layout is applied. The
  // expected 75 characters are what UmaDefaultWidthChars(33, 15) gives, in place of the usual 30.
  central->OSKyori = 3000;
  s.tcUDChange(3);
  const int c = Vlm().GridFontSize(0);
  const auto& cols = s.Columns();
  const size_t lap = static_cast<size_t>(std::ranges::find(cols, 33) - cols.begin());
  ASSERT_LT(lap, cols.size());
  EXPECT_EQ(s.GridLayout().widths[lap], c * 75 + Shared().MainWindow.CellSize + 4);
}

TEST_F(UmaLayoutScreenTest, WidthsAreKeptPerTabAndResetForgetsOnlyItsTab) {
  const int c = Vlm().GridFontSize(0);
  // ★３ with item 122 ("タイムS") added.
  Shared().UmaData.DispFieldFlag[2] = std::string(UmaDefaultUserLayout(2)) + "1C2";
  UmaDataScreen s(view_);
  s.tcUDChange(17);
  const auto& cols = s.Columns();
  const size_t at = static_cast<size_t>(std::ranges::find(cols, 122) - cols.begin());
  ASSERT_LT(at, cols.size());
  std::vector<int> widths = s.GridLayout().widths;
  widths[at] = 95;
  // A non-adjustable item dragged is not kept.
  widths[0] += 30;
  s.SaveColWidths(widths);
  // Key "003017000122" followed by width "000095". Column 0 was widened too but leaves no entry.
  EXPECT_EQ(Shared().ColWidthList.items, (std::vector<std::string>{"003017000122000095"}));
  // Dragged back to its default: the entry goes.
  widths[at] = s.DefaultColumnWidth(122);
  s.SaveColWidths(widths);
  EXPECT_TRUE(Shared().ColWidthList.items.empty());
  EXPECT_EQ(s.DefaultColumnWidth(122), c * 7 + Shared().MainWindow.CellSize + 4);

  // Stored widths: below 8 dropped, above the client width capped.
  Shared().ColWidthList.items = {"003017000122000007", "003018000017099999", "003016000017000050",
                                 "007017000122000070"};
  s.tcUDChange(17);
  EXPECT_EQ(s.GridLayout().widths[at], s.DefaultColumnWidth(122));
  s.tcUDChange(15);  // ★１ shows item 17
  const size_t at17 = static_cast<size_t>(std::ranges::find(s.Columns(), 17) - s.Columns().begin());
  ASSERT_LT(at17, s.Columns().size());
  Shared().ColWidthList.items.push_back("003015000017099999");
  Vlm().headlessWindow().frame.clientWidth = 1230;  // children up to 1200 pixels
  // The entry was added after tab 15 was laid out, so the layout has to be applied again to pick
  // it up. The cap is the client width less 30: 1230 - 30 = 1200.
  s.ApplyLayout();
  EXPECT_EQ(s.GridLayout().widths[at17], 1200);
  // The headless window is shared, so its width is put back for later tests.
  Vlm().headlessWindow().frame.clientWidth = 0;

  // Reset of ★３: its default, and the widths of tab 17 only.
  Shared().ColWidthList.items = {"003017000122000095", "003018000017000050", "003016000017000050"};
  s.tcUDChange(17);
  EXPECT_TRUE(s.pmUnvisibleThisClick(0));
  EXPECT_NE(s.UserItemLayout(2), UmaDefaultUserLayout(2));
  EXPECT_TRUE(s.pmResetItemOrderClick());
  EXPECT_FALSE(Has(s.Columns(), 122));
  EXPECT_EQ(s.UserItemLayout(2), UmaDefaultUserLayout(2));
  // Only the entry whose key names tab 17 is gone; the entries of tabs 18 and 16 remain in their
  // order.
  EXPECT_EQ(Shared().ColWidthList.items,
            (std::vector<std::string>{"003018000017000050", "003016000017000050"}));
}

// On a fixed tab the three layout commands return false, and the item dialog is not even opened.
// Copying is different: a fixed tab may be its source, but the target is a user layout.
TEST_F(UmaLayoutScreenTest, CommandsOfUserTabsOnly) {
  test::FakeItemDialogs dialogs;
  UmaDataScreen s(view_);
  s.tcUDChange(0);
  EXPECT_FALSE(s.spbSetDispItemClick());
  EXPECT_FALSE(s.pmUnvisibleThisClick(3));
  EXPECT_FALSE(s.pmResetItemOrderClick());
  EXPECT_EQ(dialogs.calls, 0);

  // Copy tab 0 with marks hidden by the switch into ★２: the list shown.
  s.SetFlag(uma_flag::kNoMarks, true);
  ASSERT_TRUE(s.pmCopyItemOrderClick(2));
  // The copy takes the columns as filtered, so the eight mark items are absent from the stored
  // string itself: 36 - 8 = 28 groups. Showing marks again would not bring them back to ★２.
  EXPECT_EQ(s.UserItemLayout(1), UmaLayoutOfColumns(s.Columns()));
  EXPECT_EQ(UmaLayoutItems(s.UserItemLayout(1)),
            (V{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20, 21, 23, 55, 24, 25, 26, 27, 97, 99}));
  EXPECT_EQ(s.Tab(), 0);  // the display stays

  // The item selection on ★１: master list, the tab's default, names to 140.
  dialogs.onSelect = [](ItemSelectionDialogRequest& r) {
    r.chosen = {ItemLine{3, "", true, false}, ItemLine{0, "", true, false}};
    return true;
  };
  // Also switches the display to the tab being edited, from tab 0 to 15. The fake dialog returns
  // items 3 and 0, and that order becomes the column order.
  ASSERT_TRUE(s.mmSetUserDispItemClick(1));
  EXPECT_EQ(s.Tab(), 15);
  EXPECT_EQ(dialogs.lastSelect.defaultString, UmaDefaultUserLayout(0));
  EXPECT_EQ(s.Columns(), (V{3, 0}));
  EXPECT_TRUE(s.UserLayoutChanged(0));
  // Hide the column clicked.
  EXPECT_TRUE(s.pmUnvisibleThisClick(1));
  // Column 1 is item 0, so its group turns from "100" to "000" and stays in the string, while the
  // grid drops the column.
  EXPECT_EQ(s.UserItemLayout(0), "103000");
  EXPECT_EQ(s.Columns(), (V{3}));
}

// The answer is checked against the 8 columns in view, not the 36 of the tab. The cases run on one
// screen and build on each other: a refused answer must leave the earlier count, so 15 and -1
// still show the 7 set before them.
TEST_F(UmaLayoutScreenTest, TemporaryFixedColumnsAreCheckedAgainstTheColumnsInView) {
  test::FakeCommonDialogs dialogs;
  UmaDataScreen s(view_);
  s.tcUDChange(0);  // 36 columns
  struct Case {
    const char* answer;
    bool changed;
    int fixed;
    const char* said;
  } cases[] = {
      {"3", true, 3, nullptr},      {"0", true, 0, nullptr},    {"", false, 0, nullptr},
      {"abc", false, 0, nullptr},   {"10", false, 0, "項目数 [10] の指定は無効です"},
      {"7", true, 7, nullptr},      {"15", false, 7, "項目数 [15] の指定は無効です"},
      {"-1", false, 7, "項目数 [-1] の指定は無効です"},
  };
  for (const Case& c : cases) {
    // Returning true means the dialog was confirmed, so the empty answer tests confirmed blank
    // text and not a cancel. Blank or non-numeric text is refused without a message, a number out
    // of range with one.
    dialogs.onText = [&c](std::string* text) {
      *text = c.answer;
      return true;
    };
    const size_t before = Said().size();
    EXPECT_EQ(s.pmSetFixedColClick(8), c.changed) << c.answer;
    EXPECT_EQ(s.GridLayout().fixedColumns, c.fixed) << c.answer;
    if (c.said != nullptr) {
      ASSERT_EQ(Said().size(), before + 1) << c.answer;
      // The messenger holds Shift-JIS text while the table is written in UTF-8, so the expected
      // text is converted before comparing.
      EXPECT_EQ(Said().back(), detail::SjisFromU8(reinterpret_cast<const char8_t*>(c.said)));
    } else {
      EXPECT_EQ(Said().size(), before) << c.answer;
    }
  }
  // The next layout forgets it.
  s.ApplyLayout();
  EXPECT_EQ(s.GridLayout().fixedColumns, 0);
}

}  // namespace
}  // namespace zelq
