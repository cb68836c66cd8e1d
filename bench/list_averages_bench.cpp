// The race list's averages ("各平均"): the three blocks (all rows, the
// marked rows, a selected block) over every runner of ten, then thirty
// generated seasons read by the race search. A third of the rows are marked
// and the block is the middle half of the list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_list_averages.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {
namespace {

// Every runner of the seasons, every third row marked.
std::vector<OS_UD>& AverageRowsOf(int seasons) {
  static int held = 0;
  static std::vector<OS_UD> rows;
  if (seasons != held) {
    held = seasons;
    rows = bench::RunnerRowsOf(seasons);
    for (size_t i = 0; i < rows.size(); i += 3) rows[i].OSRowFlag |= kRowFlagMarked;
  }
  return rows;
}

// Args: seasons.
void BM_ListAverages(benchmark::State& state) {
  const std::vector<OS_UD>& rows = AverageRowsOf(static_cast<int>(state.range(0)));
  ListAverageInput in;
  in.rows = &rows;
  in.blockFrom = static_cast<long>(rows.size() / 4);
  in.blockTo = static_cast<long>(rows.size() * 3 / 4);
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = AveragesText(in);
    bytes = text.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["seasons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ListAverages)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace zelq
