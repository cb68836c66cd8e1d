// The CSV viewer "CSVデータ読込" opened on one long line of commas, from the
// show to its first painting on the offscreen platform. Aim: a 1 MB line
// (1,000,001 empty fields) opens in under a second; before the widths were
// set in one pass, 50,001 fields took 1.4-2.0 s and 200,001 fields 24-26 s.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTableView>
#include <string>

#include "bench_store.h"
#include "offscreen_app.h"
#include "userdata/ui/csv_view_dialog.h"

namespace zelq {
namespace {

void BM_CsvViewerOpensOneLongLine(benchmark::State& state) {
  bench::OffscreenApp();
  bench::BenchStore store;
  const std::string line(static_cast<size_t>(state.range(0)), ',');
  int columns = 0;
  for (auto _ : state) {
    CsvViewDialog dialog;
    dialog.setAttribute(Qt::WA_DontShowOnScreen);
    dialog.view().SourceLines = {line};
    dialog.show();
    QApplication::processEvents();
    columns = dialog.grid()->model()->columnCount();
  }
  if (columns != state.range(0) + 2) state.SkipWithError("not every field is a column");
  state.counters["fields"] = state.range(0) + 1;
}
BENCHMARK(BM_CsvViewerOpensOneLongLine)
    ->Arg(50000)
    ->Arg(200000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace zelq
