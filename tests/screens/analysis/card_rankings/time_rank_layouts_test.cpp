// The user tabs' layouts of the time ranking: hiding an item, copying the
// shown columns, going back to the built-in layout with its widths.
#include "screens/analysis/card_rankings/time_rank_layouts.h"

#include <gtest/gtest.h>

#include "foundation/column_widths.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/time_rank_items.h"
#include "time_rank_fixture.h"

namespace zelq::test {
namespace {

TEST_F(TimeRankTest, HidingAnItemListedTwiceHidesItsFirstEntry) {
  TimeRankState s;
  s.DispFieldFlag[0] = "100105106105";
  EXPECT_TRUE(HideTimeRankItem(s, 8, 5));
  EXPECT_EQ(s.DispFieldFlag[0], "100005106105");
  EXPECT_FALSE(HideTimeRankItem(s, 8, 77));  // not in the layout
  EXPECT_FALSE(HideTimeRankItem(s, 3, 0));   // a built-in tab
  EXPECT_EQ(s.DispFieldFlag[0], "100005106105");
}

TEST_F(TimeRankTest, CopyingABuiltInTabCopiesTheColumnsShown) {
  TimeRankState s;
  TimeRankColumnInputs in;
  in.tab = 4;
  in.noHorseMarks = true;
  const std::vector<int> columns = BuildColumns(in);
  EXPECT_TRUE(CopyColumnsToTimeRankTab(s, columns, 2));
  EXPECT_EQ(s.DispFieldFlag[2], "100104106107112113115116111123120119135140");
  EXPECT_FALSE(CopyColumnsToTimeRankTab(s, {}, 3));
  EXPECT_EQ(s.DispFieldFlag[3], "");
}

TEST_F(TimeRankTest, ResettingATabDeletesOnlyItsWidths) {
  TimeRankState s;
  s.DispFieldFlag[0] = "100";
  SetColWidth("010008000006000123");
  SetColWidth("010009000006000150");
  ResetTimeRankLayout(s, 8);
  EXPECT_EQ(s.DispFieldFlag[0], TimeRankBuiltInLayout(0));
  EXPECT_EQ(GetColWidth("010008000006", 9999), 0);
  EXPECT_EQ(GetColWidth("010009000006", 9999), 150);
}

TEST_F(TimeRankTest, KeptWidthsAreThoseOfNamesAndCommentsThatDiffer) {
  SetColWidth("010002000021000090");  // an earlier width of the tab
  SetColWidth("010003000006000120");  // another tab's
  // 馬名S widened, 騎手S at its default, 距離 widened (its width is not kept).
  SaveTimeRankColumnWidths(2, {6, 21, 11}, {150, 70, 99}, {100, 70, 46});
  EXPECT_EQ(GetColWidth("010002000006", 9999), 150);
  EXPECT_EQ(GetColWidth("010002000021", 9999), 0);
  EXPECT_EQ(GetColWidth("010002000011", 9999), 0);
  EXPECT_EQ(GetColWidth("010003000006", 9999), 120);
}

TEST_F(TimeRankTest, OneHorseListLinesAndSteps) {
  O_UD h;
  h.OUIndex.UXName = "ABC";
  EXPECT_EQ(HorseChoiceText(3, h), SJ(u8"03番 ") + "ABC" + std::string(16, ' '));
  EXPECT_EQ(NextHorseChoice(0, 5, -1), 4);  // the first entry's previous is the last
  EXPECT_EQ(NextHorseChoice(4, 5, 1), 0);
  EXPECT_EQ(NextHorseChoice(2, 5, 1), 3);
}

}  // namespace
}  // namespace zelq::test
