// The race search's day read (range kind 1, back from today to 1980) over
// generated seasons: the default search of the race search mode (winners
// of every race) and every runner of one racecourse's turf races. Ten
// seasons, then thirty (the store grows between them); then a period of
// 1,000 months over the thirty seasons beside one of their own span. Last,
// each search beside the read of the store's files it reads from, in one
// run, so that the ratio holds on any machine; the list of every runner
// also reports the peak memory of the program.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_race_search.h"
#include "search_rows.h"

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

// A period far longer than the store beside one of the store's own span:
// the read ends at the oldest registered day either way, so the two take
// the same time. Args: seasons, and 0 range kind 3 over 1,000 months from
// 2024-12-31 or 1 range kind 2 from 2024-12-31 to the first season's
// 1 January.
void BM_RaceSearchLongPeriod(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  bench::SeasonsStore(seasons);
  const bool months = state.range(1) == 0;
  size_t rows = 0;
  bench::NeverStop host;
  for (auto _ : state) {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 4;
    s.Create();
    s.InitListMode();
    s.ReadFrom = "20241231";
    if (months) {
      s.RangeKind = 3;
      s.RangeMonths = 1000;
    } else {
      s.RangeKind = 2;
      s.ReadTo = std::to_string(2025 - seasons) + "0101";
    }
    std::string message;
    s.Continue(host, &message);
    rows = s.Rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["seasons"] = static_cast<double>(seasons);
}
BENCHMARK(BM_RaceSearchLongPeriod)
    ->Args({30, 0})
    ->Args({30, 1})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// Args: seasons, and 0 the read of the store's files, 1 the default search
// (winners), 2 every runner of 東京's turf races, 3 every runner of the
// seasons (range kind 2 down to the first season's 1 January); last the
// search's threads (1 one core, 0 every core of the machine).
void BM_SearchBesideRead(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  const int what = static_cast<int>(state.range(1));
  const int threads = static_cast<int>(state.range(2));
  bench::BenchStore& store = bench::SeasonsStore(seasons);
  if (what == 0) bench::ReadStoreFiles(store.dir / "DATA");
  size_t rows = 0;
  int64_t bytes = 0;
  bench::NeverStop host;
  for (auto _ : state) {
    if (what == 0) {
      bytes = bench::ReadStoreFiles(store.dir / "DATA");
      benchmark::DoNotOptimize(bytes);
      continue;
    }
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = what == 1 ? 4 : 5;
    s.Create();
    s.InitListMode();
    s.RangeKind = 1;
    s.ReadThreads = threads;
    if (what == 2) {
      AddToSet(s.Cond.Place, 5);
      AddToSet(s.Cond.Track, 0);
    } else if (what == 3) {
      s.RangeKind = 2;
      s.ReadFrom = "20241231";
      s.ReadTo = std::to_string(2025 - seasons) + "0101";
    }
    std::string message;
    s.Continue(host, &message);
    rows = s.Rows.size();
    benchmark::DoNotOptimize(rows);
  }
  if (what == 0) state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  if (what != 0) state.counters["rows"] = static_cast<double>(rows);
  if (what == 3) {
    rusage use{};
    getrusage(RUSAGE_SELF, &use);
    state.counters["peakMB"] = static_cast<double>(use.ru_maxrss) / 1024.0;
  }
  state.counters["seasons"] = static_cast<double>(seasons);
  if (what != 0) state.counters["threads"] = threads;
}
BENCHMARK(BM_SearchBesideRead)
    ->ArgsProduct({{10}, {0, 1, 2, 3}, {1}})
    ->ArgsProduct({{10}, {1, 2, 3}, {0}})
    ->ArgsProduct({{30}, {0, 1, 2, 3}, {1}})
    ->ArgsProduct({{30}, {1, 2, 3}, {0}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Iterations(3);

}  // namespace
}  // namespace zelq
