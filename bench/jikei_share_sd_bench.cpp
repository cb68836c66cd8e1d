// "単勝シェアの標準偏差(レース値)" of the race list over every runner of the
// last ten (then thirty) generated seasons: each race's stored runners read
// once for the spread of their win shares, written into "ワーク１".
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "screens/racelist/dlog_jikei_list_odds.h"
#include "screens/racelist/dlog_work_data.h"
#include "search_rows.h"

namespace zelq {
namespace {

// Args: seasons.
void BM_LoadTanShareSD(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  const JikeiListRows list{&rows, true, 0, static_cast<int>(rows.size()) - 1, false};
  int written = 0;
  size_t entries = 0;
  for (auto _ : state) {
    WorkDataLists lists;
    WorkDataRows work;
    work.lists = &lists;
    work.rows = &rows;
    written = LoadTanShareSD(list, work, {});
    entries = lists.Count(0);
  }
  benchmark::DoNotOptimize(entries);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["written"] = static_cast<double>(written);
}
BENCHMARK(BM_LoadTanShareSD)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zelq
