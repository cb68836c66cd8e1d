// Edits of a user tab's layout from the window's menus: the item-layout
// dialog, copying the shown columns, hiding an item, the default layout
// with its widths gone, and the temporary fixed count.
#include "screens/results/race/results_layout_edits.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/item_strings.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_tabs.h"
#include "support/fake_common_dialogs.h"
#include "support/fake_item_dialogs.h"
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

TEST(ResultLayoutEdits, TheLayoutDialogOffersTheTabsItemsAndTheCatalogue) {
  test::FakeItemDialogs dialogs;
  // An empty layout is the tab's default; a cancelled dialog keeps it empty.
  std::string layout;
  EXPECT_FALSE(EditUserLayout(3, layout));
  EXPECT_EQ(layout, "");
  const ItemSelectionDialogRequest& r = dialogs.lastSelect;
  ASSERT_EQ(r.chosen.size(), UserLayoutItems(DefaultUserLayout(3)).size());
  EXPECT_EQ(r.chosen[0].item, 0);
  EXPECT_TRUE(r.chosen[0].ticked);
  EXPECT_FALSE(r.chosen[0].fixed);  // no locked leading items
  EXPECT_EQ(r.defaultString, DefaultUserLayout(3));
  // Every item of the catalogue, in the dialog order, by its dialog name.
  ASSERT_EQ(r.master.size(), ResultDialogOrder().size());
  EXPECT_EQ(r.master[2].item, 202);
  EXPECT_EQ(r.master.back().item, 189);
  EXPECT_EQ(r.master.back().text, ResultItemName(189));
  EXPECT_EQ(r.names.size(), static_cast<size_t>(kResultItemCount));

  // Confirmed: the lines as the user left them, hidden ones kept with "0";
  // entries outside the catalogue are gone.
  layout = "104" + std::string("0A4") + "1M5";  // item 225 does not exist
  dialogs.onSelect = [](ItemSelectionDialogRequest& q) {
    EXPECT_EQ(q.chosen.size(), 2u);
    std::swap(q.chosen[0], q.chosen[1]);
    q.chosen.push_back({219, "", true, false});
    return true;
  };
  ASSERT_TRUE(EditUserLayout(1, layout));
  EXPECT_EQ(layout, "0A4104" + std::string("1L9"));
  EXPECT_EQ(UserLayoutItems(layout), (std::vector<int>{4, 219}));
  EXPECT_FALSE(EditUserLayout(9, layout));  // no such user tab
}

TEST(ResultLayoutEdits, CopyingWritesTheShownColumnsOnly) {
  ColumnMapInputs in;
  in.tab = 0;
  in.source = ResultTabItems(0);
  in.noHorseMarks = true;     // the marks hidden on fixed tabs
  in.suppressInvalid = true;  // no added time, PCI or standard time
  const ColumnMap map = BuildColumnItems(in);
  std::string layout = "keep";
  ASSERT_TRUE(CopyColumnsToLayout(map, layout));
  EXPECT_EQ(UserLayoutItems(layout), map.items);
  EXPECT_EQ(layout.substr(0, 9), "100101102");
  const std::vector<int> copied = UserLayoutItems(layout);
  EXPECT_EQ(std::count(copied.begin(), copied.end(), 3), 0);   // mark 1
  EXPECT_EQ(std::count(copied.begin(), copied.end(), 51), 0);  // added time
  // A grid without columns writes nothing.
  layout = "keep";
  EXPECT_FALSE(CopyColumnsToLayout(ColumnMap{}, layout));
  EXPECT_EQ(layout, "keep");
}

TEST_F(VlmTest, FixedColumnsAreAskedAndARefusalIsSaid) {
  test::FakeCommonDialogs dialogs;
  std::string offered;
  std::string answer = "3";
  dialogs.onText = [&](std::string* text) {
    offered = *text;
    *text = answer;
    return true;
  };
  EXPECT_EQ(AskFixedColumns(10, 6, 1), std::optional<int>(3));
  EXPECT_EQ(offered, "1");
  EXPECT_EQ(dialogs.captions.back(), SJ(u8"一時的固定項目数の指定"));
  EXPECT_EQ(dialogs.prompts.back(), SJ(u8"一時的に左端に固定する項目数を指定して下さい(非スクロールエリア)"));
  answer = "9";
  EXPECT_EQ(AskFixedColumns(10, 6, 1), std::nullopt);
  ASSERT_FALSE(env_.messenger().texts().empty());
  EXPECT_EQ(env_.messenger().texts().back(), SJ(u8"項目数 [9] の指定は無効です"));
  answer = "";
  EXPECT_EQ(AskFixedColumns(10, 6, 1), std::nullopt);
  // One column: nothing is asked.
  const size_t asked = dialogs.captions.size();
  EXPECT_EQ(AskFixedColumns(1, 1, 0), std::nullopt);
  EXPECT_EQ(dialogs.captions.size(), asked);
  // Cancelled.
  dialogs.onText = nullptr;
  EXPECT_EQ(AskFixedColumns(10, 6, 1), std::nullopt);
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
