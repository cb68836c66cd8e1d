// The card analysis's item lists: the fixed tabs, the user tabs' layouts
// and the filter of the display options and of what is loaded; the summary
// columns and the item-code mappings.
#include <gtest/gtest.h>

#include <algorithm>

#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_settings.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

bool Has(const std::vector<int>& items, int x) {
  return std::find(items.begin(), items.end(), x) != items.end();
}

class CardAnalysisLayoutTest : public test::VlmTest {
 protected:
  CardAnalysisLayoutTest() {
    a_.Runners.resize(3);
    a_.LoadedDays = "240601";
  }
  AdenLayout Build(int tab) { return BuildAdenLayout(a_, tab, layouts_, o_); }
  CardAnalysis a_;
  AdenLayoutOptions o_;
  std::array<std::string, 12> layouts_;
};

TEST_F(CardAnalysisLayoutTest, TheIndexTabDrawsItsBoundaryLinesAndNeverShowsTheLineItem) {
  const AdenLayout l = Build(3);
  EXPECT_FALSE(Has(l.right, kAdenBoundaryItem));
  std::vector<int> before;
  for (size_t i = 0; i < l.right.size(); ++i) {
    if (l.boundaryBefore[i]) before.push_back(l.right[i]);
  }
  // 印, 馬名S, マイニング, 指数1, 指数2, 指数3, 指数4 and 人.
  EXPECT_EQ(before, (std::vector<int>{8, 51, 93, 38, 161, 191, 194, 11}));
}

TEST_F(CardAnalysisLayoutTest, InvalidItemsGoWhileNothingIsLoadedForThem) {
  o_.suppressInvalid = true;
  // No previous runs: the basic tab loses 間隔 and the previous-run items,
  // the previous-run tab keeps them.
  AdenLayout basic = Build(0);
  for (int x : {28, 31, 32, 33, 34, 35, 36, 37}) EXPECT_FALSE(Has(basic.right, x)) << x;
  EXPECT_TRUE(Has(basic.right, 17));
  const AdenLayout prev = Build(4);
  for (int x : {28, 31, 67, 219, 118}) EXPECT_TRUE(Has(prev.right, x)) << x;
  a_.ZenLoaded = true;
  EXPECT_TRUE(Has(Build(0).right, 28));
  // No odds: 12 and 52 go; results only once an odds read found them.
  o_.placeOdds = true;
  basic = Build(0);
  for (int x : {11, 12, 52, 13, 14, 15}) EXPECT_FALSE(Has(basic.left, x)) << x;
  a_.Runners[0].WinOdds = 35;
  a_.Runners[0].WinPop = 2;
  a_.Runners[1].Order = 1;
  basic = Build(0);
  for (int x : {11, 12, 52}) EXPECT_TRUE(Has(basic.left, x)) << x;
  EXPECT_FALSE(Has(basic.left, 13));
  a_.OddsLoaded = true;
  for (int x : {13, 14, 15}) EXPECT_TRUE(Has(Build(0).left, x)) << x;
  // An external index only once its slot is loaded, mining once read.
  EXPECT_FALSE(Has(Build(3).right, 38));
  a_.ExtIndexCount[0] = 1;
  EXPECT_TRUE(Has(Build(3).right, 38));
  EXPECT_FALSE(Has(Build(3).right, 161));
  EXPECT_FALSE(Has(Build(3).right, 93));
  a_.MiningLoaded = true;
  EXPECT_TRUE(Has(Build(3).right, 93));
  EXPECT_FALSE(Has(Build(3).right, 197));
  a_.TaisenLoaded = true;
  EXPECT_TRUE(Has(Build(3).right, 197));
}

TEST_F(CardAnalysisLayoutTest, TheOptionsAndTheSourceDropTheirItems) {
  // 複オッズ on the basic tab only with its option; a user tab lists it.
  EXPECT_FALSE(Has(Build(0).left, 52));
  EXPECT_TRUE(Has(Build(1).left, 52));
  EXPECT_TRUE(Has(Build(7).right, 52));
  // 日 only with two days loaded.
  EXPECT_FALSE(Has(Build(0).left, 120));
  a_.LoadedDays = "240601/240602";
  EXPECT_TRUE(Has(Build(0).left, 120));
  // Marks: hidden off the user tabs by the option; a user tab keeps them.
  o_.noHorseMarks = o_.noRaceMarks23 = true;
  EXPECT_FALSE(Has(Build(1).right, 8));
  EXPECT_FALSE(Has(Build(1).right, 148));
  EXPECT_TRUE(Has(Build(7).right, 8));
  // ... but not this race's marks of a switched-off set, nor on a virtual card.
  o_.markSetOn[2] = false;
  EXPECT_FALSE(Has(Build(7).right, 83));
  EXPECT_TRUE(Has(Build(7).right, 84));
  a_.CardSource = kAdenVirtualCard;
  EXPECT_FALSE(Has(Build(7).right, 8));
  EXPECT_FALSE(Has(Build(7).right, 84));
}

TEST_F(CardAnalysisLayoutTest, AUserLayoutShowsItsShownEntries) {
  struct Case {
    const char* layout;
    std::vector<int> items;
  };
  for (const Case& c : {Case{"1A8", {108}}, Case{"0A8", {}}, Case{"109010", {9}},
                        Case{"1M5110", {10}}, Case{"1M4", {224}}, Case{"102", {2}}}) {
    layouts_[1] = c.layout;
    EXPECT_EQ(Build(7).right, c.items) << c.layout;
  }
  // An empty layout is the tab's factory layout.
  layouts_[1].clear();
  EXPECT_EQ(Build(7).right.front(), 48);
  EXPECT_EQ(AdenFactoryLayout(7).substr(0, 6), "148102");
  EXPECT_EQ(AdenFactoryLayout(14).substr(AdenFactoryLayout(14).size() - 3), "144");
  EXPECT_TRUE(AdenFactoryLayout(3).empty());
}

TEST_F(CardAnalysisLayoutTest, TheResetGivesAUserTabItsFactoryLayoutAndDropsItsWidths) {
  layouts_[1] = "1A8";
  SaveAdenColWidths(7, {{38, 120, 80}});
  SaveAdenColWidths(8, {{38, 130, 80}});
  for (int tab = 0; tab < kAdenFixedTabs; ++tab)
    EXPECT_FALSE(ResetAdenUserLayout(tab, layouts_)) << tab;
  EXPECT_EQ(layouts_[1], "1A8");
  EXPECT_EQ(AdenStoredWidth(7, 38, 1000), 120);
  ASSERT_TRUE(ResetAdenUserLayout(7, layouts_));
  EXPECT_EQ(layouts_[1], AdenFactoryLayout(7));
  EXPECT_EQ(AdenStoredWidth(7, 38, 1000), 0);
  EXPECT_EQ(AdenStoredWidth(8, 38, 1000), 130);
}

TEST_F(CardAnalysisLayoutTest, TheSummaryColumnsWaitForResults) {
  EXPECT_EQ(BuildAdenSumLayout(a_, 11), (std::vector<int>{0, 12, 13, 2, 6}));
  a_.Runners[0].Order = 3;
  EXPECT_EQ(BuildAdenSumLayout(a_, 11),
            (std::vector<int>{0, 12, 13, 2, 6}));  // not read by the odds
  a_.OddsLoaded = true;
  EXPECT_EQ(BuildAdenSumLayout(a_, 11), (std::vector<int>{0, 12, 13, 2, 3, 10, 11, 4, 5, 6}));
  EXPECT_EQ(BuildAdenSumLayout(a_, 8), (std::vector<int>{0, 9, 2, 3, 10, 11, 4, 5}));
  EXPECT_EQ(AdenSumItemAt(BuildAdenSumLayout(a_, 23), 1), 17);
  EXPECT_EQ(AdenSumItemAt(BuildAdenSumLayout(a_, 23), -1), -1);
}

TEST_F(CardAnalysisLayoutTest, TheItemCodeMappings) {
  struct Case {
    int item, markSet, raceMark, slot;
  };
  for (const Case& c :
       {Case{8, 1, 0, 0}, Case{37, 1, 0, 0}, Case{125, 2, 0, 0}, Case{139, 8, 0, 0},
        Case{4, 0, 1, 0}, Case{150, 0, 2, 0}, Case{149, 0, 3, 0}, Case{175, 0, 0, 1},
        Case{162, 0, 0, 2}, Case{193, 0, 0, 3}, Case{194, 0, 0, 4}, Case{9, 0, 0, 0}}) {
    EXPECT_EQ(AdenMarkSetOfItem(c.item), c.markSet) << c.item;
    EXPECT_EQ(AdenRaceMarkOfItem(c.item), c.raceMark) << c.item;
    EXPECT_EQ(AdenExtSlotOfItem(c.item), c.slot) << c.item;
  }
  for (const auto& [condition, mark] :
       std::vector<std::pair<int, int>>{{142, 1}, {167, 1}, {200, 2}, {205, 3}, {141, 0}}) {
    EXPECT_EQ(AdenRaceMarkOfCondition(condition), mark) << condition;
  }
  // The comment item of the cursor's column, else the first of the tab.
  const AdenLayout comments = Build(5);
  const int at72 = static_cast<int>(std::find(comments.right.begin(), comments.right.end(), 72) -
                                    comments.right.begin());
  EXPECT_EQ(AdenCursorCommentItem(comments, at72), 72);
  EXPECT_EQ(AdenCursorCommentItem(comments, 0), 72);
  EXPECT_EQ(AdenCursorCommentItem(Build(0), 0), 0);
  EXPECT_EQ(AdenItemAt(comments, -1, true), -1);
  EXPECT_EQ(AdenItemAt(comments, 0, false), 0);
}

}  // namespace
}  // namespace zelq
