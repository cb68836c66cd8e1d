// The race list's "補正タイムを外部指数として読み込む(&H)" over every runner of
// the last ten (then thirty) generated seasons: each row's corrected time,
// rank and comparison value. Ten seasons (about 480,000 rows) stay well
// under a second on one core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_ext_index_load.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {
namespace {

// Args: seasons.
void BM_LoadCorrectedTimeIndex(benchmark::State& state) {
  RaceSearch s(std::make_shared<NoSearchLookups>());
  s.Rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  // The generated store holds no standard-time table: each timed run gets a
  // base time near its own time.
  for (size_t i = 0; i < s.Rows.size(); ++i) {
    OS_UD& r = s.Rows[i];
    if (r.OSTime != 0) r.OSStx = static_cast<uint16_t>(r.OSTime + static_cast<int>(i % 31) - 15);
  }
  const IndexFillRange range{true, 0, static_cast<int>(s.Rows.size()) - 1};
  int64_t valued = 0;
  for (auto _ : state) {
    LoadBuiltInIndex(s, kIndexKindHosei, range);
    valued = 0;
    for (const OS_UD& r : s.Rows) valued += r.OSIndexValue > 0 ? 1 : 0;
  }
  benchmark::DoNotOptimize(valued);
  state.counters["rows"] = static_cast<double>(s.Rows.size());
  state.counters["valued"] = static_cast<double>(valued);
}
BENCHMARK(BM_LoadCorrectedTimeIndex)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zelq
