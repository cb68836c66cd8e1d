// The race search's day read (range kind 1, back from today to 1980) over
// generated seasons: the default search of the race search mode (winners
// of every race) and every runner of one racecourse's turf races. Ten
// seasons, then thirty (the store grows between them).
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>

#include "search_rows.h"
#include "screens/racelist/race_search.h"

namespace zelq {
namespace {

// Args: seasons, and 0 the default search or 1 every runner of 東京's turf races.
void BM_RaceSearchDayRead(benchmark::State& state) {
  bench::SeasonsStore(static_cast<int>(state.range(0)));
  const bool course = state.range(1) == 1;
  size_t rows = 0;
  bench::NeverStop host;
  for (auto _ : state) {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = course ? 5 : 4;
    s.Create();
    s.InitListMode();
    s.RangeKind = 1;
    if (course) {
      AddToSet(s.Cond.Place, 5);
      AddToSet(s.Cond.Track, 0);
    }
    std::string message;
    s.Continue(host, &message);
    rows = s.Rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["seasons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RaceSearchDayRead)
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace zelq
