/*
 * Checks the item strings and the dialogs that edit them. A string is a row of three-character
 * entries, a state followed by an item number, and the order of the entries is the order of the
 * items. The edit functions turn it into lines, pass these to a dialog and write the confirmed
 * lines back into the same string. FakeItemDialogs stands in for the dialog: its callback changes
 * the lines, and it keeps the request as it was offered.
 */
#include "foundation/item_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "foundation/item_set_dialogs.h"
#include "foundation/item_strings.h"
#include "foundation/sjis_literal.h"
#include "support/fake_item_dialogs.h"

namespace zelq {
namespace {

using test::FakeItemDialogs;

const std::vector<std::string> kNames = {" zero ", "one", "two", "three"};

TEST(ItemStrings, ReadAndWrite) {
  EXPECT_EQ(ParseItemString("116117"), (std::vector<ItemEntry>{{'1', 16}, {'1', 17}}));
  // From 100 on a letter stands for the tens: A is 10 and B is 11, so B5 is 115. The incomplete
  // entry "11" at the end is dropped.
  EXPECT_EQ(ParseItemString("0A0" "2B5" "11"), (std::vector<ItemEntry>{{'0', 100}, {'2', 115}}));
  EXPECT_EQ(ItemStringOf({{'0', 100}, {'1', 7}, {'2', 999}}), "0A0107" "2" + SJ(u8"ﾖ") + "9");
  EXPECT_EQ(ItemsOn("116017118", 9), (std::vector<int>{16, 18}));
  // The second argument limits how many items are returned, so 18 is left out.
  EXPECT_EQ(ItemsOn("116117118", 2), (std::vector<int>{16, 17}));
  EXPECT_EQ(ItemsOn("216", 9), std::vector<int>{});  // only "1" counts
}

// No FakeItemDialogs object exists in this test, so both calls behave like a cancel and the string
// stays as it was.
TEST(ItemSettings, NothingInstalledCancels) {
  std::string s = "101";
  EXPECT_FALSE(EditItemSettingsDef(s, kNames, 0));
  EXPECT_FALSE(SelectItemSet(s, std::vector<int>{0, 1}, 1, 0, "", "", 3, kNames));
  EXPECT_EQ(s, "101");
}

TEST(ItemSettings, EditKeepsFixedLinesTickedAndTakesTheNewOrder) {
  FakeItemDialogs fake;
  fake.onEdit = [](ItemSettingsDialogRequest& r) {
    std::reverse(r.lines.begin(), r.lines.end());
    r.lines[0].ticked = true;   // item 3, off before
    r.lines[3].ticked = false;  // item 0 is fixed: stays on
    return true;
  };
  // The first two entries are fixed by the count passed below. After the callback the order is 3,
  // 2, 1, 0: item 3 was ticked, item 2 stays off, and items 1 and 0 are on because they are fixed,
  // which gives 103 002 101 100.
  std::string s = "000101002003";
  ASSERT_TRUE(EditItemSettings(s, kNames, "guide", 2));
  const ItemSettingsDialogRequest& r = fake.lastEdit;  // as offered
  EXPECT_EQ(r.guide, "guide");
  ASSERT_EQ(r.lines.size(), 4u);
  // Fixed lines are ticked and locked whatever their state; names trimmed.
  EXPECT_EQ(r.lines[0], (ItemLine{0, "zero", true, true}));
  EXPECT_EQ(r.lines[1], (ItemLine{1, "one", true, true}));
  EXPECT_EQ(r.lines[2], (ItemLine{2, "two", false, false}));
  EXPECT_EQ(r.lines[3], (ItemLine{3, "three", false, false}));
  EXPECT_EQ(s, "103002101100");
}

TEST(ItemSettings, EmptyStringOrCancelLeavesTheStringAlone) {
  FakeItemDialogs fake;
  std::string empty;
  EXPECT_FALSE(EditItemSettings(empty, kNames, "", 0));
  // With an empty string there is nothing to edit, so the dialog is not opened at all.
  EXPECT_EQ(fake.calls, 0);
  fake.onEdit = [](ItemSettingsDialogRequest& r) {
    // The lines are emptied before the cancel to show that changes made in a cancelled dialog are
    // thrown away.
    r.lines.clear();
    return false;
  };
  std::string s = "101";
  EXPECT_FALSE(EditItemSettingsDef(s, kNames, 0));
  EXPECT_EQ(fake.calls, 1);
  EXPECT_EQ(s, "101");
}

TEST(ItemSettings, ItemsFrom100AreKept) {
  FakeItemDialogs fake;
  fake.onEdit = [](ItemSettingsDialogRequest&) { return true; };
  std::string s = "1A0" "0B5";
  ASSERT_TRUE(EditItemSettingsDef(s, kNames, 0));
  EXPECT_EQ(fake.lastEdit.lines[0].item, 100);
  EXPECT_EQ(fake.lastEdit.lines[0].text, "");  // beyond the names
  // A missing name affects the text only; the item number and its state are written back
  // unchanged.
  EXPECT_EQ(s, "1A00B5");
}

TEST(ItemSettings, SelectListLines) {
  FakeItemDialogs fake;
  fake.onEdit = [](ItemSettingsDialogRequest& r) {
    std::swap(r.lines[0], r.lines[2]);
    r.lines[1].ticked = false;
    return true;
  };
  std::vector<std::string> list = {"a", "b", "c"};
  ASSERT_TRUE(SelectListLines(list, "g"));
  EXPECT_EQ(fake.lastEdit.caption, SJ(u8"馬印の確認"));
  ASSERT_EQ(fake.lastEdit.lines.size(), 3u);
  for (const ItemLine& l : fake.lastEdit.lines) EXPECT_TRUE(l.ticked);
  EXPECT_EQ(fake.lastEdit.guide, "g");
  // The swap gives c, b, a and the middle line is no longer ticked, so b is removed from the list.
  EXPECT_EQ(list, (std::vector<std::string>{"c", "a"}));
  std::vector<std::string> none;
  EXPECT_FALSE(SelectListLines(none, ""));
  // The count is still 1, so the empty list did not open a dialog.
  EXPECT_EQ(fake.calls, 1);
}

TEST(ItemSettings, SelectDropsUnknownItemsButCountsThemForFixed) {
  FakeItemDialogs fake;
  fake.onSelect = [](ItemSelectionDialogRequest& r) {
    r.chosen.push_back(r.master[0]);  // item 3 added from the master list
    r.chosen.back().ticked = true;
    return true;
  };
  const std::vector<int> master = {3, 2, 1, 0};
  // Item 50 lies above the highest item, 3, and is dropped, but it still uses up one of the two
  // fixed places. Only item 1 is therefore left fixed, and it is switched on although its state
  // was 0.
  std::string s = "150" "001" "002";
  ASSERT_TRUE(SelectItemSet(s, master, 2, 2, "T", "101", 3, kNames));
  const ItemSelectionDialogRequest& r = fake.lastSelect;
  EXPECT_EQ(r.caption, "T");
  EXPECT_EQ(r.defaultString, "101");
  EXPECT_FALSE(r.threeState);
  // The third argument is the last index used in the master order, not a count, so 2 offers three
  // lines.
  ASSERT_EQ(r.master.size(), 3u);  // masterOrder[0..2]
  EXPECT_EQ(r.master[0], (ItemLine{3, "three", false, false}));
  EXPECT_EQ(r.names.size(), 4u);
  EXPECT_EQ(r.names[0], "zero");
  ASSERT_EQ(r.chosen.size(), 2u);  // item 50 dropped
  EXPECT_EQ(r.chosen[0], (ItemLine{1, "one", true, true}));   // second entry: fixed
  EXPECT_EQ(r.chosen[1], (ItemLine{2, "two", false, false}));
  EXPECT_EQ(s, "101002103");
}

TEST(ItemSettings, ThreeStateSelection) {
  FakeItemDialogs fake;
  fake.onSelect = [](ItemSelectionDialogRequest& r) {
    // The line is still not ticked; being fixed is enough for it to be written with state 2.
    r.chosen[2].fixed = true;    // item 2 on and locked
    r.chosen[0].fixed = false;   // item 1 no longer locked
    return true;
  };
  std::string s = "201" "100" "002" "1A5";
  ASSERT_TRUE(SelectItemSet3(s, std::vector<int>{0, 1}, 1, "", "", 3, kNames));
  const ItemSelectionDialogRequest& r = fake.lastSelect;
  EXPECT_TRUE(r.threeState);
  ASSERT_EQ(r.chosen.size(), 4u);  // no filter by number
  EXPECT_EQ(r.chosen[0], (ItemLine{1, "one", true, true}));
  EXPECT_EQ(r.chosen[1], (ItemLine{0, "zero", true, false}));
  EXPECT_EQ(r.chosen[2], (ItemLine{2, "two", false, false}));
  EXPECT_EQ(r.chosen[3].item, 105);
  // Item 1 goes from state 2 to 1 once it is unlocked, and item 105 passes through although the
  // names end at 3.
  EXPECT_EQ(s, "101100202" "1A5");
}

}  // namespace
}  // namespace zelq
