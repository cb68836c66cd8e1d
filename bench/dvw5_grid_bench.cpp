// The virtual WIN5 screen's combination grid painted on the offscreen
// platform: 100,000 combinations (18 horses picked in every leg) and one
// screen of the grid (1200 x 800) rendered as a repaint draws it, every
// visible cell computed from the per-leg tables when drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QTableView>
#include <memory>

#include "bench_store.h"
#include "dvw5_full_field.h"
#include "offscreen_app.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/ui/dvw5_window.h"

namespace zelq {
namespace {

// The screen on a headless race-day menu with 18 horses picked in every
// leg, at the 100,000-row cap.
struct Dvw5GridScreen {
  bench::BenchStore store;
  HeadlessDdenView menuView;
  TDden menu{menuView};
  std::unique_ptr<TfmDVW5> window;

  Dvw5GridScreen() {
    menu.Day.DayDate = "20240602";
    window = std::make_unique<TfmDVW5>(menu);
    bench::FillDvw5FullField(window->screen());
    window->SelectionChanged();
  }
};

void BM_Dvw5OddsGridScreen(benchmark::State& state) {
  bench::OffscreenApp();
  Dvw5GridScreen screen;
  QTableView* grid = screen.window->oddsGrid();
  grid->setAttribute(Qt::WA_DontShowOnScreen);
  grid->setParent(nullptr);
  grid->resize(1200, 800);
  grid->show();
  QApplication::processEvents();
  QImage image(grid->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    grid->render(&image);
  }
  if (grid->model()->rowCount() != 100000) state.SkipWithError("the list is not at its cap");
  state.counters["rows shown"] = grid->rowAt(grid->viewport()->height() - 1) + 1;
  state.counters["columns"] = grid->model()->columnCount();
  grid->setParent(screen.window.get());
}
BENCHMARK(BM_Dvw5OddsGridScreen)->Unit(benchmark::kMillisecond);

// The same screen's cells alone, each computed once.
void BM_Dvw5OddsGridCells(benchmark::State& state) {
  bench::OffscreenApp();
  Dvw5GridScreen screen;
  const Dvw5Screen& s = screen.window->screen();
  for (auto _ : state) {
    for (int row = 0; row < 36; ++row) {
      for (int c = 0; c < Dvw5ColumnCount(s.OddsColumns); ++c)
        benchmark::DoNotOptimize(Dvw5OddsCell(s, Dvw5ColumnItem(s.OddsColumns, c), row));
    }
  }
}
BENCHMARK(BM_Dvw5OddsGridCells)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
