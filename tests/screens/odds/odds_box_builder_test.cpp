// The box and formation builder over the eighteen-runner hand-made race:
// generation by make type, order, odds filter, bet template and marks.
#include "screens/odds/odds_box_builder.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "foundation/combination_index.h"
#include "foundation/sjis_literal.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

using Bets = std::vector<std::string>;

// Holds one odds screen across a test. Show has to run before Make, because the view it sets
// decides how a make type is read: 24 is pairs, 25 trio and 26 trifecta. Marks and filter bounds
// live on the screen and carry over from one Make to the next, while the texts of the latest run
// stay in result_.
class OddsBoxBuilderTest : public test::VlmTest {
 protected:
  OddsScreen& Show(int view, TOddsData odds = test::EighteenRunnerRace()) {
    test::ShowRaceOnScreen(w_.screen, odds, test::kEighteenRunnerRaceKey);
    w_.screen.CurrentView = view;
    return w_.screen;
  }
  // Columns 0, 1 and 2 are A, B and C, and horses are indexed by their number from 1. Marks are
  // only added here, never removed.
  void Mark(int which, std::initializer_list<int> horses) {
    for (int h : horses) w_.screen.BoxMarks[static_cast<size_t>(which)][static_cast<size_t>(h)] = 1;
  }
  Bets Make(int makeType, const BoxBuildOptions& options = {}) {
    SetCurrentMakeType(w_.screen, makeType);
    result_ = MakeBoxBets(w_.screen, options);
    return w_.screen.MadeBets;
  }
  test::RecordingOddsView w_;
  BoxBuildResult result_;
};

TEST_F(OddsBoxBuilderTest, MakeTypesTurnMarksIntoCombinations) {
  // Combinations that repeat a horse drop out: with A on 1, B on 1 and 2 and C on 3, 1-1-3 goes
  // and only 010203 stays. Bets are compared in sequence, so the order of generation counts too.
  const struct {
    const char* what;
    int view, makeType;
    std::initializer_list<int> a, b, c;
    Bets bets;
  } cases[] = {
      {"trio box counts C", 25, 0, {1, 2}, {3}, {4}, {"010203", "010204", "010304", "020304"}},
      {"pair box does not", 24, 0, {1, 2}, {3}, {4}, {"0102", "0103", "0203"}},
      {"trifecta 2-3 multi", 26, 6, {1}, {2}, {3}, {"010203", "010302"}},
      {"trifecta 1-2 multi", 26, 7, {1}, {2}, {3}, {"010203", "020103"}},
      {"trifecta ABC multi", 26, 8, {1}, {2}, {3}, {"010203", "010302", "020103", "020301", "030102", "030201"}},
      {"trio one axis", 25, 1, {1, 2}, {3}, {4}, {"010304", "020304"}},
      {"trio two axes", 25, 2, {1, 2}, {3}, {4}, {"010203", "010204"}},
      {"two-axis multi once each", 26, 5, {1, 2}, {3}, {}, {"010203", "010302", "020103", "020301", "030102", "030201"}},
      {"A and B on one horse", 26, 3, {1}, {1, 2}, {3}, {"010203"}},
      {"pair wheel", 24, 1, {1}, {1, 2, 5}, {}, {"0102", "0105"}},
  };
  for (const auto& c : cases) {
    Show(c.view);
    // Mark only adds, so each case starts from empty columns.
    w_.screen.BoxMarks = {};
    Mark(0, c.a);
    Mark(1, c.b);
    Mark(2, c.c);
    EXPECT_EQ(Make(c.makeType), c.bets) << c.what;
  }
}

TEST_F(OddsBoxBuilderTest, OneHorseGivesNothingAndTheCountSaysSo) {
  Show(24);
  Mark(0, {1});
  EXPECT_TRUE(Make(0).empty());
  EXPECT_EQ(result_.countText, SJ(u8"馬を指定して下さい"));
  // Horse 1 is still marked in A. A box pools A and B, so the two horses make the single pair 1-4.
  Mark(1, {4});
  Make(0);
  EXPECT_EQ(result_.countText, SJ(u8"2 頭/作成目数 1 点"));
}

TEST_F(OddsBoxBuilderTest, AStoredMakeTypeTheViewDoesNotOfferBecomesABox) {
  OddsScreen& s = Show(24);
  // Pairs offer make types 0 and 1 only, so a stored 3 or 2 is read as 0, the box.
  s.SelTypeRen = 3;
  EXPECT_EQ(CurrentMakeType(s), 0);
  s.SelTypeRen = 2;
  EXPECT_EQ(CurrentMakeType(s), 0) << "two axes are never offered for pairs";
  EXPECT_EQ(MakeTypeCount(24), 2);
  EXPECT_EQ(MakeTypeCount(25), 4);
  EXPECT_EQ(MakeTypeCount(26), 9);
}

TEST_F(OddsBoxBuilderTest, TheOddsFilterWithAndWithoutUnsoldPairs) {
  // Quinella 1-2 unpriced, 1-3 at 10.3, 2-3 at 20.3; the filter 10.0 - 50.0.
  TOddsData odds = test::EighteenRunnerRace();
  // Zero odds stand for an unpriced pair.
  odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 2))] = 0;
  OddsScreen& s = Show(24, odds);
  // Bounds are in tenths like the stored odds: 100 is 10.0.
  s.FilterLow = 100;
  s.FilterHigh = 500;
  Mark(0, {1, 2, 3});
  BoxBuildOptions filter;
  filter.oddsFilter = true;
  EXPECT_EQ(Make(0, filter), (Bets{"0103", "0203"}));
  // With noSale the unpriced pair passes although 0 lies below the lower bound.
  filter.noSale = true;
  EXPECT_EQ(Make(0, filter), (Bets{"0102", "0103", "0203"}));
  // 1 / (1 / 10.3 + 1 / 20.3) = 6.83; the unpriced pair is left out.
  EXPECT_NE(result_.summaryText.find(SJ(u8"   連勝 : 6.83")), std::string::npos) << result_.summaryText;
  // An upper bound of 15.0 drops 2-3 at 20.3, and without noSale 1-2 goes as well.
  s.FilterHigh = 150;
  filter.noSale = false;
  EXPECT_EQ(Make(0, filter), (Bets{"0103"}));
  EXPECT_EQ(Make(0), (Bets{"0102", "0103", "0203"})) << "the filter off keeps all";
}

TEST_F(OddsBoxBuilderTest, TheOddsOrderPutsUnpricedCombinationsFirst) {
  TOddsData odds = test::EighteenRunnerRace();
  odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(1, 3))] = 0;
  // 50 is 5.0, which puts 2-3 ahead of 1-2 at the race's own price; the zero of 1-3 sorts before
  // both.
  odds.UmarenOdds[static_cast<size_t>(UmarenPairIndex(2, 3))] = 50;
  Show(24, odds);
  Mark(0, {1, 2, 3});
  BoxBuildOptions order;
  order.order = kBoxOrderOdds;
  EXPECT_EQ(Make(0, order), (Bets{"0103", "0203", "0102"}));
}

TEST_F(OddsBoxBuilderTest, TheIndexSumOrderIsNumericWithNegativeAndMissingValues) {
  OddsScreen& s = Show(24);
  s.UmaList[0].ExtValue = 50;
  // The missing marker is added like any other number: 50 - 999998 = -999948. Pairs with horse 2
  // therefore sink far below 1-3.
  s.UmaList[1].ExtValue = -999998;  // the index file is missing
  s.UmaList[2].ExtValue = -20;
  Mark(0, {1, 2, 3});
  BoxBuildOptions order;
  order.order = kBoxOrderIndexSum;
  // Sums: 1-2 -999948, 1-3 30, 2-3 -1000018.
  s.ExtIndexOrder = 1;
  EXPECT_EQ(Make(0, order), (Bets{"0203", "0102", "0103"})) << "smaller sums first, in numeric order";
  s.ExtIndexOrder = 0;
  EXPECT_EQ(Make(0, order), (Bets{"0103", "0102", "0203"})) << "larger sums first";
}

TEST_F(OddsBoxBuilderTest, TheTemplateHoldsViewMakeTypeAndThreeColumns) {
  OddsScreen& s = Show(26);
  s.SelType3Tan = 2;
  Mark(0, {1, 2});
  Mark(1, {5});
  const std::string t = BoxTemplateString(s);
  // Two leading digits plus three columns of eighteen horses: 2 + 3 x 18 = 56. The first digit
  // follows the view (26 gives 2, 24 gives 0), the second is the make type, and horse h is the
  // h-th character of its column.
  ASSERT_EQ(t.size(), 56u);
  // Two axes in a trifecta: both axis horses may be first or second.
  EXPECT_EQ(t, "22" "110000000000000000" "110000000000000000" "000010000000000000");
  s.CurrentView = 24;
  s.SelTypeRen = 0;
  // For a box the first column is A and B pooled, here horses 1, 2 and 5, while the second still
  // holds B alone.
  EXPECT_EQ(BoxTemplateString(s), "00" "110010000000000000" "000010000000000000" "000000000000000000");
}

TEST_F(OddsBoxBuilderTest, MarkCommands) {
  OddsScreen& s = Show(25);
  // Selects which entry of each horse's Marks the commands read.
  s.UMarkNo = 1;
  s.UmaList[0].Marks[1] = SJ(u8"◎");
  s.UmaList[1].Marks[1] = SJ(u8"○");
  s.UmaList[2].Marks[1] = SJ(u8"消");
  s.UmaList[4].Marks[1] = SJ(u8"▲");
  s.OwnOdds.Excluded[5] = 1;
  // The ◎ horse goes to A and is kept out of B; B takes the other marked horses. Horse 5 carries ▲
  // but stays out because it is excluded.
  MarkBoxAB(s);
  EXPECT_EQ(s.BoxMarks[0][1], 1);
  EXPECT_EQ(s.BoxMarks[1][1], 0);
  EXPECT_EQ(s.BoxMarks[1][2], 1);
  EXPECT_EQ(s.BoxMarks[1][3], 0) << "消";
  EXPECT_EQ(s.BoxMarks[1][4], 0) << "no mark";
  EXPECT_EQ(s.BoxMarks[1][5], 0) << "excluded";
  // Unlike MarkBoxAB this takes unmarked horses too, so 4 and 18 get C, yet 消 still keeps horse 3
  // out.
  MarkBoxAll(s, 2);
  EXPECT_EQ(s.BoxMarks[2][3], 0);
  EXPECT_EQ(s.BoxMarks[2][4], 1);
  EXPECT_EQ(s.BoxMarks[2][18], 1);
  // The result tells whether the toggle was accepted: excluded horse 5 is refused, horse 6 gets
  // its mark.
  EXPECT_FALSE(ToggleBoxMark(s, 5, 0));
  EXPECT_TRUE(ToggleBoxMark(s, 6, 0));
  EXPECT_EQ(s.BoxMarks[0][6], 1);
  // Here 13 exchanges A and C: horse 4 moves from C to A and horse 1 from A to C.
  SwapBoxMarks(s, 13);
  EXPECT_EQ(s.BoxMarks[0][4], 1);
  EXPECT_EQ(s.BoxMarks[2][1], 1);
  ClearBoxMarks(s, 7);
  EXPECT_EQ(s.BoxMarks, (std::array<std::array<uint8_t, 19>, 3>{}));
  MarkBoxRows(s, 2, 3);  // rows 1-3 in number order get C
  EXPECT_EQ(s.BoxMarks[2][3], 1);
  EXPECT_EQ(s.BoxMarks[2][4], 0);
}

}  // namespace
}  // namespace zelq
