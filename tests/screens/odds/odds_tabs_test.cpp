// The odds window's tabs: the layout string, hidden views, the temporary
// tab of a view without one, and the user views' titles.
#include "screens/odds/odds_tabs.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

OddsTabs TabsOf(const std::string& order) {
  OddsTabs t;
  t.tabsOrder = CompleteTabsOrder(order);
  t.BuildTabs(0);
  return t;
}

TEST(OddsTabsTest, TheDefaultLayoutHasTabsForViews0To31) {
  const OddsTabs t = TabsOf("");
  ASSERT_EQ(t.tabCount(), 32);
  EXPECT_EQ(t.TabToView(31), 31);
  EXPECT_EQ(t.TabToView(32), 0);  // past the tabs
  EXPECT_EQ(t.captions()[0], SJ(u8"単複枠"));
  EXPECT_EQ(t.captions()[31], SJ(u8"★２"));
}

TEST(OddsTabsTest, AShortStoredLayoutTakesTheRestFromTheDefault) {
  // Views 5 and 0 swapped, view 1 hidden; the rest from the default.
  const OddsTabs t = TabsOf("105100001");
  EXPECT_EQ(t.TabToView(0), 5);
  EXPECT_EQ(t.TabToView(1), 0);
  EXPECT_EQ(t.TabToView(2), 3);  // the default from the fourth entry on
  EXPECT_EQ(t.tabCount(), 31);
}

TEST(OddsTabsTest, EveryTabHiddenStillShowsOne) {
  std::string none;
  for (int v = 0; v < kOddsViewCount; ++v) none += (v < 10 ? "00" : "0") + std::to_string(v);
  OddsTabs t = TabsOf(none);
  ASSERT_EQ(t.tabCount(), 1);
  EXPECT_EQ(t.TabToView(0), 0);
  // A view chosen in the combo box gets the temporary tab after it.
  EXPECT_EQ(t.ViewToTab(7), 1);
  EXPECT_EQ(t.TabToView(1), 7);
  EXPECT_EQ(t.tabCount(), 2);
}

TEST(OddsTabsTest, AViewWithoutATabGetsTheTemporaryTab) {
  OddsTabs t = TabsOf("");
  // ★３ (view 32) has no tab by default.
  const int tab = t.ViewToTab(32);
  EXPECT_EQ(tab, 32);
  EXPECT_TRUE(t.rebuilt);
  ASSERT_EQ(t.tabCount(), 33);
  EXPECT_EQ(t.captions()[32], SJ(u8"(★３)"));
  EXPECT_EQ(t.TabToView(32), 32);
  // A tabbed view keeps the temporary tab; another untabbed view takes it.
  EXPECT_EQ(t.ViewToTab(4), 4);
  EXPECT_EQ(t.tabCount(), 33);
  EXPECT_EQ(t.ViewToTab(33), 32);
  EXPECT_FALSE(t.rebuilt);
  EXPECT_EQ(t.captions()[32], SJ(u8"(★４)"));
  EXPECT_EQ(t.TabToView(32), 33);
  // Once the view has a tab of its own, a rebuild drops the temporary tab.
  t.tabsOrder = std::string(kDefaultTabsOrder).substr(0, 99) + "133134";
  t.BuildTabs(32);
  EXPECT_EQ(t.tabCount(), 34);
  EXPECT_EQ(t.tempView(), 0);
}

TEST(OddsTabsTest, RebuildingKeepsTheShownViewInFront) {
  OddsTabs t = TabsOf("");
  bool showTab0 = false;
  // View 3 moved to the front: its tab is now tab 0.
  t.tabsOrder = "103100101102" + std::string(kDefaultTabsOrder).substr(12);
  EXPECT_EQ(t.BuildTabs(3, &showTab0), 0);
  EXPECT_FALSE(showTab0);
  // View 3 hidden: tab 0 shows another view, which is shown instead.
  t.tabsOrder = "003100101102" + std::string(kDefaultTabsOrder).substr(12);
  EXPECT_EQ(t.BuildTabs(0, &showTab0), 0);
  EXPECT_TRUE(showTab0);
}

TEST(OddsTabsTest, UserTitlesNameTheUserViews) {
  std::array<std::string, 5> titles;
  titles[0] = SJ(u8"本命");
  titles[1] = SJ(u8"★穴");
  EXPECT_EQ(TabCaption(30, false, titles), SJ(u8"★本命"));
  EXPECT_EQ(TabCaption(31, true, titles), SJ(u8"★穴"));
  EXPECT_EQ(TabCaption(32, false, titles), SJ(u8"★３"));
  EXPECT_EQ(TabCaption(6, true, titles), SJ(u8"◆単勝人気順"));
}

}  // namespace
}  // namespace zelq
