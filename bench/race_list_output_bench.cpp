// The race list written whole as laid out on "基本" (left and main grids):
// the default search of the race search mode (winners, back from 2025 to
// 1980) over generated seasons, as CSV and as formatted text with rule
// lines. Ten seasons, then thirty.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string_view>

#include "bench_store.h"
#include "screens/racelist/list_cells.h"
#include "screens/racelist/output/list_output.h"
#include "screens/racelist/race_search.h"

namespace zelq {
namespace {

struct NeverStop : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return true; }
};

// Counts the bytes instead of keeping them.
struct CountingSink : ListOutputSink {
  bool WriteLine(std::string_view line) override {
    bytes += line.size() + 2;
    return true;
  }
  size_t bytes = 0;
};

const std::vector<OS_UD>& WinnersOf(int seasons) {
  static std::unique_ptr<bench::BenchStore> store;
  static int held = 0;
  static std::map<int, std::vector<OS_UD>> rows;
  if (rows.contains(seasons)) return rows[seasons];
  if (!store) store = std::make_unique<bench::BenchStore>(DateTime{2025, 1, 1, 10, 0, 0, 0});
  if (seasons > held) {
    store->RegisterSeasons(2025 - seasons, 2024 - held, {"RA", "SE", "HR"});
    held = seasons;
  }
  RaceSearch s(std::make_shared<NoSearchLookups>());
  s.ListMode = 4;
  s.Create();
  s.InitListMode();
  s.RangeKind = 1;
  NeverStop host;
  std::string message;
  s.Continue(host, &message);
  rows[seasons] = std::move(s.Rows);
  return rows[seasons];
}

// Args: seasons, mode (0 formatted text, 1 CSV).
void BM_WriteWholeList(benchmark::State& state) {
  std::vector<OS_UD> rows = WinnersOf(static_cast<int>(state.range(0)));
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
