// The race card grid on the offscreen platform: a card of a generated race
// drawn into an image, its pixels checked against the drawing rules.
#include "screens/racecard/ui/card_grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card_columns.h"
#include "screens/racecard/dden_race_day.h"
#include "screens/racecard/race_card.h"
#include "screens/racecard/runner_item_text.h"
#include "screens/raceday/race_day_menu.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

QColor Rgb(Color c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Horse number and name, standing in for the runner items in these pictures.
class NumberAndName : public RunnerCellSource {
 public:
  void Caption(RaceCard&, const CardDrawState&, int item, int, int, CellPaint& p) override {
    p.text = item == 1 ? SJ(u8"番") : SJ(u8"  馬名");
  }
  void Cell(RaceCard& card, const CardDrawState&, int item, int runnerNo, const RowLook&,
            CellPaint& p) override {
    const O_UD& r = card.runners[static_cast<size_t>(runnerNo - 1)];
    p.text = item == 1 ? StrFormat("%2d", r.OUUmaban) : r.OUIndex.UXName.str();
  }
  int Width(RaceCard&, int item) override { return item == 1 ? 2 : 18; }
};

class CardGridViewTest : public ::testing::Test {
 protected:
  void SetUp() override { Load(true); }
  void TearDown() override { SetRunnerCells(nullptr); }

  // Registers a generated season and loads the card of the race whose
  // runners have the most past runs.
  void Load(bool small) {
    const devtools::GeneratedSeason season =
        devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = small});
    ASSERT_TRUE(season.problem.empty()) << season.problem;
    std::vector<std::string> days;
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) { Vlm().DispatchRecord(r); });
      if (f.kind == "RA" && (days.empty() || days.back() != f.name.substr(4, 6))) {
        days.push_back(f.name.substr(4, 6));
      }
    }
    Vlm().CloseStoreFiles();
    ASSERT_FALSE(days.empty());
    // The race of the season whose runners have the most past runs.
    size_t best = 0;
    std::string bestDay;
    for (const std::string& d : days) {
      TDden menu(view_);
      if (!menu.LoadRaceDay(d)) continue;
      DdenRaceDay day(menu);
      for (int i = 0; i < menu.Day.RaceCount; ++i) {
        RaceCard c;
        c.day = &day;
        c.raceIndex = i;
        c.raceRecord = menu.GetRaceLine(i);
        c.ShowRace();
        size_t runs = 0;
        for (const O_UD& r : c.runners) runs += std::min<size_t>(RunCount(r), 3);
        if (runs > best && c.runnerCount >= 6) {
          best = runs;
          bestDay = d;
          index_ = i;
        }
      }
    }
    ASSERT_GE(index_, 0);
    menu_ = std::make_unique<TDden>(view_);
    ASSERT_TRUE(menu_->LoadRaceDay(bestDay));
    day_ = std::make_unique<DdenRaceDay>(*menu_);
    card_.day = day_.get();
    card_.raceIndex = index_;
    card_.raceRecord = menu_->GetRaceLine(index_);
    card_.ShowRace();
    SetRunnerCells(&names_);
  }

  test::TestVlm env_;
  HeadlessDdenView view_;
  std::unique_ptr<TDden> menu_;
  std::unique_ptr<DdenRaceDay> day_;
  int index_ = -1;
  RaceCard card_;
  NumberAndName names_;
  std::vector<int> columns_ = {1,    3,    1001, 1002, 1007, 1010, 1017, 1022, 1024,
                               2001, 2002, 2007, 2010, 2017, 3001, 3002, 3007, 3010};
};

TEST_F(CardGridViewTest, FadedRowStripeAndSelectionInTheirColours) {
  FlagString& f = Shared().DenmaMain.WindowFlag;
  f.SetOn(19, true);  // stripes
  f.SetOn(16, true);  // fade "消" in horse mark 1
  // Fade the first runner with a run.
  int faded = 0;
  for (int n = 1; n <= card_.runnerCount && faded == 0; ++n) {
    if (RunCount(card_.runners[static_cast<size_t>(n - 1)]) > 0) faded = n;
  }
  ASSERT_GT(faded, 0);
  card_.runners[static_cast<size_t>(faded - 1)].OUUmaMark[0] = SJ(u8"消");

  CardGridView grid(card_, false);
  grid.SetColumns(columns_, 0);
  grid.resize(1200, 600);
  grid.show();
  // A selection of several cells: rows 3 and 4, columns 2 and 3.
  grid.selectionModel()->select(QItemSelection(grid.model()->index(3, 2), grid.model()->index(4, 3)),
                                QItemSelectionModel::ClearAndSelect);
  QApplication::processEvents();
  const QImage image = grid.viewport()->grab().toImage();
  auto inner = [&](int col, int row) {
    const QRect r = grid.visualRect(grid.model()->index(row, col));
    return image.pixelColor(r.left() + 3, r.top() + 1);  // clear of a group line
  };
  // Stripes: even rows on the alternate colour.
  const int plainRow = faded == 1 ? 3 : 1;
  EXPECT_EQ(inner(0, 2), Rgb(static_cast<Color>(Shared().MainWindow.BackColor2)));
  EXPECT_EQ(inner(0, plainRow), Rgb(static_cast<Color>(Shared().MainWindow.BackColor)));
  EXPECT_NE(Shared().MainWindow.BackColor, Shared().MainWindow.BackColor2);
  // The selection in navy.
  EXPECT_EQ(inner(2, 3), Rgb(vga::kNavy));
  EXPECT_EQ(inner(3, 4), Rgb(vga::kNavy));
  EXPECT_NE(inner(4, 4), Rgb(vga::kNavy));
  // The faded runner's texts in silver, none in black (the group line at
  // the left edge of the run's first column aside).
  const QRect r = grid.visualRect(grid.model()->index(faded, 2));  // date of its last run
  int silver = 0, black = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left() + 2; x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      silver += c == Rgb(vga::kSilver);
      black += c == QColor(0, 0, 0);
    }
  }
  EXPECT_GT(silver, 5);
  EXPECT_EQ(black, 0);
  // The caption row: run 1 on $8080FF.
  EXPECT_EQ(inner(2, 0), Rgb(0x8080FF));

}

TEST_F(CardGridViewTest, NothingIsDrawnWhileTheCardLoads) {
  CardGridView grid(card_, false);
  grid.SetColumns(columns_, 0);
  grid.resize(800, 400);
  grid.show();
  QApplication::processEvents();
  card_.busy = true;
  const QImage image = grid.viewport()->grab().toImage();
  card_.busy = false;
  // The cells are not painted: no cell holds the grid's background colours.
  const QRect r = grid.visualRect(grid.model()->index(1, 2));
  const QColor c = image.pixelColor(r.left() + 1, r.top() + 1);
  EXPECT_NE(c, Rgb(static_cast<Color>(Shared().MainWindow.BackColor)));
  EXPECT_NE(c, Rgb(static_cast<Color>(Shared().MainWindow.BackColor2)));
}

TEST_F(CardGridViewTest, ColumnsOfTheCardsTabWithTheCatalogueTexts) {
  SetRunnerCells(nullptr);
  BuildColumns(card_);
  ASSERT_GT(card_.columns.count, 0);
  CardGridView left(card_, false), right(card_, true);
  left.SetColumnsFromCard();
  right.SetColumnsFromCard();
  const int split = card_.columns.splitCount;
  EXPECT_EQ(left.model()->columnCount() + right.model()->columnCount(), card_.columns.count);
  EXPECT_EQ(left.model()->columnCount(), split > 0 ? split : card_.columns.count);
  // Every runner column shows the catalogue's text of its item.
  for (int k = 0; k < card_.columns.count; ++k) {
    const int code = card_.columns.codes[static_cast<size_t>(k)];
    if (code < 0 || code >= 1000) continue;
    const bool inLeft = split == 0 || k < split;
    const CellPaint p = (inLeft ? left : right).CellAt(inLeft ? k : k - split, 1, false, false);
    EXPECT_EQ(p.text, RunnerItemText(card_, code, 1, 0)) << code;
  }
}

}  // namespace
}  // namespace zelq
