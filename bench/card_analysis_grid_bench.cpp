// The card analysis's grid on the offscreen platform over the busiest day
// of a generated season (its first ★ tab, 40 rows): every cell's roles
// asked as a styled item view asks them (the delegate's style option, one
// request of all its roles per cell), and the grid painted as a repaint
// draws it through the screen's delegate.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTableView>
#include <algorithm>
#include <memory>
#include <string>

#include "bench_store.h"
#include "offscreen_app.h"
#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

constexpr int kAgRows = 40;

// One generated season and the analysis of its day with the most runners.
struct AgDay {
  bench::BenchStore store;
  CardAnalysis a;
  AgDay() {
    const std::vector<std::string> days = store.RegisterGeneratedSeason(2024);
    HeadlessDdenView view;
    std::string best;
    int most = 0;
    for (const std::string& d : days) {
      TDden menu(view);
      if (!menu.LoadRaceDay(d)) continue;
      int runners = 0;
      for (int i = 0; i < menu.Day.RaceCount; ++i) runners += menu.Day.RaceRows[i].EntryCount;
      if (runners > most) most = runners, best = d;
    }
    TDden menu(view);
    if (!best.empty() && menu.LoadRaceDay(best)) a.LoadDayCards(DdenRaceDay(menu), best);
  }
};

AgDay& Day() {
  static AgDay day;
  return day;
}

// The style option a styled delegate fills from the model's roles.
class AgOptionDelegate : public QStyledItemDelegate {
 public:
  void Fill(QStyleOptionViewItem* o, const QModelIndex& index) const { initStyleOption(o, index); }
};

// The model of the first ★ tab's grid over the day; nullptr (the benchmark
// skipped) without a racing day.
std::unique_ptr<AdenRowsModel> StarOneModel(benchmark::State& state) {
  bench::OffscreenApp();
  const CardAnalysis& a = Day().a;
  if (a.RowCount() == 0) {
    state.SkipWithError("no racing day");
    return nullptr;
  }
  const AdenLayout l = BuildAdenLayout(a, 6, {}, AdenOptionsFromSettings());
  auto model = std::make_unique<AdenRowsModel>(a, true, nullptr);
  model->SetItems(l.right, l.boundaryBefore);
  return model;
}

void BM_CardAnalysisGridRoles(benchmark::State& state) {
  const std::unique_ptr<AdenRowsModel> model = StarOneModel(state);
  if (!model) return;
  AgOptionDelegate delegate;
  const int rows = std::min(kAgRows, model->rowCount());
  for (auto _ : state) {
    for (int r = 0; r < rows; ++r) {
      for (int c = 0; c < model->columnCount(); ++c) {
        QStyleOptionViewItem o;
        delegate.Fill(&o, model->index(r, c));
        benchmark::DoNotOptimize(o.text.size());
      }
    }
  }
  state.counters["rows"] = rows;
  state.counters["columns"] = model->columnCount();
}
BENCHMARK(BM_CardAnalysisGridRoles)->Unit(benchmark::kMillisecond);

void BM_CardAnalysisGridPaint(benchmark::State& state) {
  const std::unique_ptr<AdenRowsModel> model = StarOneModel(state);
  if (!model) return;
  QTableView view;
  view.setAttribute(Qt::WA_DontShowOnScreen);
  view.setModel(model.get());
  view.setItemDelegate(new AdenCellDelegate(*model, &view));
  view.setHorizontalHeader(new AdenTitleHeader(*model, &view));
  view.verticalHeader()->setDefaultSectionSize(16);
  view.resize(1600, 16 * (kAgRows + 1) + 4);
  view.show();
  QApplication::processEvents();
  QImage image(view.size(), QImage::Format_RGB32);
  for (auto _ : state) {
    view.render(&image);
  }
  state.counters["columns"] = model->columnCount();
}
BENCHMARK(BM_CardAnalysisGridPaint)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
