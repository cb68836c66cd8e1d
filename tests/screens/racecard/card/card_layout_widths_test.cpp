// Kept column widths of the race card and the automatic widths of wide text
// columns.
#include <gtest/gtest.h>

#include <vector>

#include "app/tvlm.h"
#include "foundation/column_widths.h"
#include "screens/racecard/card/card_layout_widths.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using CardWidthsTest = test::VlmTest;

TEST_F(CardWidthsTest, OnlyKeptItemsThatDifferFromTheirDefaultAreStored) {
  // 13 owner (kept), 3 name (not kept), past-run item 11 in run 2 (kept as
  // 1011), past-run item 10 (not kept).
  SaveCardColumnWidths(23, {{13, 150, 112}, {3, 200, 100}, {2011, 60, 40}, {1010, 90, 30}}, {},
                       false, false);
  EXPECT_EQ(Shared().ColWidthList.items,
            (std::vector<std::string>{"001023000013000150", "001023001011000060"}));
  EXPECT_EQ(StoredCardColumnWidth(23, 13, 1000), 150);
  EXPECT_EQ(StoredCardColumnWidth(23, 5011, 1000), 60);  // every run shares the width
  EXPECT_EQ(StoredCardColumnWidth(23, 3, 1000), 0);
  // A release in the left grid without kept items changes nothing.
  SaveCardColumnWidths(23, {{3, 10, 100}}, {}, false, false);
  EXPECT_EQ(Shared().ColWidthList.items.size(), 2u);
  // With kept items it replaces the tab's widths: back to the default
  // forgets the owner's width.
  SaveCardColumnWidths(23, {{13, 112, 112}, {2011, 60, 40}}, {}, false, false);
  EXPECT_EQ(Shared().ColWidthList.items, (std::vector<std::string>{"001023001011000060"}));
}

TEST_F(CardWidthsTest, ResizingTheRightGridKeepsTheLeftGridsStoredWidths) {
  const std::vector<WidthColumn> left = {{13, 150, 112}, {14, 140, 112}};
  std::vector<WidthColumn> right = {{2011, 60, 40}, {22, 50, 50}};
  SaveCardColumnWidths(18, left, right, false, true);
  ASSERT_EQ(Shared().ColWidthList.items.size(), 3u);
  right[0].width = 70;
  SaveCardColumnWidths(18, left, right, true, true);
  EXPECT_EQ(StoredCardColumnWidth(18, 13, 1000), 150);
  EXPECT_EQ(StoredCardColumnWidth(18, 14, 1000), 140);
  EXPECT_EQ(StoredCardColumnWidth(18, 1011, 1000), 70);
  // A right-grid column back at its default loses only its own width.
  right[0].width = 40;
  SaveCardColumnWidths(18, left, right, true, true);
  EXPECT_EQ(StoredCardColumnWidth(18, 1011, 1000), 0);
  EXPECT_EQ(StoredCardColumnWidth(18, 13, 1000), 150);
  // Another tab's widths are never touched.
  SetColWidth("001019000013000099");
  SaveCardColumnWidths(18, {{13, 112, 112}}, {}, false, false);
  EXPECT_EQ(StoredCardColumnWidth(19, 13, 1000), 99);
}

TEST_F(CardWidthsTest, WideTextColumnsShareTheFreeWidth) {
  struct Case {
    const char* what;
    std::vector<WidthColumn> columns;
    AutoWidthFrame frame;
    std::vector<int> widths;  // expected, in column order
  } cases[] = {
      // free = 600 - 100 - 16 - 2 - 7 = 475
      {"one wide column", {{3, 100, 100}, {37, 50, 200}}, {600, 16, true, 7}, {100, 475}},
      // free = 600 - 100 - 16 - 3 - 7 = 474, half each
      {"two wide columns", {{3, 100, 100}, {37, 50, 200}, {76, 50, 150}}, {600, 16, true, 7},
       {100, 237, 237}},
      {"below 80 takes the default", {{3, 500, 100}, {65, 50, 120}}, {600, 16, true, 7},
       {500, 120}},
      {"three wide columns: unchanged",
       {{37, 10, 10}, {38, 10, 10}, {39, 10, 10}},
       {600, 16, true, 7},
       {10, 10, 10}},
      // basic data: free = 800 - 300 - 16 - 3 - 7 = 474, min(240, 237)
      {"owner and breeder", {{3, 300, 100}, {13, 10, 112}, {14, 10, 112}}, {800, 16, true, 0},
       {300, 237, 237}},
      {"owner and breeder capped", {{3, 300, 100}, {13, 10, 112}, {14, 10, 112}},
       {1800, 16, false, 0}, {300, 240, 240}},
      {"owner alone", {{3, 300, 100}, {13, 10, 112}}, {800, 16, true, 0}, {300, 10}},
      // pedigree: free = 500 - 100 - 16 - 5 - 7 = 372, div 4 = 93
      {"four pedigree names",
       {{3, 100, 100}, {17, 1, 60}, {18, 1, 60}, {19, 1, 60}, {20, 1, 60}},
       {500, 16, true, 3},
       {100, 93, 93, 93, 93}},
      {"narrow pedigree takes the default",
       {{3, 400, 100}, {17, 1, 60}, {18, 1, 60}, {19, 1, 60}, {20, 1, 60}},
       {500, 16, true, 3},
       {400, 60, 60, 60, 60}},
      {"pedigree names on another kind", {{17, 1, 60}, {18, 1, 60}, {19, 1, 60}, {20, 1, 60}},
       {500, 16, true, 18}, {1, 1, 1, 1}},
  };
  for (Case& c : cases) {
    AutoWidenTextColumns(c.columns, c.frame);
    std::vector<int> got;
    for (const WidthColumn& col : c.columns) got.push_back(col.width);
    EXPECT_EQ(got, c.widths) << c.what;
  }
}

}  // namespace
}  // namespace zelq
