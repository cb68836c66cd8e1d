// The card analysis's sort: the keys of the items, the direction rules, the
// race-grouped sort and the resort after a change.
#include <gtest/gtest.h>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_items.h"
#include "screens/analysis/card_analysis/aden_sort.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Two races of four runners; race 1's popularity runs 3, 1, 0 (none), 2,
// race 2's 1, 2, 3, 4; the odds follow the popularity, none without one.
class CardAnalysisSortTest : public test::VlmTest {
 protected:
  CardAnalysisSortTest() {
    a_.YearYY = "24";
    const int pops[2][4] = {{3, 1, 0, 2}, {1, 2, 3, 4}};
    for (int race = 1; race <= 2; ++race) {
      for (int k = 1; k <= 4; ++k) {
        TADen d;
        d.Place = "05";
        d.Nichi = '1';
        d.RaceNo = StrFormat("%2.2d", race);
        d.Umaban = static_cast<std::uint8_t>(k);
        const int pop = pops[race - 1][k - 1];
        d.WinPop = static_cast<std::uint8_t>(pop);
        d.WinOdds = pop == 0 ? 0 : 15 + 10 * pop;
        d.Uma.UXName = StrFormat("H%d%d", race, k);
        a_.Runners.push_back(d);
        a_.Rows.push_back(static_cast<int>(a_.Rows.size()));
      }
    }
  }
  // The runners of the grid rows 1.. in the display direction.
  std::vector<int> Display() const {
    std::vector<int> v;
    for (int r = 1; r <= a_.RowCount(); ++r) v.push_back(a_.RowToRunner(r));
    return v;
  }
  std::string Key(int item) { return AdenSortKey(a_, d_, item, o_); }

  CardAnalysis a_;
  TADen d_;
  AdenSortOptions o_;
};

TEST_F(CardAnalysisSortTest, PopularityTwiceAndTheMissingOnesLast) {
  ASSERT_TRUE(SortRows(a_, 11, o_));
  EXPECT_TRUE(a_.SortAscending);
  // 1s of both races by race, then 2s, 3s, 4, the one without popularity last.
  EXPECT_EQ(Display(), (std::vector<int>{1, 4, 3, 5, 0, 6, 7, 2}));
  SortRows(a_, 11, o_);
  EXPECT_FALSE(a_.SortAscending);
  EXPECT_EQ(Display().back(), 1);  // the most popular comes last
  EXPECT_EQ(SjisToUtf8(AdenSortText(a_, AdenItemLongName(12))), "◆ソート：単勝オッズ(降順)");
  SortRows(a_, 12, o_);
  EXPECT_EQ(SjisToUtf8(AdenSortText(a_, AdenItemLongName(12))), "◆ソート：単勝オッズ(昇順)");
}

TEST_F(CardAnalysisSortTest, TheRaceGroupedSortKeepsEachRaceInPlace) {
  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_TRUE(SortRows(a_, 1012, o_));
    const std::vector<int> shown = Display();
    const std::vector<int> race1(shown.begin(), shown.begin() + 4);
    const std::vector<int> race2(shown.begin() + 4, shown.end());
    if (a_.SortAscending) {
      EXPECT_EQ(race1, (std::vector<int>{1, 3, 0, 2}));
      EXPECT_EQ(race2, (std::vector<int>{4, 5, 6, 7}));
    } else {
      EXPECT_EQ(race1, (std::vector<int>{2, 0, 3, 1}));
      EXPECT_EQ(race2, (std::vector<int>{7, 6, 5, 4}));
    }
    EXPECT_TRUE(a_.SortByRace);
  }
}

TEST_F(CardAnalysisSortTest, DirectionsAndRefusals) {
  EXPECT_TRUE(AdenSortStartsDescending(94));
  EXPECT_TRUE(AdenSortStartsDescending(7));
  EXPECT_FALSE(AdenSortStartsDescending(9));
  SortRows(a_, 9, o_);
  EXPECT_TRUE(a_.SortAscending);
  SortRows(a_, 200, o_);
  EXPECT_FALSE(a_.SortAscending);
  // Resort after a reversal brings the item's own direction back.
  SortRows(a_, 9, o_);
  SortRows(a_, 9, o_);
  ASSERT_FALSE(a_.SortAscending);
  Resort(a_, o_);
  EXPECT_TRUE(a_.SortAscending);
  EXPECT_EQ(a_.SortItem, 9);
  // A special-registration card has no results.
  a_.CardSource = kAdenSpecialRegs;
  const std::vector<int> rows = a_.Rows;
  EXPECT_FALSE(SortRows(a_, 13, o_));
  EXPECT_EQ(a_.Rows, rows);
  EXPECT_EQ(a_.SortItem, 9);
  EXPECT_TRUE(SortRows(a_, 3, o_));
  a_.CardSource = kAdenVirtualCard;
  EXPECT_TRUE(SortRows(a_, 5, o_));
  EXPECT_FALSE(SortRows(a_, 11, o_));
  CardAnalysis empty;
  EXPECT_FALSE(SortRows(empty, 11, o_));
}

TEST_F(CardAnalysisSortTest, AStoppedSiblingSortKeepsTheRows) {
  SortRows(a_, 11, o_);
  const std::vector<int> rows = a_.Rows;
  int steps = 0;
  o_.siblingStep = [&](int, int) { return ++steps == 1; };
  EXPECT_TRUE(SortRows(a_, 95, o_));
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(a_.Rows, rows);
  EXPECT_EQ(a_.SortItem, -1);
}

TEST_F(CardAnalysisSortTest, KeysOfTheItems) {
  d_.Place = "05";
  d_.Nichi = '3';
  d_.RaceNo = "11";
  d_.Umaban = 7;
  d_.Uma.UXName = "ABCDEFGHIJKLMNOPQRST";
  const std::string b =
      "05311"
      "07"
      "ABCDEFGHIJKLMNOPQR";
  EXPECT_EQ(AdenBaseKey(d_), b);
  d_.WinOdds = 25;
  EXPECT_EQ(Key(12), "   2.5" + b);
  d_.WinOdds = 0;
  EXPECT_EQ(Key(12), "9999.9" + b);
  d_.Course = 0;
  d_.Distance = 1600;
  EXPECT_EQ(Key(3), "  01600" + b);
  d_.Honsho = -1;
  EXPECT_EQ(Key(20), " ");
  d_.Honsho = 1234;
  EXPECT_EQ(Key(20), "    1234" + b);
  d_.Order = 0;
  EXPECT_EQ(Key(13), "999" + b);
  d_.Order = 100;
  EXPECT_EQ(Key(13), "100" + b);
  d_.WinPop = 0;
  EXPECT_EQ(Key(11), "99" + b);
  EXPECT_EQ(Key(1),
            "11"
            "05"
            "3"
            "07");
  // The previous-run items wait for the read.
  EXPECT_EQ(Key(66), "9" + b);
  EXPECT_EQ(AdenRacePrefix(d_, false), "05311");
  EXPECT_EQ(AdenRacePrefix(d_, true), StrFormat("%6.6d", 999999 - 50000 - 300 - 11));
}

TEST_F(CardAnalysisSortTest, WorkDataAsNumbersOrAsText) {
  const char* works[] = {"10", "-1.5", "2", ""};
  for (int i = 0; i < 4; ++i) a_.Runners[static_cast<size_t>(i)].Work[0] = works[i];
  a_.Rows = {0, 1, 2, 3};
  o_.workNumeric[0] = true;
  SortRows(a_, 141, o_);
  EXPECT_EQ(a_.Rows, (std::vector<int>{1, 3, 2, 0}));  // -1.5, empty (0), 2, 10
  // As text through the comment reader.
  o_.workNumeric[0] = false;
  o_.commentText = [](const CardAnalysis&, const TADen& d, int) { return d.Work[0]; };
  a_.SortItem = -1;
  SortRows(a_, 141, o_);
  EXPECT_EQ(a_.Rows, (std::vector<int>{1, 0, 2, 3}));  // "-1.5", "10", "2", none last
}

TEST_F(CardAnalysisSortTest, AnIndexSortsByItsSlotsRankOrderWhateverItsValueForm) {
  // Values 50, 80, 0 and 20 in slot 1; their ranks as the order gives them.
  const int values[] = {50, 80, 0, 20};
  for (int i = 0; i < 4; ++i) {
    a_.Runners[static_cast<size_t>(i)].ExtIndex[0] = values[i];
    a_.Runners[static_cast<size_t>(i)].ExtIndexRank[0] = static_cast<std::uint8_t>(i + 1);
  }
  a_.ExtIndexCount[0] = 1;
  struct Case {
    int order, type;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {0, 2, {1, 0, 3, 2}},  // larger first, though written with two decimals
      {1, 0, {2, 3, 0, 1}},  // smaller first
      {2, 0, {3, 0, 1, 2}},  // smaller first, 0 as no value last
  };
  for (const Case& c : cases) {
    a_.ExtIndexOrder[0] = c.order;
    a_.ExtIndexType[0] = c.type;
    a_.Rows = {0, 1, 2, 3};
    a_.SortItem = -1;
    SortRows(a_, 38, o_);
    EXPECT_EQ(a_.Rows, c.rows) << c.order;
  }
}

TEST_F(CardAnalysisSortTest, TheSeparatorSortsAfterEveryTextByte) {
  const std::string f(1, static_cast<char>(0xFF));
  EXPECT_TRUE(AdenKeyLess(SJ(u8"ン") + "A", SJ(u8"ン") + f));
  EXPECT_TRUE(AdenKeyLess("abc", "ABD"));
  EXPECT_FALSE(AdenKeyLess("ABC", "abc"));
}

}  // namespace
}  // namespace zelq
