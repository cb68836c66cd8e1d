// The user tabs' layouts of the time ranking: hiding an item, copying the
// shown columns, going back to the built-in layout with its widths.
#include "screens/analysis/card_rankings/time/time_rank_layouts.h"

#include <gtest/gtest.h>

#include "foundation/column_widths.h"
#include "foundation/sjis_literal.h"
#include "screens/analysis/card_rankings/time/time_rank.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"
#include "screens/analysis/card_rankings/time/time_rank_settings.h"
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

// Two comment columns (items 34 to 40 and 51) share the free width, each its
// default when the half is below 80 pixels; three keep their widths.
TEST_F(TimeRankTest, CommentColumnsShareTheFreeWidth) {
  struct Case {
    std::vector<int> items;
    int gridWidth;
    std::vector<int> widths;
  } cases[] = {
      // free = 1000 - 100 (other) - 17 (scroll bar) - 3 (columns) - 7 = 873
      {{0, 34, 51}, 1000, {100, 436, 436}},
      {{0, 34}, 1000, {100, 874}},        // two columns: 874 free
      {{0, 34, 51}, 250, {100, 60, 60}},  // half 61: the defaults
      {{34, 35, 36, 0}, 1000, {60, 60, 60, 100}},
  };
  for (const Case& c : cases) {
    std::vector<int> widths, defaults;
    for (int item : c.items) {
      widths.push_back(item == 0 ? 100 : 50);
      defaults.push_back(item == 0 ? 100 : 60);
    }
    if (c.items.size() == 4) widths = defaults;
    StretchTimeRankComments(c.items, widths, defaults, c.gridWidth, 17,
                            static_cast<int>(c.items.size()), 0);
    EXPECT_EQ(widths, c.widths) << c.items.size() << " " << c.gridWidth;
  }
  EXPECT_TRUE(IsTimeRankStretchItem(40));
  EXPECT_FALSE(IsTimeRankStretchItem(41));
}

// The conditions in force become the initial ones; what the card's race
// sets (racecourse, base distance, surface, course group) is not kept.
TEST_F(TimeRankTest, TheCurrentConditionsBecomeTheInitialOnes) {
  TimeRankState s;
  FlagString flags{kTimeRankFlagDefault};
  TimeRankConditions c;
  c.rankKind = 5;
  c.rangeChoice = 1;
  c.range1 = 300;
  c.range2 = 600;
  c.period = 3;
  c.going = 2;
  c.best = 1;
  c.style = 3;
  c.lastNOn = true;
  c.lastN = 12;
  c.placeOn = true;
  c.weightOn = true;
  c.raceMarkOn = true;
  c.raceMarkNo = 2;
  c.raceMark = "A1ABCD";
  c.courseGroupOn = true;
  c.courseGroup = "0012";
  c.place = 7;
  c.baseDistance = 2400;
  c.surface = 1;
  SaveTimeRankInitialConditions(c, 33, flags, s);
  namespace f = time_rank_flag;
  EXPECT_EQ(s.WindowFlag.Digit(f::kRankKind), 5);
  EXPECT_EQ(s.WindowFlag.Digit(f::kRangeChoice), 1);
  EXPECT_EQ(s.WindowFlag.Digit(f::kPeriod), 3);
  EXPECT_EQ(s.WindowFlag.Digit(f::kGoing), 2);
  EXPECT_EQ(s.WindowFlag.Digit(f::kBest), 1);
  EXPECT_EQ(s.WindowFlag.Digit(f::kStyle), 3);
  EXPECT_EQ(s.WindowFlag.Number(f::kLastN, 2), 12);
  for (int at : {f::kLastNOn, f::kPlaceOn, f::kWeightOn, f::kRaceMarkOn, f::kCourseGroupOn})
    EXPECT_TRUE(s.WindowFlag.IsOn(at)) << at;
  EXPECT_EQ(s.WindowFlag.Digit(f::kRaceMarkNo), 2);
  EXPECT_EQ(s.Range1V, 300);
  EXPECT_EQ(s.Range2V, 600);
  EXPECT_EQ(s.FreeSortNo, 33);
  EXPECT_EQ(s.SelRMark, "A1ABCD");
  // The other characters (display switches, the tab) stay as they were.
  const std::string before = kTimeRankFlagDefault;
  for (int at : {f::kCondPanel, f::kNoResults, f::kStripes, f::kKmh, f::kUnderline, f::kLarge})
    EXPECT_EQ(s.WindowFlag.str()[static_cast<size_t>(at - 1)], before[static_cast<size_t>(at - 1)]);
  EXPECT_EQ(flags.str(), s.WindowFlag.str());
}

}  // namespace
}  // namespace zelq::test
