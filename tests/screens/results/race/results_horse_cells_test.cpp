// The results grid's cells that read the user's lists and the program's
// other stores, from a stored race: the check-horse badge and name colour,
// corrected times against the standard time, the jockey's unset check flag,
// the horse's current totals and the silks cell.
#include "screens/results/race/results_horse_cells.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/tvlm.h"
#include "foundation/odds_timing.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "results_fixture.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_screen.h"
#include "screens/results/race/results_tabs.h"
#include "support/test_vlm.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

class ResultHorseCellsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreResultRace("2024060805020311", '7', 3);
    screen_ = std::make_unique<ResultsScreen>(nullptr);
    ASSERT_TRUE(screen_->OpenRace("05242311"));
    map_.boundary.assign(2, false);
    st_.map = &map_;
  }
  // The cell of `item` on grid row 1 (the winner, horse 1).
  CellPaint Cell(int item) {
    map_.items = {item};
    return ResultGridCell(screen_->sd(), screen_->load(), st_, 0, 1, false, false);
  }

  std::unique_ptr<ResultsScreen> screen_;
  ColumnMap map_;
  ResultGridState st_;
};

// Sorting the 上り tab by Ｃ puts the check horses first, by their type.
TEST_F(ResultHorseCellsTest, CheckHorsesSortFirstByTheirType) {
  EXPECT_EQ(SortRunnersByItem(screen_->sd(), 5), (std::vector<int>{1, 2, 3}));
  const std::pair<int, int> checks[] = {{3, 2}, {2, 1}};  // horse, type
  for (const auto& [horse, type] : checks) {
    TCheckUmaList entry;
    entry.uma = screen_->sd().Runners[static_cast<size_t>(horse - 1)].Horse;
    entry.type = type;
    entry.date = "240601";
    CheckHorses().TakeCheckHorseEntry(entry, true);
  }
  EXPECT_EQ(SortRunnersByItem(screen_->sd(), 5), (std::vector<int>{2, 3, 1}));
}

// A runner without a time shows "------" in the time column.
TEST_F(ResultHorseCellsTest, NoTimeIsDrawnAsDashes) {
  constexpr std::string_view kId = "2024060805020312";
  devtools::JvRecordBuilder ra = test::ResultRa(kId, '7', 2);
  ASSERT_EQ(Vlm().EntJvRA(test::Body(ra)), 1);
  for (int h = 1; h <= 2; ++h) {
    devtools::JvRecordBuilder se = test::ResultSe(kId, '7', h);
    if (h == 1) se.Set("Time", 0);
    ASSERT_TRUE(Vlm().EntJvSE(test::Body(se)));
  }
  screen_ = std::make_unique<ResultsScreen>(nullptr);
  ASSERT_TRUE(screen_->OpenRace("05242312"));
  ASSERT_EQ(screen_->sd().Runners[0].RaceTime, 0);
  EXPECT_EQ(Cell(9).text, "------");
}

TEST_F(ResultHorseCellsTest, CheckHorseBadgeAndNameColour) {
  EXPECT_TRUE(Cell(5).pieces.empty());
  TCheckUmaList entry;
  entry.uma = screen_->sd().Runners[0].Horse;
  entry.type = 2;
  entry.date = "240601";
  CheckHorses().TakeCheckHorseEntry(entry, true);
  const CellPaint badge = Cell(5);
  ASSERT_EQ(badge.pieces.size(), 2u);
  EXPECT_TRUE(badge.pieces[0].rounded);
  EXPECT_EQ(badge.pieces[0].back, CheckHorseList::CheckHorseTypeColor(2));
  EXPECT_EQ(badge.pieces[1].text, CheckHorseList::CheckHorseTypeName(2));
  EXPECT_EQ(badge.pieces[1].textColor, CheckHorseList::CheckHorseTypeFontColor(2));
  // The name on light cyan only with "チェック馬の馬名の背景色を水色で表示する".
  Shared().MainWindow.WindowFlag.SetOn(25, false);
  EXPECT_NE(Cell(50).style.back, Color{0xFFFF80});  // light cyan
  Shared().MainWindow.WindowFlag.SetOn(25, true);
  EXPECT_EQ(Cell(50).style.back, Color{0xFFFF80});
  EXPECT_EQ(Cell(50).style.font, CellFont::kUiGothic);
}

TEST_F(ResultHorseCellsTest, CorrectedTimesNeedTheStandardTime) {
  // Horse 1 ran 1:34.6 (946 tenths).
  EXPECT_EQ(Cell(10).text, "");
  EXPECT_EQ(Cell(81).text, "");
  EXPECT_NE(Cell(150).style.text, vga::kRed);
  st_.standardTime = 950;
  Shared().MainWindow.WindowFlag.SetSlice(10, "1");  // 100 + standard - time
  EXPECT_EQ(Cell(10).text, "104");
  EXPECT_FALSE(Cell(81).text.empty());
  EXPECT_EQ(Cell(150).style.text, vga::kRed);  // within the standard time
  st_.standardTime = 840;
  EXPECT_EQ(Cell(10).text, "");  // below 1
}

TEST_F(ResultHorseCellsTest, CheckFlagTotalsAndSilks) {
  const CellPaint flag = Cell(209);
  EXPECT_EQ(flag.text, SJ(u8" (未設定)"));
  EXPECT_EQ(flag.style.text, vga::kSilver);
  const CellPaint totals = Cell(115);
  EXPECT_EQ(totals.text.size(), 11u);  // four counts "%2d" joined by "-"
  EXPECT_EQ(totals.text[2], '-');
  const CellPaint silks = Cell(156);
  EXPECT_EQ(silks.style.draw, CellDraw::kNone);
  EXPECT_EQ(silks.text, "");
}

TEST_F(ResultHorseCellsTest, TimedOddsTitlesNameTheirTiming) {
  // Conditions 1 and 4 of the settings' defaults.
  map_.items = {159};
  EXPECT_EQ(ResultGridCell(screen_->sd(), screen_->load(), st_, 0, 0, false, false).text,
            "[1] " + OddsTimingText(Shared().OddsFile.JikeiCond[1], 2));
  map_.items = {180};
  EXPECT_EQ(ResultGridCell(screen_->sd(), screen_->load(), st_, 0, 0, false, false).text,
            "[4] " + OddsTimingText(Shared().OddsFile.JikeiCond[4], 2));
  // No timing: the catalogue's title.
  Shared().OddsFile.JikeiCond[2] = "9";
  map_.items = {160};
  EXPECT_EQ(ResultGridCell(screen_->sd(), screen_->load(), st_, 0, 0, false, false).text, ResultItemTitle(160));
  // No odds stored: zero odds and no popularity.
  const CellPaint odds = Cell(159);
  EXPECT_EQ(odds.text.substr(0, 5), "  0.0");
}

}  // namespace
}  // namespace zelq
