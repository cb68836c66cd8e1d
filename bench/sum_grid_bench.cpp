// The summary grid of the horses (kind 3, tens of thousands of groups) over
// every runner of ten and of thirty generated seasons: one screen of cells
// (40 group rows of the tab "全て") through the grid's cell routine, with
// each row's band, the measures' texts and the key column's check-horse
// lookup. The build itself runs once per size.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_sum_columns.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_grid_cells.h"

namespace zelq {
namespace {

// Args: seasons.
void BM_HorseSummaryScreenCells(benchmark::State& state) {
  const std::vector<OS_UD>& rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  SumEngine e;
  e.rows = &rows;
  e.ShowSumKind(3);
  SumColumnContext ctx;
  ctx.kind = 3;
  ctx.rowCount = rows.size();
  const std::vector<int> columns = BuildSumColumns(3, {}, ctx);
  SumGridData data;
  data.engine = &e;
  data.columns = &columns;
  data.stripes = true;
  data.text.dosuCols = 6;
  data.text.dosuDigits = 5;
  data.kindCaption = e.ItemCaption(1, 3);
  constexpr int kScreenRows = 40;
  const int top = static_cast<int>(e.groups.size() / 2);
  size_t bytes = 0;
  for (auto _ : state) {
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) bytes += SumTitleCell(data, c).text.size();
    for (int r = top; r < top + kScreenRows; ++r) {
      for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        bytes += SumGroupCell(data, c, r, false).text.size();
      }
    }
  }
  benchmark::DoNotOptimize(bytes);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["groups"] = static_cast<double>(e.groups.size());
  state.counters["columns"] = static_cast<double>(columns.size());
}
BENCHMARK(BM_HorseSummaryScreenCells)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
