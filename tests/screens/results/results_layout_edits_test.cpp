// Edits of a user tab's layout from the grid's pop-up menu: hiding an item,
// the default layout with its widths gone, and the temporary fixed count.
#include "screens/results/results_layout_edits.h"

#include <gtest/gtest.h>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/results/results_tabs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using test::VlmTest;

TEST(ResultLayoutEdits, HidingAnItemHidesItsFirstShownEntryOnly) {
  std::string layout = LayoutOfItems({0, 4, 23, 4});
  ASSERT_TRUE(HideLayoutItem(layout, 4));
  EXPECT_EQ(layout, "100004123104");
  EXPECT_EQ(UserLayoutItems(layout), (std::vector<int>{0, 23, 4}));
  // The second entry next, then none is left.
  ASSERT_TRUE(HideLayoutItem(layout, 4));
  EXPECT_EQ(UserLayoutItems(layout), (std::vector<int>{0, 23}));
  EXPECT_FALSE(HideLayoutItem(layout, 4));
  EXPECT_FALSE(HideLayoutItem(layout, 219));
  std::string cut = "1A4";  // "A4" is item 104
  EXPECT_TRUE(HideLayoutItem(cut, 104));
  EXPECT_EQ(cut, "0A4");
}

TEST_F(VlmTest, ResettingAUserLayoutDropsItsKeptWidths) {
  Shared().ColWidthList.items = {"002014000023000120", "002015000023000130"};
  EXPECT_EQ(ResetUserLayout(14), DefaultUserLayout(2));
  EXPECT_EQ(Shared().ColWidthList.items, (std::vector<std::string>{"002015000023000130"}));
}

TEST(ResultLayoutEdits, FixedColumnAnswers) {
  struct Case {
    const char* answer;
    bool done;
    int count;
    bool refused;
  } cases[] = {
      {" 2 ", true, 2, false}, {"0", true, 0, false}, {"", false, 0, false},    {"x", false, 0, false},
      {"2a", false, 0, false}, {"-1", true, -1, true}, {"10", true, 10, true},  // beyond the columns
      {"6", true, 6, true},                                                      // beyond visible + fixed - 1
  };
  for (const Case& c : cases) {
    const auto a = ParseFixedColumnAnswer(c.answer, 10, 5, 1);
    ASSERT_EQ(a.has_value(), c.done) << c.answer;
    if (!a) continue;
    EXPECT_EQ(a->count, c.count) << c.answer;
    EXPECT_EQ(!a->error.empty(), c.refused) << c.answer;
  }
  EXPECT_EQ(ParseFixedColumnAnswer("10", 10, 5, 1)->error, SJ(u8"項目数 [10] の指定は無効です"));
}

}  // namespace
}  // namespace zelq
