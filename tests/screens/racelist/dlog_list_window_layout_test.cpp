// The race list window's layout rules: the summary grid's columns, the
// dividers' limits and the name items that drag out.
#include <gtest/gtest.h>

#include <vector>

#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_list_window_layout.h"
#include "screens/racelist/output/dlog_sum_group_captions.h"

namespace zelq {
namespace {

TEST(LayoutSumGridTest, WidthsFixedColumnAndSortState) {
  HorseGroup horses;
  struct Case {
    int kind;
    const HorseGroup* group;
    int dispUdItem;
    std::vector<int> items;
    int gridLine;
    std::vector<int> widths;
    bool sorted;
  };
  // chars x 8 + grid line + 4; "順位" 4, the name by kind, the counts
  // (4 columns of 3 digits: 4 + 3 + 12) + 1, "勝率" 6, "賞金合計" 10.
  const Case cases[] = {
      {1, nullptr, 0, {0, 1, 2, 3}, 0, {36, 68, 164, 52}, true},      // 騎手: name 8
      {3, nullptr, 1, {1, 8}, 1, {173, 85}, true},                     // 馬 without horse data: 21
      {3, &horses, 0, {1}, 1, {173}, true},                            // no display item: 21
      {3, &horses, 2, {1}, 1, {333}, true},                            // 21 + 20
      {4, nullptr, 0, {1, 35}, 0, {68, 164}, false},                   // 4: no sort state
      {155, nullptr, 0, {1}, 0, {84}, true},                           // 155: 10
  };
  for (const Case& c : cases) {
    SumCaptionContext caption;
    caption.kind = c.kind;
    caption.horseGroup = c.group;
    caption.dispUdItem = c.dispUdItem;
    const SumGridLayout l = LayoutSumGrid(c.items, caption, 4, 3, 8, c.gridLine);
    EXPECT_EQ(l.widths, c.widths) << c.kind;
    EXPECT_EQ(l.sortLabel, c.sorted) << c.kind;
    EXPECT_EQ(l.fixedColumns, c.sorted ? 1 : 0) << c.kind;
  }
  // No columns: nothing to fix.
  SumCaptionContext jockeys;
  jockeys.kind = 1;
  EXPECT_EQ(LayoutSumGrid({}, jockeys, 4, 3, 8, 0).fixedColumns, 0);
}

TEST(LayoutSumGridTest, ScrollBarOnlyWhereTheColumnsReachThePanel) {
  // 100 + 60 + 2 grid lines + 8 = 170.
  EXPECT_FALSE(SumGridNeedsHScroll({100, 60}, 1, 171));
  EXPECT_TRUE(SumGridNeedsHScroll({100, 60}, 1, 170));
  EXPECT_FALSE(SumGridNeedsHScroll({}, 0, 9));
}

TEST(ListDividersTest, LeftAndPreviousRunPanelsKeepTheMainGrid) {
  struct Case {
    bool zenSide;  // Panel7 instead of Panel4
    int wanted, full;
    ListPanelWidths now;
    int total;
    bool otherVisible;
    ListPanelWidths want;
  };
  const Case cases[] = {
      {false, 300, 250, {100, 200}, 600, true, {250, 200}},  // at most the grid's width
      {false, 300, 400, {100, 250}, 600, true, {300, 200}},  // the previous runs give way
      {false, 500, 600, {100, 100}, 600, true, {460, 40}},   // down to 40, then the left gives way
      {false, 10, 600, {100, 100}, 600, true, {40, 100}},    // at least 40
      {false, 550, 600, {100, 0}, 600, false, {550, 0}},     // no previous runs shown
      {true, 300, 250, {200, 100}, 600, true, {200, 250}},
      {true, 500, 600, {100, 100}, 600, true, {40, 460}},
      {true, 5, 600, {100, 100}, 600, true, {100, 40}},
  };
  for (const Case& c : cases) {
    const ListPanelWidths got = c.zenSide ? DragZenDivider(c.wanted, c.full, c.now, c.total, c.otherVisible)
                                          : DragLeftDivider(c.wanted, c.full, c.now, c.total, c.otherVisible);
    EXPECT_EQ(got.left, c.want.left) << c.zenSide << " " << c.wanted;
    EXPECT_EQ(got.zen, c.want.zen) << c.zenSide << " " << c.wanted;
  }
}

TEST(ListDividersTest, TotalsPanelLimits) {
  EXPECT_EQ(DragTotalsDivider(500, 300), 280);
  EXPECT_EQ(DragTotalsDivider(100, 300), 100);
  EXPECT_EQ(DragTotalsDivider(3, 300), 8);
  EXPECT_EQ(DragTotalsRightDivider(300, 150), 158);
  EXPECT_EQ(DragTotalsRightDivider(120, 150), 120);
  EXPECT_EQ(DragTotalsRightDivider(2, 150), 8);
}

TEST(ListNameDragTest, OnlyTheNameItems) {
  for (int item : {5, 8, 19, 40, 57, 58, 59, 60, 66, 67, 68, 69, 138, 151}) EXPECT_TRUE(IsListNameDragItem(item)) << item;
  for (int item : {0, 6, 97, 70, 139, 152, 215, -1, 253}) EXPECT_FALSE(IsListNameDragItem(item)) << item;
}

}  // namespace
}  // namespace zelq
