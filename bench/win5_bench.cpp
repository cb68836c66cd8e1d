// The WIN5 data list over a generated span of 2011-2024 (race, runner and
// WIN5 records registered into an empty data folder, the calendar loaded):
// the load of every WIN5 day of the span as "全期間" loads it (items are
// days), and the cells of one screen of the tab "全て" (40 rows of every
// column; items are cells).
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "bench_store.h"
#include "screens/win5/list/win5_screen.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSpanEnd{2024, 12, 28, 10, 0, 0, 0};

BenchStore& SpanStore() {
  static const std::unique_ptr<BenchStore> store = [] {
    auto s = std::make_unique<BenchStore>(kSpanEnd);
    // WIN5 records are stored by the data intake's writer, not the dispatch.
    BenchStore* raw = s.get();
    s->RegisterSeasons(2011, 2024, {"RA", "SE", "WF"},
                       [raw](std::string_view kind, std::string_view r) {
                         if (kind == "WF") raw->vlm->EntJvWF(r);
                       });
    return s;
  }();
  zelq::SetVlm(store->vlm.get());
  return *store;
}

void LoadEveryWin5Day(benchmark::State& state) {
  SpanStore();
  int rows = 0;
  for (auto _ : state) {
    zelq::Win5Screen screen;
    screen.FromDate = "20110424";
    screen.ToDate = "20241231";
    screen.LoadRange();
    rows = screen.RowCount();
    benchmark::DoNotOptimize(rows);
  }
  if (rows == 0) state.SkipWithError("no WIN5 day in the span");
  state.SetItemsProcessed(state.iterations() * rows);
  state.counters["days"] = rows;
}
BENCHMARK(LoadEveryWin5Day)->Unit(benchmark::kMillisecond);

void OneScreenOfAllItems(benchmark::State& state) {
  SpanStore();
  zelq::Win5Screen screen;
  screen.FromDate = "20110424";
  screen.ToDate = "20241231";
  if (!screen.LoadRange()) {
    state.SkipWithError("no WIN5 day in the span");
    return;
  }
  screen.SetTab(4);
  constexpr int kRows = 40;
  const int columns = screen.ColumnCount();
  for (auto _ : state) {
    for (int r = 1; r <= kRows; ++r) {
      for (int c = 0; c < columns; ++c)
        benchmark::DoNotOptimize(screen.Cell(c, r).line1.text.size());
    }
  }
  state.SetItemsProcessed(state.iterations() * kRows * columns);
  state.counters["columns"] = columns;
}
BENCHMARK(OneScreenOfAllItems)->Unit(benchmark::kMillisecond);

}  // namespace
