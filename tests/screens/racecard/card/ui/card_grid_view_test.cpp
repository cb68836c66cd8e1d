// The race card grid on the offscreen platform: the card of a generated race
// in a card window of the started program, drawn into an image with the
// program's own cells, its pixels checked against the drawing rules.
#include "foundation/ui/qt_color.h"
#include "screens/racecard/card/ui/card_grid_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "app/race_day_openers.h"
#include "app/tvlm.h"
#include "card_window_fixture.h"
#include "devtools/season_generator.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_columns.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/racecard/card/card_runner_item_text.h"
#include "register_screens.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "support/batched_records.h"
#include "userdata/marks_horse.h"

namespace zelq {
namespace {


// A card window of the started program on the race of a generated season
// whose runners have the most past runs, opened from its race-day menu.
class CardGridViewTest : public test::SessionFixture {
 protected:
  void SetUp() override {
    session_ = std::make_unique<AppSession>(clock_, RegisterScreens, &messenger_);
    ASSERT_TRUE(session_->Start({}));
    session_->window().show();
    const devtools::GeneratedSeason season =
        devtools::GenerateSeason(2023, devtools::SeasonOptions{.small = true});
    ASSERT_TRUE(season.problem.empty()) << season.problem;
    std::vector<std::string> days;
    test::BatchedRecords batched(Vlm());
    for (const devtools::JvDataFile& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) { batched.Dispatch(r); });
      if (f.kind == "RA" && (days.empty() || days.back() != f.name.substr(4, 6))) {
        days.push_back(f.name.substr(4, 6));
      }
    }
    batched.Finish();
    Vlm().CloseStoreFiles();
    ASSERT_FALSE(days.empty());
    // The race of the season whose runners have the most past runs.
    HeadlessDdenView view;
    size_t best = 0;
    std::string bestDay;
    int index = -1;
    for (const std::string& d : days) {
      TDden menu(view);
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
          index = i;
        }
      }
    }
    ASSERT_GE(index, 0);
    ASSERT_TRUE(OpenDdenForDay(bestDay));
    QApplication::processEvents();
    const std::vector<DdenWindow*> menus = test::ChildWindows<DdenWindow>(*session_);
    ASSERT_EQ(menus.size(), 1u);
    ASSERT_TRUE(menus[0]->core().OpenRaceCard(index, 0));
    QApplication::processEvents();
    const std::vector<TMden*> cards = test::ChildWindows<TMden>(*session_);
    ASSERT_EQ(cards.size(), 1u);
    window_ = cards[0];
  }
  RaceCard& card() { return window_->card(); }

  std::unique_ptr<AppSession> session_;
  TMden* window_ = nullptr;
  std::vector<int> columns_ = {1,    3,    1001, 1002, 1007, 1010, 1017, 1022, 1024,
                               2001, 2002, 2007, 2010, 2017, 3001, 3002, 3007, 3010};
};

TEST_F(CardGridViewTest, FadedRowStripeAndSelectionInTheirColours) {
  FlagString& f = Shared().DenmaMain.WindowFlag;
  f.SetOn(19, true);  // stripes
  f.SetOn(16, true);  // fade "消" in horse mark 1
  // Fade the first runner with a run.
  int faded = 0;
  for (int n = 1; n <= card().runnerCount && faded == 0; ++n) {
    if (RunCount(card().runners[static_cast<size_t>(n - 1)]) > 0) faded = n;
  }
  ASSERT_GT(faded, 0);
  const O_UD& runner = card().runners[static_cast<size_t>(faded - 1)];
  ASSERT_TRUE(SetUmaMark(card().raceKey + StrFormat("%2.2d", runner.OUUmaban), SJ(u8"消"), false, 1));
  ASSERT_EQ(card().runners[static_cast<size_t>(faded - 1)].OUUmaMark[0], SJ(u8"消"));

  CardGridView grid(card(), false);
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
  EXPECT_EQ(inner(0, 2), ToQColor(static_cast<Color>(Shared().MainWindow.BackColor2)));
  EXPECT_EQ(inner(0, plainRow), ToQColor(static_cast<Color>(Shared().MainWindow.BackColor)));
  EXPECT_NE(Shared().MainWindow.BackColor, Shared().MainWindow.BackColor2);
  // The selection in navy.
  EXPECT_EQ(inner(2, 3), ToQColor(vga::kNavy));
  EXPECT_EQ(inner(3, 4), ToQColor(vga::kNavy));
  EXPECT_NE(inner(4, 4), ToQColor(vga::kNavy));
  // The faded runner's texts in silver, none in black (the group line at
  // the left edge of the run's first column aside).
  const QRect r = grid.visualRect(grid.model()->index(faded, 2));  // date of its last run
  int silver = 0, black = 0;
  for (int y = r.top(); y <= r.bottom(); ++y) {
    for (int x = r.left() + 2; x <= r.right(); ++x) {
      const QColor c = image.pixelColor(x, y);
      silver += c == ToQColor(vga::kSilver);
      black += c == QColor(0, 0, 0);
    }
  }
  EXPECT_GT(silver, 5);
  EXPECT_EQ(black, 0);
  // The caption row: run 1 on $8080FF.
  EXPECT_EQ(inner(2, 0), ToQColor(0x8080FF));

}

TEST_F(CardGridViewTest, NothingIsDrawnWhileTheCardLoads) {
  CardGridView grid(card(), false);
  grid.SetColumns(columns_, 0);
  grid.resize(800, 400);
  grid.show();
  QApplication::processEvents();
  card().busy = true;
  const QImage image = grid.viewport()->grab().toImage();
  card().busy = false;
  // The cells are not painted: no cell holds the grid's background colours.
  const QRect r = grid.visualRect(grid.model()->index(1, 2));
  const QColor c = image.pixelColor(r.left() + 1, r.top() + 1);
  EXPECT_NE(c, ToQColor(static_cast<Color>(Shared().MainWindow.BackColor)));
  EXPECT_NE(c, ToQColor(static_cast<Color>(Shared().MainWindow.BackColor2)));
}

TEST_F(CardGridViewTest, ColumnsOfTheCardsTabWithTheCatalogueTexts) {
  BuildColumns(card());
  ASSERT_GT(card().columns.count, 0);
  CardGridView left(card(), false), right(card(), true);
  left.SetColumnsFromCard();
  right.SetColumnsFromCard();
  const int split = card().columns.splitCount;
  EXPECT_EQ(left.model()->columnCount() + right.model()->columnCount(), card().columns.count);
  EXPECT_EQ(left.model()->columnCount(), split > 0 ? split : card().columns.count);
  // Every runner column shows the catalogue's text of its item.
  for (int k = 0; k < card().columns.count; ++k) {
    const int code = card().columns.codes[static_cast<size_t>(k)];
    if (code < 0 || code >= 1000) continue;
    const bool inLeft = split == 0 || k < split;
    const CellPaint p = (inLeft ? left : right).CellAt(inLeft ? k : k - split, 1, false, false);
    EXPECT_EQ(p.text, RunnerItemText(card(), code, 1, 0)) << code;
  }
}

}  // namespace
}  // namespace zelq
