// The results grid's stored column widths: the key of a tab and item, the
// items that keep a width, the widths of 7 or less read as none, and saving
// one tab's widths without touching the other tabs or screens.
#include "screens/results/race/results_widths.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/shared_state.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

std::vector<std::string>& WidthList() { return Shared().ColWidthList.items; }

TEST_F(VlmTest, ResultWidthsAreKeyedByTabAndItem) {
  EXPECT_EQ(ResultWidthKey(4, 23), "002004000023");
  EXPECT_EQ(ResultWidthKey(20, 217), "002020000217");
  EXPECT_EQ(ResultDefaultWidth(4, 8, 2), 19 * 8 + 2 + 4);
  WidthList() = {"002013000023000120", "002013000037000300", "002013000042000007",
                 "002013000043000008", "002004000023000200", "002013000050005000"};
  struct Case {
    int tab, item, limit, width;
  } cases[] = {
      {13, 23, 1200, 120},
      {4, 23, 1200, 200},    // the same item on another tab
      {13, 37, 1200, 0},     // a stretch column keeps no width
      {13, 42, 1200, 0},     // 7 or less: ignored
      {13, 43, 1200, 8},
      {13, 50, 1200, 1200},  // capped at the window's limit
      {13, 53, 1200, 0},     // none stored
  };
  for (const Case& c : cases) EXPECT_EQ(StoredResultWidth(c.tab, c.item, c.limit), c.width) << c.item;
}

TEST_F(VlmTest, SavingResultWidthsReplacesOnlyThatTabsChangedWidths) {
  WidthList() = {"002013000023000120", "002013000042000090", "002014000023000150", "008000000007000100"};
  SaveResultWidths(13, {{0, 40, 24}, {23, 60, 60}, {42, 95, 90}, {4, 200, 156}});
  // Item 23 is back at its default and item 4 keeps no width: only 42 stays.
  EXPECT_EQ(WidthList(),
            (std::vector<std::string>{"002014000023000150", "008000000007000100", "002013000042000095"}));
  SaveResultWidths(14, {});
  EXPECT_EQ(WidthList(), (std::vector<std::string>{"008000000007000100", "002013000042000095"}));
}

}  // namespace
}  // namespace zelq
