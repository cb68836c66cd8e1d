// The race list written whole as laid out on "基本" (left and main grids):
// the default search of the race search mode (winners, back from 2025 to
// 1980) over generated seasons, as CSV and as formatted text with rule
// lines. Ten seasons, then thirty.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string_view>

#include "search_rows.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {
namespace {

// Counts the bytes instead of keeping them.
struct CountingSink : ListOutputSink {
  bool WriteLine(std::string_view line) override {
    bytes += line.size() + 2;
    return true;
  }
  size_t bytes = 0;
};

// Args: seasons, mode (0 formatted text, 1 CSV).
void BM_WriteWholeList(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::SearchRowsOf(static_cast<int>(state.range(0)), 4);
  const ListColumns columns = BuildListColumns(0, {}, ListColumnState{});
  ListGridData grid;
  grid.rows = &rows;
  grid.columns = &columns;
  ListItemState itemState;
  ReadListItemSettings(itemState);
  ListItemSource source;
  ListOutputView view;
  view.grid = &grid;
  view.state = &itemState;
  view.source = &source;
  ListOutputSettings settings;
  settings.ruleLines = true;
  settings.csvTitle = true;
  size_t bytes = 0;
  for (auto _ : state) {
    CountingSink sink;
    WriteWholeListOutput(view, settings, sink, static_cast<int>(state.range(1)));
    bytes = sink.bytes;
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
}
BENCHMARK(BM_WriteWholeList)
    ->Args({10, 1})
    ->Args({10, 0})
    ->Args({30, 1})
    ->Args({30, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zelq
