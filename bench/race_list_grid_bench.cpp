// The race list's grids over an all-runner search (list mode 5, every
// runner back from 2025 to 1980) of generated seasons: one screen of cells
// of "基本" (40 rows of the left and main grids) through the cell frame,
// and the totals panel over every row. Ten seasons, then thirty.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string_view>

#include "bench_store.h"
#include "screens/racelist/list_cells.h"
#include "screens/racelist/list_totals.h"
#include "screens/racelist/race_search.h"

namespace zelq {
namespace {

struct NeverStop : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return true; }
};

// The rows of the search over `seasons` seasons up to 2024, read once.
const std::vector<OS_UD>& RowsOf(int seasons) {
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
  s.ListMode = 5;
  s.Create();
  s.InitListMode();
  s.RangeKind = 1;
  NeverStop host;
  std::string message;
  s.Continue(host, &message);
  rows[seasons] = std::move(s.Rows);
  return rows[seasons];
}

// Args: seasons.
void BM_ListScreenCells(benchmark::State& state) {
  std::vector<OS_UD> rows = RowsOf(static_cast<int>(state.range(0)));
  const ListColumns columns = BuildListColumns(0, {}, ListColumnState{});
  ListGridData data;
  data.rows = &rows;
  data.columns = &columns;
  ListFrameOptions options;
  options.stripes = true;
  options.borderLine = 1;
  ListItemState itemState;
  ReadListItemSettings(itemState);
  ListItemSource source;
  constexpr int kScreenRows = 40;
  const int top = static_cast<int>(rows.size() / 2);
  size_t bytes = 0;
  for (auto _ : state) {
    for (int r = top; r < top + kScreenRows; ++r) {
      for (int tag : {kListGridLeft, kListGridMain}) {
        for (size_t c = 0; c < columns.Of(tag).size(); ++c) {
          const ListFrameCell f =
              ListDataCell(data, options, itemState, source, tag, static_cast<int>(c), r, 0, false);
          bytes += f.cell.text.size();
        }
      }
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_ListScreenCells)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_ShowListTotals(benchmark::State& state) {
  const std::vector<OS_UD>& rows = RowsOf(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const ListTotalsPanel p =
        ShowListTotals(rows, 0, static_cast<int>(rows.size()) - 1, 3650, SumTallyOptions{true, false, false});
    benchmark::DoNotOptimize(p.totalRuns);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_ShowListTotals)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
