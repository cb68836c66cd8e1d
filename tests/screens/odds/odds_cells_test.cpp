// The cells of the odds grid over hand-made races: the per-horse items, the
// bet-type tables with their fold rows, the popularity lists and the
// popularity matrix.
#include "screens/odds/odds_cells.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "intake/odds/odds_measures.h"
#include "foundation/number_texts.h"
#include "foundation/odds_timing.h"
#include "foundation/str_format.h"
#include "foundation/sjis_literal.h"
#include "intake/odds/odds_texts.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "screens/odds/odds_place_estimate.h"
#include "screens/odds/odds_settings.h"
#include "app/tvlm.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Works on one screen that lives as long as the test. Show puts a race on it and picks the view,
// and CellAt asks a new painter for each cell, so changes a test makes to modes or odds between
// two calls count for the next one.
class OddsCellsTest : public test::VlmTest {
 protected:
  // Does not lay out the view: a test that depends on the item columns calls LayoutView itself.
  // The returned reference is the same screen each time, so a second Show replaces the first race.
  OddsScreen& Show(const TOddsData& odds, const std::string& raceKey, int view) {
    test::ShowRaceOnScreen(w_.screen, odds, raceKey);
    w_.screen.CurrentView = view;
    return w_.screen;
  }
  OddsCell CellAt(int col, int row) const { return OddsCellPainter(w_.screen).Cell(col, row); }
  test::RecordingOddsView w_;
};

TEST_F(OddsCellsTest, EveryHorseItemOfTheFirstHorse) {
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey, 6);
  // Refers into the screen's own list, so these edits reach the painter; another Show would empty
  // the list and leave the reference dangling.
  TOddsUma& u = s.UmaList[0];
  u.Blinker = 1;
  // Marks 1 and 4 are set and mark 2 stays blank, which shows that an empty mark item still gets
  // the font colour of its kind.
  u.Marks[1] = SJ(u8"◎");
  u.Marks[4] = SJ(u8"注");
  u.Kisyu = SJ(u8"騎手A");
  u.MiningTime = 12345;
  u.MiningRank = 2;
  u.BameiMark = '$';
  struct Case {
    int item;
    std::string text;
    Color font;
  };
  // Horse 1: win 2.0 (favourite), place 1.0-1.5, second in the result.
  // Exacta first 1/5 + 1/10 = 0.3, second 1/8 + 1/20 = 0.175; trifecta
  // first 0.3, second 1/8 + 1/25 = 0.165, third 1/20 + 1/50 = 0.07; trio
  // 0.5; quinella share 0.775 / 5.05 + 0.775 / 10.05 = 0.23058; wide share
  // 1.55 / 2.75 / 3 + 1.55 / 3.55 / 3 = 0.33342.
  const Case cases[] = {
      {0, SJ(u8"１"), vga::kBlack},
      {1, "B1", WakuFontColor(1)},
      {2, " 1", vga::kBlack},
      {3, SJ(u8"◎"), TextColorOfKind(1)},
      {4, "", TextColorOfKind(2)},
      {35, SJ(u8"注"), TextColorOfKind(4)},
      {6, "$" + SJ(u8"ウマ") + "1", vga::kMaroon},
      {8, SJ(u8"騎手A"), ShozokuColor(0)},
      {27, " 123.45", vga::kBlack},
      {28, " 2", vga::kBlack},
      {7, "", vga::kBlack},
      {10, "   2.0", vga::kMaroon},
      {11, "   3.3", vga::kRed},
      {12, "   5.7", vga::kBlue},
      {13, "   3.3", vga::kRed},
      {14, "  1.0" + SJ(u8"～") + "  1.5", vga::kRed},
      {15, "  2.0", vga::kRed},
      {16, "  3.4", vga::kGreen},
      {17, "   2.1", vga::kBlue},
      {18, "   6.9", vga::kGreen},
      {19, "   4.8", vga::kBlue},
      {20, "   6.1", vga::kBlue},
      {21, "  14.3", vga::kBlack},
      {22, SJ(u8"２"), vga::kBlack},
      {23, " 1", vga::kBlack},
      {24, " 1", vga::kBlack},
      {25, "   1.0", vga::kRed},
      {26, "   1.5", vga::kRed},
      {40, "  1.9", vga::kBlack},
      {51, "", vga::kBlack},
      {53, " 56.1-30.8-13.1", vga::kBlack},
      {54, "  56.1%", vga::kBlack},
      {55, "  30.8%", vga::kBlack},
      {56, "  13.1%", vga::kBlack},
      {57, "  181.8%", vga::kRed},
      {58, " 55  ", vga::kBlack},  // no apprentice mark: two blanks
      {200, " 1", WakuFontColor(1)},
      {201, SJ(u8"◎"), TextColorOfKind(1)},
      {202, "$" + SJ(u8"ウマ") + "1", vga::kMaroon},
      {204, "   2.0 ( 1)", vga::kMaroon},
      {205, " 1", vga::kBlack},
      {206, SJ(u8"騎手A"), ShozokuColor(0)},
      {207, "   3.3", vga::kRed},
      {208, "   3.3", vga::kRed},
  };
  // The odds items are reciprocals of the sums above: 1 / 0.3 = 3.3, 1 / 0.175 = 5.7, 1 / 0.07 =
  // 14.3. Item 17 joins first and second of the exacta, 1 / 0.475 = 2.1, and item 40 all three
  // trifecta places, 1 / 0.535 = 1.9. Items 53 to 56 split that 0.535 into 56.1, 30.8 and 13.1 %,
  // and item 57 is first over second, 0.3 / 0.165 = 181.8 %.
  const OddsCellPainter painter(s);
  for (const Case& c : cases) {
    const OddsCell cell = painter.FormatHorseItem(1, c.item, 1);
    EXPECT_EQ(cell.text, c.text) << c.item;
    EXPECT_EQ(cell.font, c.font) << c.item;
  }
  // Backgrounds that the items set.
  EXPECT_EQ(painter.FormatHorseItem(1, 0, 1).back, odds_colors::kOrderItem);
  EXPECT_EQ(painter.FormatHorseItem(1, 2, 1).back, odds_colors::kHorseNumberCell);
  // Rank cells are coloured by their value: a 2 is aqua, here as in item 28 below, and the 1 of
  // item 23 is yellow.
  EXPECT_EQ(painter.FormatHorseItem(1, 22, 1).back, vga::kAqua);
  EXPECT_EQ(painter.FormatHorseItem(1, 23, 1).back, vga::kYellow);
  EXPECT_EQ(painter.FormatHorseItem(1, 53, 1).back, odds_colors::kLightYellow);
  // Item 7 has no text; the cell carries the horse's key in badgeKey instead.
  EXPECT_EQ(painter.FormatHorseItem(1, 7, 1).badgeKey, s.UmaList[0].UmaKey);
  EXPECT_EQ(painter.FormatHorseItem(1, 28, 1).back, vga::kAqua);
  EXPECT_TRUE(painter.FormatHorseItem(1, 3, 1).selectable);
  EXPECT_TRUE(painter.FormatHorseItem(1, 8, 1).selectable);
  // Place to win sales and shares: the place part over the win part.
  const TOddsData& o = s.OwnOdds;
  const double pw = CalcWinProbability(o, 1), pp = CalcPlaceProbability(o, 1);
  // The sales version weights each part by its pool, 5000 place against 10000 win votes, so it
  // comes to half of the plain share ratio in item 34.
  EXPECT_EQ(painter.FormatHorseItem(1, 33, 1).text, StrFormat("%6.1f%%", pp * 5000 / (pw * 10000) * 100));
  EXPECT_EQ(painter.FormatHorseItem(1, 34, 1).text, StrFormat("%6.1f%%", pp / pw * 100));
  // The second favourite: 4.0 / 2.0, red and bold from 2.00.
  const OddsCell ratio = painter.FormatHorseItem(2, 51, 2);
  EXPECT_EQ(ratio.text, " 2.00");
  EXPECT_EQ(ratio.font, vga::kRed);
  EXPECT_TRUE(ratio.bold);
  // Outside the runners nothing.
  EXPECT_EQ(painter.FormatHorseItem(4, 10, 4).text, "");
  // Share mode: the exacta-first share 75.0 x 0.3 = 22.5 %.
  s.DispMode = kDispShare;
  // A new painter is made after the mode change, so nothing taken over at construction can be out
  // of date.
  EXPECT_EQ(OddsCellPainter(s).FormatHorseItem(1, 11, 1).text, " 22.5%");
  // An excluded horse: "消" in the 順 item, silver odds.
  s.OwnOdds.Excluded[1] = 1;
  EXPECT_EQ(OddsCellPainter(s).FormatHorseItem(1, 0, 1).text, SJ(u8"消"));
  EXPECT_EQ(OddsCellPainter(s).FormatHorseItem(1, 10, 1).font, vga::kSilver);
}

// The third and fourth characters of the race key are the year: 08 gives red, 07 black. Horse 1
// has low odds of exactly 1.0; horse 2, at 1.2, stays black in both years.
TEST_F(OddsCellsTest, PlaceOddsOfOnePointZeroAreRedFrom2008) {
  struct Case {
    const char* raceKey;
    Color font;
  };
  for (const Case& c : {Case{"05081111", vga::kRed}, Case{"05071111", vga::kBlack}}) {
    OddsScreen& s = Show(test::ThreeRunnerRace(), c.raceKey, 0);
    EXPECT_EQ(OddsCellPainter(s).FormatHorseItem(1, 14).font, c.font) << c.raceKey;
    EXPECT_EQ(OddsCellPainter(s).FormatHorseItem(2, 14).font, vga::kBlack) << c.raceKey;
  }
}

// Weights are stored in tenths, so 545 reads 54.5. A weight of 0 means not yet known and shows a
// word instead of 0.0.
TEST_F(OddsCellsTest, WeightCarriedItem) {
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey, 6);
  s.UmaList[0].Futan = 545;
  s.UmaList[1].Futan = 0;
  const OddsCellPainter painter(s);
  EXPECT_EQ(painter.FormatHorseItem(1, 58).text, "54.5");
  EXPECT_EQ(painter.FormatHorseItem(2, 58).text, SJ(u8" 未"));
}

// Each horse has a label column and an odds column, so horse 4 sits in columns 6 and 7. Its 14
// partners, a blank row, the title of horse 17 and that horse's single partner fill rows 1 to 17,
// just as many as the 17 partners of horse 1 need.
TEST_F(OddsCellsTest, EighteenRunnersFoldTheQuinellaBlocks) {
  Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey, 1);
  // Block 3 (columns 6 and 7): horse 4 with 5-18 in rows 1-14, row 15 empty,
  // row 16 titles horse 17, row 17 the pair 17-18.
  EXPECT_EQ(CellAt(7, 0).text, " " + SJ(u8"４番"));
  EXPECT_EQ(CellAt(7, 0).back, vga::kLime);
  for (int r = 1; r <= 14; ++r) {
    EXPECT_EQ(CellAt(6, r).text, StrFormat("%2d", 4 + r)) << r;
    // The price follows the race's rule 100 i + j: row 1 is 4-5, stored as 405 and shown as 40.5.
    EXPECT_EQ(CellAt(7, r).text, FormatOdds6((400 + 4 + r) / 10.0)) << r;
    EXPECT_TRUE(CellAt(7, r).selectable);
  }
  EXPECT_EQ(CellAt(6, 15).text, "");
  EXPECT_EQ(CellAt(7, 15).text, "");
  EXPECT_EQ(CellAt(7, 16).text, " 17" + SJ(u8"番"));
  EXPECT_EQ(CellAt(7, 16).back, vga::kLime);
  EXPECT_EQ(CellAt(6, 17).text, "18");
  EXPECT_EQ(CellAt(7, 17).text, FormatOdds6(171.8));
  // Labels: silver, lime where the quinella pays less than its brackets.
  EXPECT_EQ(CellAt(6, 1).back, vga::kSilver);
}

// The bracket blocks start at column 13, two columns each. Bracket 1 takes a title and eight pairs
// in rows 1 to 9, and bracket 8, which has just the pair 8-8 left, goes below it in the same
// block.
TEST_F(OddsCellsTest, TheBracketTableFoldsEightWithItselfIntoRowTwelve) {
  Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey, 0);
  EXPECT_EQ(CellAt(14, 1).text, " " + SJ(u8"１") + " " + SJ(u8"枠"));
  EXPECT_EQ(CellAt(13, 2).text, "1-1");
  EXPECT_EQ(CellAt(14, 2).text, "  11.0");
  EXPECT_EQ(CellAt(13, 9).text, "1-8");
  EXPECT_EQ(CellAt(14, 11).text, " " + SJ(u8"８") + " " + SJ(u8"枠"));
  EXPECT_EQ(CellAt(14, 11).back, vga::kLime);
  EXPECT_EQ(CellAt(13, 12).text, "8-8");
  EXPECT_EQ(CellAt(13, 12).back, vga::kSilver);
  EXPECT_EQ(CellAt(14, 12).text, "  88.0");
  // Block 3: bracket 5 with 5 to 8 in rows 9 to 12.
  for (int r = 9; r <= 12; ++r) EXPECT_EQ(CellAt(19, r).text, "5-" + std::to_string(r - 4)) << r;
}

// The chosen horse is part of every trio in the table, so rows and columns leave it out and later
// horses move up by one: column 4 is horse 4 but column 5 is horse 6, and likewise row 7 is horse
// 4 and row 8 horse 6.
TEST_F(OddsCellsTest, TheTrioTableOfHorseFiveSkipsHorseFive) {
  OddsScreen& s = Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey, 4);
  s.SelectedHorse = 5;
  EXPECT_EQ(CellAt(4, 0).text, " " + SJ(u8"４番"));
  EXPECT_EQ(CellAt(5, 0).text, " " + SJ(u8"６番"));
  EXPECT_EQ(CellAt(0, 7).text, SJ(u8"４"));
  EXPECT_EQ(CellAt(0, 8).text, SJ(u8"６"));
  // Column 5 / row 8: horse 6 with itself, empty; column 6 (horse 7) and
  // row 8 (horse 6): the trio 5-6-7.
  EXPECT_EQ(CellAt(5, 8).text, "");
  // Stored once under the ascending order 5-6-7 as 1000 + 500 + 60 + 7 = 1567, shown as 156.7.
  EXPECT_EQ(CellAt(6, 8).text, FormatOdds7((1000 + 567) / 10.0));
}

TEST_F(OddsCellsTest, TheQuinellaListShowsTheMorePopularHorseFirst) {
  TOddsData odds = test::ThreeRunnerRace();
  // Changed before Show, because the popularity is ranked there; afterwards the list would still
  // follow the old favourite.
  odds.TanOdds = {0, 40, 20, 100};  // horse 2 the favourite
  odds.Chakujun = {};
  Show(odds, test::kThreeRunnerRaceKey, 8);
  // Entry 1 is 1-2 (5.0): horse 2 is the more popular.
  EXPECT_EQ(CellAt(1, 1).text, "01-02");
  // Columns 5 and 6 are popularity ranks, not horse numbers: horse 2 is ranked first and horse 1
  // second.
  EXPECT_EQ(CellAt(5, 1).text, " 1");
  EXPECT_EQ(CellAt(6, 1).text, " 2");
  EXPECT_EQ(CellAt(10, 1).text, " " + SJ(u8"ウマ2"));
  EXPECT_EQ(CellAt(11, 1).text, "  2.0");
  EXPECT_EQ(CellAt(12, 1).text, " " + SJ(u8"ウマ1"));
  // Exacta 2>1 8.0 first, 1>2 5.0 second (columns 7 and 8).
  EXPECT_EQ(CellAt(7, 1).text, "    8.0");
  EXPECT_EQ(CellAt(8, 1).text, "    5.0");
}

TEST_F(OddsCellsTest, TheCumulativeShareAddsTheRowsAbove) {
  Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey, 8);
  // 77.5 / 5.05 = 15.35, + 77.5 / 10.05 = 7.71, + 77.5 / 20.05 = 3.87.
  EXPECT_EQ(CellAt(4, 1).text, " 15.3%");
  EXPECT_EQ(CellAt(4, 1).back, odds_colors::kLightYellow);
  // The running sum is rounded, not the printed values: 15.35 + 7.71 = 23.06 gives 23.1, while
  // 15.3 + 7.7 would give 23.0.
  EXPECT_EQ(CellAt(4, 2).text, " 23.1%");
  EXPECT_EQ(CellAt(4, 3).text, " 26.9%");
  // Three runners make three pairs, so the fourth row is past the end of the list and stays empty.
  EXPECT_EQ(CellAt(4, 4).text, "");
  // Paid 1-2: the hit colour on the combination.
  EXPECT_EQ(CellAt(1, 1).back, odds_colors::kHitColor);
  EXPECT_EQ(CellAt(0, 1).text, "  1");
  EXPECT_EQ(CellAt(0, 1).back, vga::kTeal);
}

TEST_F(OddsCellsTest, ResultsHiddenNothingIsAHit) {
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey, 8);
  // The race still holds its result and its paid combinations; the window setting alone keeps both
  // the hit colour and the finishing place off the screen.
  s.WindowMode.Set(odds_mode::kNotDispRes, '1');
  EXPECT_NE(CellAt(1, 1).back, odds_colors::kHitColor);
  EXPECT_EQ(OddsCellPainter(s).FormatHorseItem(1, 22).text, "");
}

// Win odds rise with the horse number in this race, so popularity rank and horse number are the
// same. Ranks start at row 2, below the title and the win odds.
TEST_F(OddsCellsTest, TheMatrixShowsTheFavouriteOnSilverAtItsOwnColumn) {
  Show(test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey, 15);
  // Horse 1 is the favourite: row 2 and column 1.
  EXPECT_EQ(CellAt(1, 0).text, "  " + SJ(u8"１番"));
  EXPECT_EQ(CellAt(1, 1).text, "   2.0");
  const OddsCell self = CellAt(1, 2);
  EXPECT_EQ(self.text, " " + SJ(u8"１番"));
  EXPECT_EQ(self.font, vga::kWhite);
  EXPECT_EQ(self.back, vga::kSilver);
  EXPECT_FALSE(self.selectable);
  // Column 2 (horse 2) of the favourite's row: the quinella 1-2.
  EXPECT_EQ(CellAt(2, 2).text, FormatOdds6(10.2));
  EXPECT_TRUE(CellAt(2, 2).selectable);
}

// In order of odds the list runs 5.0, 8.0, 10.0 and so on, which puts the winning 2>1>3 in row 2.
// The combination keeps its finishing order while the name columns go by popularity, 1, 2, 3.
TEST_F(OddsCellsTest, TheTrifectaListNamesTheHorsesByPopularity) {
  Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey, 13);
  // Entry 2 is 2>1>3 (8.0); its name columns follow win popularity.
  EXPECT_EQ(CellAt(0, 2).text, "   2");
  EXPECT_FALSE(CellAt(0, 2).selectable);
  EXPECT_EQ(CellAt(1, 2).text, " 2- 1- 3");
  EXPECT_EQ(CellAt(1, 2).back, odds_colors::kHitColor);
  EXPECT_EQ(CellAt(7, 2).text, " " + SJ(u8"ウマ1"));
  EXPECT_EQ(CellAt(9, 2).text, " " + SJ(u8"ウマ2"));
  EXPECT_EQ(CellAt(11, 2).text, " " + SJ(u8"ウマ3"));
  // Trifecta over trio 8.0 / 2.0, red below 6; the result's places.
  EXPECT_EQ(CellAt(13, 2).text, "   4.00");
  EXPECT_EQ(CellAt(13, 2).font, vga::kRed);
  // The finishing places of the three horses in the order of the combination: horse 2 came first,
  // horse 1 second and horse 3 third.
  EXPECT_EQ(CellAt(14, 2).text, SJ(u8"１-２-３"));
  EXPECT_EQ(CellAt(14, 2).font, vga::kBlue);
}

TEST_F(OddsCellsTest, TheBracketListShowsTheSalesOfEveryBetType) {
  Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey, 7);
  EXPECT_EQ(CellAt(0, 1).text, "  1");
  EXPECT_EQ(CellAt(1, 1).text, "1-2");
  EXPECT_EQ(CellAt(2, 1).text, "   6.0");
  EXPECT_EQ(CellAt(10, 1).text, SJ(u8"１枠"));
  // Bracket 1: (77.5 / 6.05 + 77.5 / 11.05) / 2 = 9.9 % of the pool.
  EXPECT_EQ(CellAt(11, 1).text, "  9.9%");
  EXPECT_EQ(CellAt(13, 1).text, SJ(u8"   単勝"));
  EXPECT_EQ(CellAt(13, 1).font, vga::kMaroon);
  EXPECT_EQ(CellAt(14, 1).text, " 1,000,000" + SJ(u8"円"));
  EXPECT_EQ(CellAt(14, 1).font, vga::kBlue);
  EXPECT_EQ(CellAt(14, 2).text, "   500,000" + SJ(u8"円"));
  EXPECT_EQ(CellAt(14, 2).font, vga::kBlack);
  // Row 9 is the total under the eight bet types: 10000 + 5000 units are 1,500,000 yen, enough for
  // the larger unit.
  EXPECT_EQ(CellAt(14, 9).text, "     150" + SJ(u8"万円"));
  EXPECT_EQ(CellAt(14, 9).back, odds_colors::kLightAqua);
  EXPECT_EQ(CellAt(15, 1).text, "  66.67%");
  // The third bet type has no votes, and its share is left blank instead of being shown as zero.
  EXPECT_EQ(CellAt(15, 3).text, "");
}

TEST_F(OddsCellsTest, TheSortItemOfAnItemViewIsTitledWhiteOnBlack) {
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey, 6);
  // The item columns exist only after the layout, so this has to come before listItems is read.
  s.LayoutView();
  const std::vector<int>& items = s.listItems().items;
  const auto at = std::find(items.begin(), items.end(), s.SortModes[0]);
  // Stops the test here if the sort item has no column; col would otherwise lie past the last
  // title.
  ASSERT_NE(at, items.end());
  const int col = static_cast<int>(at - items.begin());
  EXPECT_EQ(CellAt(col, 0).font, vga::kWhite);
  EXPECT_EQ(CellAt(col, 0).back, vga::kBlack);
  // Takes whichever neighbour is not the sort column, so the check holds wherever the sort item
  // stands.
  EXPECT_EQ(CellAt(col == 0 ? 1 : 0, 0).back, vga::kSilver);
  // Rows follow the sort: by win odds, horse 1 first.
  EXPECT_EQ(s.SortedHorseAt(0, 1), 1);
  EXPECT_EQ(s.SortedHorseAt(0, 3), 3);
  // A click on the horse-number title: that column becomes the sort column.
  const auto number = std::find(items.begin(), items.end(), 2);
  ASSERT_NE(number, items.end());
  const int numberCol = static_cast<int>(number - items.begin());
  EXPECT_TRUE(s.SortByTitle(numberCol));
  EXPECT_EQ(s.SortModes[0], 2);
  EXPECT_EQ(CellAt(numberCol, 0).back, vga::kBlack);
  EXPECT_EQ(CellAt(col, 0).back, vga::kSilver);
  // A column just past the last item has no title to sort by and is refused.
  EXPECT_FALSE(s.SortByTitle(static_cast<int>(items.size())));
}

TEST_F(OddsCellsTest, ThePlacePayoutWithTwoPartnersStaysInThePlaceOddsRange) {
  TOddsData odds = test::ThreeRunnerRace();
  // Place odds of 1.2 to 1.6 are 120 to 160 yen per 100 staked, the limits that the estimates
  // below have to keep.
  odds.FukuOddsLow[2] = 12;
  odds.FukuOddsHigh[2] = 16;
  OddsScreen& s = Show(odds, test::kThreeRunnerRaceKey, 23);
  const int yen = EstimatePlacePayout(s.OwnOdds, s.RaceKey, 2, 1, 3, false);
  EXPECT_GE(yen, 120);
  EXPECT_LE(yen, 160);
  // The per-horse view's "複勝" mode: horse 2 on the axis with partner 3
  // (column 9) and the row's horse 1.
  s.SelectedHorse = 2;
  s.UmaOddsMode = 4;
  s.DispMode = kDispOdds;
  const int withThree = EstimatePlacePayout(s.OwnOdds, s.RaceKey, 2, 3, 1, false);
  EXPECT_GE(withThree, 120);
  EXPECT_LE(withThree, 160);
  // The payout is yen per 100 staked, so dividing by 100 gives odds. Partner columns are the horse
  // number plus 6: horse 3 in column 9, the axis horse 2 in column 8.
  EXPECT_EQ(CellAt(9, 1).text, FormatOdds6(withThree / 100.0));
  EXPECT_EQ(CellAt(9, 1).font, vga::kMaroon);
  EXPECT_EQ(CellAt(8, 1).text, "");  // partner 2 is the axis
  EXPECT_EQ(CellAt(9, 0).text, " " + SJ(u8"３"));
  // With a partner excluded there is no such result to estimate: the payout becomes 0 and the cell
  // goes blank, though the place odds of horse 2 are unchanged.
  s.OwnOdds.Excluded[3] = 1;
  EXPECT_EQ(CellAt(9, 1).text, "");
  EXPECT_EQ(EstimatePlacePayout(s.OwnOdds, s.RaceKey, 2, 1, 3, false), 0);
}

TEST_F(OddsCellsTest, TimeSeriesItemsAreTitledByTheirCondition) {
  OddsScreen& s = Show(test::ThreeRunnerRace(), test::kThreeRunnerRaceKey, 30);
  // Set before LayoutView, which reads the set and turns it into the two items checked below.
  s.UserItemSets[0] = "141145";
  s.LayoutView();
  ASSERT_EQ(s.listItems().items, (std::vector<int>{41, 45}));
  const std::string timing = OddsTimingText(Vlm().OddsFile.JikeiCond[1], 2);
  // An empty timing text would let the title check pass with nothing behind the number, so it is
  // ruled out first.
  ASSERT_FALSE(timing.empty());
  EXPECT_EQ(CellAt(0, 0).text, "[1] " + timing);
  // Without a snapshot: nothing for a runner, the scratch for a scratched horse.
  EXPECT_EQ(CellAt(0, 1).text, "");
  s.OwnOdds.Excluded[1] = 1;
  EXPECT_EQ(CellAt(0, 1).text, SJ(u8" 取消し"));
  // Both items report the scratch, but the second pads the word with two blanks where the first
  // uses one.
  EXPECT_EQ(CellAt(1, 1).text, SJ(u8"  取消し"));
  EXPECT_EQ(CellAt(1, 1).font, vga::kRed);
}

// An empty record stops the odds tables from painting, while view 24 paints even without odds.
TEST_F(OddsCellsTest, NoOddsNothingIsPainted) {
  Show(TOddsData{}, test::kThreeRunnerRaceKey, 1);
  EXPECT_FALSE(OddsCellPainter(w_.screen).Paints());
  w_.screen.CurrentView = 24;
  EXPECT_TRUE(OddsCellPainter(w_.screen).Paints());
}

}  // namespace
}  // namespace zelq
