/*
 * Checks the list behind the item dialogs: ticking, locking, moving, adding and removing lines,
 * and rebuilding them from an item string. Changes that are not allowed return false.
 */
#include "foundation/item_list_model.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

std::vector<ItemLine> Lines() {
  return {{16, "a", true, true}, {17, "b", false, false}, {100, "c", true, false}};
}

TEST(ItemListModel, FixedLinesStayTickedAndInTheList) {
  ItemListModel m(Lines());
  EXPECT_FALSE(m.SetTicked(0, false));
  EXPECT_TRUE(m.lines()[0].ticked);
  EXPECT_FALSE(m.Remove(0));
  EXPECT_TRUE(m.SetTicked(1, true));
  EXPECT_TRUE(m.lines()[1].ticked);
  // An index past the end is refused, too.
  EXPECT_FALSE(m.SetTicked(5, true));
}

TEST(ItemListModel, OrderAddRemove) {
  ItemListModel m(Lines());
  EXPECT_FALSE(m.MoveUp(0));
  EXPECT_FALSE(m.MoveDown(2));
  EXPECT_TRUE(m.MoveUp(2));
  EXPECT_EQ(m.lines()[1].item, 100);
  EXPECT_TRUE(m.MoveDown(0));
  EXPECT_EQ(m.lines()[0].item, 100);
  // Item 17 is already listed. An added line starts ticked and not fixed, whatever the caller
  // passed.
  EXPECT_FALSE(m.Add({17, "b", false, true}));
  EXPECT_TRUE(m.Add({5, "e", false, true}));
  EXPECT_EQ(m.lines().back(), (ItemLine{5, "e", true, false}));
  EXPECT_TRUE(m.Remove(3));
  EXPECT_EQ(m.lines().size(), 3u);
}

TEST(ItemListModel, ThreeStateAndRestore) {
  ItemListModel m(Lines());
  // Fixing a line also ticks it.
  EXPECT_TRUE(m.SetFixed(1, true));
  EXPECT_EQ(m.lines()[1], (ItemLine{17, "b", true, true}));
  EXPECT_TRUE(m.SetFixed(1, false));
  EXPECT_FALSE(m.lines()[1].fixed);
  // Each entry is a state and a two-character number, with A0 for 100. State 2 below means ticked
  // and fixed.
  m.Restore("1160171A0", {"n0", "n1"});
  ASSERT_EQ(m.lines().size(), 3u);
  EXPECT_EQ(m.lines()[0], (ItemLine{16, "", true, false}));
  EXPECT_EQ(m.lines()[1], (ItemLine{17, "", false, false}));
  EXPECT_EQ(m.lines()[2].item, 100);
  m.Restore("201", {"n0", "n1"});
  EXPECT_EQ(m.lines()[0], (ItemLine{1, "n1", true, true}));
}

}  // namespace
}  // namespace zelq
