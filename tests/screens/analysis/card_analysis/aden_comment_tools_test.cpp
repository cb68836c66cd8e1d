// The card analysis's comment tools: the conditions of "コメント抽出" and
// "コメント検索" for the cursor column, the panel's tab test and the long
// comment columns sharing the grid's room.
#include <gtest/gtest.h>

#include "screens/analysis/card_analysis/aden_comment_tools.h"

namespace zelq {
namespace {

TEST(CardAnalysisCommentTools, TheConditionsOfTheCommentItems) {
  struct Case {
    int item, has, search;
  };
  const Case cases[] = {{41, 133, 144},  {47, 139, 150},  {72, 133, 144},  {74, 135, 146},
                        {78, 139, 150},  {85, 162, 164},  {88, 163, 165},  {113, 168, 170},
                        {114, 169, 171}, {116, 172, 174}, {117, 173, 175}, {128, 0, 176},
                        {142, 192, 194}, {143, 193, 195}, {146, 196, 197}, {221, 231, 233},
                        {224, 232, 234}, {48, 0, 0},      {6, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(AdenCommentCondition(c.item, false), c.has) << c.item;
    EXPECT_EQ(AdenCommentCondition(c.item, true), c.search) << c.item;
  }
}

// A column without a comment takes the tab's first comment column; an
// item without a has-a-comment condition passes on to the next column
// that yields one.
TEST(CardAnalysisCommentTools, TheCursorColumnOrTheTabsFirstComment) {
  AdenLayout l;
  l.right = {48, 74, 6, 112};
  EXPECT_EQ(AdenCommentToolCondition(l, 0, false), 135);  // 48: the tab's first, 74
  EXPECT_EQ(AdenCommentToolCondition(l, 3, false), 169);
  EXPECT_EQ(AdenCommentToolCondition(l, 3, true), 171);
  EXPECT_EQ(AdenCommentToolCondition(l, -1, true), 146);
  l.right = {6, 128, 43};
  EXPECT_EQ(AdenCommentToolCondition(l, 1, true), 176);
  EXPECT_EQ(AdenCommentToolCondition(l, 1, false), 135);  // 128 has none: 43's
  EXPECT_TRUE(AdenTabHasComment(l));
  l.right = {6, 48};
  EXPECT_EQ(AdenCommentToolCondition(l, 0, false), 0);
  EXPECT_FALSE(AdenTabHasComment(l));
}

// Room 1000, the other columns 100 + 200: one long column of three takes
// 1000 - 300 - 3 - 7 = 690, two of four take (1000 - 300 - 4 - 7) / 2 = 344.
TEST(CardAnalysisCommentTools, TheLongCommentColumnsShareTheRoom) {
  AdenLayout l;
  struct Case {
    std::vector<int> items, widths, defaults;
    int room;
    std::vector<int> expected;
  };
  const Case cases[] = {
      {{6, 41, 48}, {100, 150, 200}, {100, 150, 200}, 1000, {100, 690, 200}},
      {{6, 41, 48, 111}, {100, 150, 200, 150}, {100, 150, 200, 150}, 1000, {100, 344, 200, 344}},
      // A share under 80 pixels: the default width.
      {{6, 141, 48}, {600, 40, 300}, {600, 40, 300}, 960, {600, 40, 300}},
      {{6, 141, 48}, {100, 500, 200}, {100, 40, 200}, 380, {100, 40, 200}},
      // Three long columns, or columns too wide at their defaults: as they are.
      {{41, 42, 43}, {50, 50, 50}, {50, 50, 50}, 1000, {50, 50, 50}},
      {{6, 41}, {900, 150}, {900, 150}, 1000, {900, 150}},
      // A short comment only: no long column to widen.
      {{6, 74}, {100, 150}, {100, 150}, 1000, {100, 150}},
  };
  for (const Case& c : cases) {
    l.right = c.items;
    EXPECT_EQ(AdenWidenLongComments(l, c.widths, c.defaults, c.room), c.expected) << c.room;
  }
}

}  // namespace
}  // namespace zelq
