// The race card's tabs: the stored tab order completed from the default, the
// tab built when none is shown, the temporary tab of a hidden kind, user tab
// names with one leading star, and the content chooser.
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "screens/racecard/card/card_layout_settings.h"
#include "screens/racecard/card/card_tabs.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using CardTabsTest = test::VlmTest;

TEST_F(CardTabsTest, TheStoredOrderIsCompletedFromTheDefault) {
  const std::string& def = DefaultTabLayout();
  ASSERT_EQ(def.size(), 43u * 3);
  struct Case {
    std::string stored, expected;
  } cases[] = {
      {"", def},                                        // none stored: the default
      {def.substr(0, 42 * 3), def.substr(0, 42 * 3) + "042"},  // 42 entries get "042"
      {"003100", "003100" + def.substr(6)},             // own order, rest from the default
      {def, def},
  };
  for (const Case& c : cases) EXPECT_EQ(CompleteTabLayout(c.stored), c.expected) << c.stored;
  // Only whole entries count.
  EXPECT_EQ(TabEntries("1000011").size(), 2u);
}

TEST_F(CardTabsTest, TheDefaultLayoutShowsTheTwentyTabsInItsOrder) {
  CardTabs t;
  t.BuildTabs();
  const std::vector<int> shown = {0, 1, 2, 3, 17, 4, 5, 6, 7, 8, 9, 10, 11, 16, 23, 24, 25, 26, 27, 28};
  EXPECT_EQ(t.kinds, shown);
  EXPECT_EQ(t.TabCaption(4), SJ(u8"前5走A"));
  EXPECT_EQ(t.TabCaption(14), SJ(u8"★１"));
}

TEST_F(CardTabsTest, ALayoutThatShowsNoTabStillShowsKindZero) {
  CardTabs t;
  std::string none = DefaultTabLayout();
  for (size_t i = 0; i < none.size(); i += 3) none[i] = '0';
  t.layout = none;
  t.content = 5;
  EXPECT_TRUE(t.BuildTabs());
  EXPECT_EQ(t.TabCount(), 1);
  EXPECT_EQ(t.TabContent(0), 0);
  EXPECT_EQ(t.content, 0);
}

TEST_F(CardTabsTest, AHiddenKindBecomesTheTemporaryTabUntilItIsShown) {
  CardTabs t;
  t.BuildTabs();
  const int shown = static_cast<int>(t.kinds.size());
  // 前Kｺﾒ (12) is hidden by default.
  EXPECT_EQ(t.ShowContentTab(12), shown);
  t.Select(shown);
  EXPECT_EQ(t.TabCount(), shown + 1);
  EXPECT_EQ(t.TabCaption(shown), SJ(u8"(前Kｺﾒ)"));
  EXPECT_EQ(t.content, 12);
  // A second hidden kind only replaces the caption.
  EXPECT_EQ(t.ShowContentTab(13), shown);
  EXPECT_EQ(t.TabCaption(shown), SJ(u8"(前K次ﾒﾓ)"));
  // A shown kind gives its own index.
  EXPECT_EQ(t.ShowContentTab(3), 3);
  // Making the kind visible drops the temporary tab; its tab stays selected.
  t.content = 13;
  const size_t at = t.layout.find("013");
  t.layout[at] = '1';
  t.BuildTabs();
  EXPECT_EQ(t.temporary, 0);
  EXPECT_EQ(t.TabCount(), shown + 1);
  EXPECT_EQ(t.content, 13);
  EXPECT_EQ(t.TabContent(t.selected), 13);
}

TEST_F(CardTabsTest, UserTabNamesCarryOneLeadingStar) {
  CardLayoutState& st = CardLayoutSettings();
  st.TabTitle[0] = SJ(u8"自分用");
  st.TabTitle[1] = SJ(u8"★印付き");
  struct Case {
    int kind;
    bool longName;
    std::string expected;
  } cases[] = {
      {18, false, SJ(u8"★自分用")},  {18, true, SJ(u8"★自分用")},
      {19, false, SJ(u8"★印付き")}, {20, false, SJ(u8"★着度数")},
      {23, true, SJ(u8"★１")},      {1, false, SJ(u8"補正ﾀｲﾑ")},
      {1, true, SJ(u8"補正タイム")},  {43, true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TabName(c.kind, c.longName), c.expected) << c.kind;
}

TEST_F(CardTabsTest, TheContentChooserListsEveryKindInLayoutOrder) {
  CardTabs t;
  t.BuildTabs();
  t.Select(2);
  const std::vector<ContentChoice> items = t.ContentChooser();
  ASSERT_EQ(items.size(), 43u);
  EXPECT_EQ(items[4].kind, 17);
  EXPECT_EQ(items[13].caption, SJ(u8"(前走KOLコメント)"));
  EXPECT_EQ(items[0].caption, SJ(u8"基本データ"));
  EXPECT_TRUE(items[2].checked);
  EXPECT_FALSE(items[3].checked);
  for (size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i].columnBreak, i == 10 || i == 20 || i == 30 || i == 40) << i;
  }
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(CardTabsTest, DamagedEntriesOfAStoredOrderArePassedOver) {
  CardTabs t;
  t.layout = "100199103xx1104";  // kind 99 and a kind that is no number
  t.BuildTabs();
  // 99 is dropped; "xx1" is a hidden entry (its first character is not "1")
  // of kind 0 ("x1" is no number).
  EXPECT_EQ(t.kinds, (std::vector<int>{0, 3, 4}));
  EXPECT_EQ(TabEntries(t.layout).size(), 4u);
  for (const TabEntry& e : TabEntries(t.layout)) EXPECT_LE(e.kind, kLastContentKind);
}

}  // namespace
}  // namespace zelq
