// The box grid's cells over the eighteen-runner hand-made race (win odds of
// horse h: (h + 1) x 1.0, so horse h is the h-th favourite; place
// (h + 1) x 0.5 to (h + 1) x 0.8).
#include "screens/odds/odds_box_cells.h"

#include <gtest/gtest.h>

#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "odds_cell_races.h"
#include "odds_fixture.h"
#include "screens/odds/odds_views.h"
#include "screens/odds/odds_virtual_result.h"
#include "screens/odds/odds_vote.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "store/ck_colors.h"
#include "support/test_vlm.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"
#include "userdata/external_index_defs.h"
#include "userdata/external_index_format.h"

namespace zelq {
namespace {

constexpr int kItemName = 4, kItemWin = 7, kItemExt = 11, kItemZi = 16, kItemJockey = 25;

class OddsBoxCellsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::VlmTest::SetUp();
    test::ShowRaceOnScreen(w_.screen, test::EighteenRunnerRace(), test::kEighteenRunnerRaceKey);
    w_.screen.CurrentView = 26;
    SortBoxRows(w_.screen, 0);  // row r shows horse r
  }
  void TearDown() override {
    Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, false);
    test::VlmTest::TearDown();
  }
  OddsScreen& s() { return w_.screen; }
  TOddsUma& Horse(int h) { return w_.screen.UmaList[static_cast<size_t>(h - 1)]; }
  test::RecordingOddsView w_;
};

// The jockey in his affiliation's colour, on his check mark's colour or the
// grid's.
TEST_F(OddsBoxCellsTest, TheJockeyColumnTakesAffiliationAndCheckColours) {
  Horse(1).Kisyu = SJ(u8"騎手A");
  Horse(1).Kisi.KCCode = 1234;
  Horse(1).Kisi.KCArea = 2;
  Horse(2).Kisyu = SJ(u8"騎手B");
  Horse(2).Kisi.KCCode = 5678;
  Horse(2).Kisi.KCArea = 1;
  SetCKColor(1234, 0, 3);
  const OddsCell marked = BoxDataCell(s(), kItemJockey, 1);
  EXPECT_EQ(marked.text, SJ(u8"騎手A"));
  EXPECT_EQ(marked.font, ShozokuColor(2));
  EXPECT_EQ(marked.back, MarkColorOfCode(3));
  const OddsCell plain = BoxDataCell(s(), kItemJockey, 2);
  EXPECT_EQ(plain.font, ShozokuColor(1));
  EXPECT_EQ(plain.back, kBoxGridColor);
  EXPECT_NE(ShozokuColor(1), ShozokuColor(2));
}

// The win column: odds, the win share in share mode, white on blue for a
// win marked in vote mode, silver for an excluded horse.
TEST_F(OddsBoxCellsTest, TheWinColumnByDisplayMode) {
  s().VoteMarks[static_cast<size_t>(VoteSlot(VoteCombo{0, 3, 0, 0}))] = 1;
  s().OwnOdds.Excluded[5] = 1;
  const struct {
    int mode, row;
    std::string text;
    Color font, back;
  } cases[] = {
      {kDispColour, 3, "   4.0", vga::kMaroon, kBoxGridColor},
      {kDispColour, 5, "   6.0", vga::kSilver, kBoxGridColor},
      // Rate 80.0 %: 0.8 / (4.0 + 0.05) = 19.75 %.
      {kDispShare, 3, " 19.8%", vga::kMaroon, kBoxGridColor},
      {kDispVote, 3, "   4.0", vga::kWhite, vga::kBlue},
      {kDispVote, 4, "   5.0", vga::kMaroon, kBoxGridColor},
  };
  for (const auto& c : cases) {
    s().DispMode = c.mode;
    const OddsCell cell = BoxDataCell(s(), kItemWin, c.row);
    EXPECT_EQ(cell.text, c.text) << c.mode << "/" << c.row;
    EXPECT_EQ(cell.font, c.font) << c.mode << "/" << c.row;
    EXPECT_EQ(cell.back, c.back) << c.mode << "/" << c.row;
  }
}

// The index value only with the card's index column on, formatted by its
// value type in six characters with its rank's colour; a missing file
// " (欠落)" in red; no rank or no value empty.
TEST_F(OddsBoxCellsTest, TheExternalIndexColumnAndTheZiMark) {
  s().ExtIndexType = 2;
  Horse(1).ExtValue = 9456;
  Horse(1).ExtRank = 1;
  Horse(2).ExtValue = kExtIndexMissing;
  Horse(3).ExtValue = 5000;  // no rank
  Horse(4).ExtValue = -999997;
  Horse(4).ExtRank = 4;
  Horse(1).ZiValue = 87;
  Horse(1).ZiMark = '+';
  Horse(1).ZiRank = 2;
  EXPECT_EQ(BoxDataCell(s(), kItemExt, 1).text, "") << "the index column is off";
  Shared().DenmaMain.WindowFlag.SetOn(kCardIndexSwitch, true);
  const OddsCell value = BoxDataCell(s(), kItemExt, 1);
  EXPECT_EQ(value.text, FormatExtIndexValue(9456, 2, 6));
  EXPECT_EQ(value.text, " 94.56");
  EXPECT_EQ(value.back, Top3Color(1, kBoxGridColor, 0));
  const OddsCell missing = BoxDataCell(s(), kItemExt, 2);
  EXPECT_EQ(missing.text, SJ(u8" (欠落)"));
  EXPECT_EQ(missing.font, vga::kRed);
  EXPECT_EQ(BoxDataCell(s(), kItemExt, 3).text, "");
  EXPECT_EQ(BoxDataCell(s(), kItemExt, 4).text, "");
  const OddsCell zi = BoxDataCell(s(), kItemZi, 1);
  EXPECT_EQ(zi.text, "+ 87");
  EXPECT_EQ(zi.back, Top3Color(2, kBoxGridColor, 0));
  EXPECT_EQ(BoxDataCell(s(), kItemZi, 2).text, "") << "no ZI (a result's horses)";
}

TEST_F(OddsBoxCellsTest, NamesPopularityAndRowsWithoutARunner) {
  Horse(2).BameiMark = '$';
  Horse(3).Bamei = "3" + SJ(u8"ウマ");
  s().BoxMarks[1][2] = 1;
  const OddsCell name = BoxDataCell(s(), kItemName, 2);
  EXPECT_EQ(name.text, "$" + SJ(u8"ウマ2"));
  EXPECT_EQ(name.font, vga::kMaroon);
  EXPECT_EQ(name.back, Color{0x80FF80}) << "a horse marked B";
  EXPECT_EQ(BoxDataCell(s(), kItemName, 3).font, vga::kRed) << "a name beginning with a digit";
  // Popularity from the odds, else the card's.
  s().OwnOdds.TanNinki[4] = 0;
  Horse(4).TanNinki = 7;
  EXPECT_EQ(BoxDataCell(s(), 6, 4).text, " 7");
  EXPECT_EQ(BoxDataCell(s(), 6, 1).back, Top3Color(1, kBoxGridColor, 0));
  s().OwnOdds.RunnerCount = 10;
  const OddsCell beyond = BoxDataCell(s(), kItemName, 11);
  EXPECT_EQ(beyond.text, "");
  EXPECT_EQ(beyond.back, kBoxGridColor);
}

// Titles, the mark columns' symbols, the sorted column black on aqua, the
// preferred mark set's red, and both together black on light red.
TEST_F(OddsBoxCellsTest, HeaderColoursOfTheSortAndThePreferredMarkSet) {
  s().UMarkNo = 2;
  s().BoxSortItem = 6;
  const struct {
    int item;
    std::string text;
    Color font, back;
  } cases[] = {
      {kItemName, SJ(u8" 馬名"), vga::kWhite, vga::kBlue},
      {6, SJ(u8"人"), vga::kBlack, vga::kAqua},
      {1, MarkSymbolText(1), vga::kWhite, vga::kBlue},
      {2, MarkSymbolText(2), vga::kWhite, vga::kRed},
      {kItemJockey, SJ(u8"騎手"), vga::kWhite, vga::kBlue},
  };
  for (const auto& c : cases) {
    const OddsCell cell = BoxHeaderCell(s(), c.item);
    EXPECT_EQ(cell.text, c.text) << c.item;
    EXPECT_EQ(cell.font, c.font) << c.item;
    EXPECT_EQ(cell.back, c.back) << c.item;
  }
  s().BoxSortItem = 2;
  EXPECT_EQ(BoxHeaderCell(s(), 2).back, Color{0x8080FF});
  EXPECT_EQ(BoxItemWidth(kItemName), 15);
  EXPECT_EQ(BoxItemWidth(kItemJockey), 8);
  EXPECT_EQ(BoxItemWidth(kItemZi), 4);
  EXPECT_EQ(BoxItemWidth(255), 0);
}

// Sorting by the jockey puts the checked jockeys' horses first (their check
// type "[nn]" before "無し"); by the check badge, check horses first.
TEST_F(OddsBoxCellsTest, SortingByJockeyAndByCheckHorse) {
  for (int h = 1; h <= 18; ++h) Horse(h).Kisi.KCCode = 100 + h;
  SetCKColor(105, 0, 2);
  SortBoxRows(s(), kItemJockey);
  EXPECT_EQ(s().BoxOrder[1], 5);
  EXPECT_EQ(s().BoxOrder[2], 1);
  EXPECT_EQ(BoxSortLabel(s()), SJ(u8"ソート： 騎手 順"));
  UmaIndexEntry horse;
  horse.UXCode = "20100009";
  horse.UXName = "X";
  ASSERT_TRUE(CheckHorses().AddCheckHorseRecord(horse, 2));
  Horse(9).UmaKey = "20100009";
  SortBoxRows(s(), 5);
  EXPECT_EQ(s().BoxOrder[1], 9);
  EXPECT_EQ(s().BoxOrder[2], 1);
  EXPECT_EQ(BoxSortLabel(s()), SJ(u8"ソート： チェック馬マーク 順"));
}

}  // namespace
}  // namespace zelq
