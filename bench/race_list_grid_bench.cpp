// The race list's grids over an all-runner search (list mode 5, every
// runner back from 2025 to 1980) of generated seasons: one screen of cells
// of "基本" (40 rows of the left and main grids) through the cell frame,
// and the totals panel over every row. Ten seasons, then thirty.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string_view>

#include "search_rows.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_list_totals.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {
namespace {

// Args: seasons.
void BM_ListScreenCells(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::SearchRowsOf(static_cast<int>(state.range(0)), 5);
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
  const std::vector<OS_UD>& rows = bench::SearchRowsOf(static_cast<int>(state.range(0)), 5);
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
