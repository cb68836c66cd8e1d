// Generating a synthetic season: records per second and bytes per second.
#include <benchmark/benchmark.h>

#include "devtools/season_generator.h"
#include "devtools/season_span.h"

namespace {

void GenerateSeasonBench(benchmark::State& state, bool small) {
  size_t records = 0, bytes = 0;
  for (auto _ : state) {
    const zelq::devtools::GeneratedSeason season = zelq::devtools::GenerateSeason(2024, {1, small});
    for (const zelq::devtools::JvDataFile& f : season.files) {
      records += f.count;
      bytes += f.records.size();
    }
  }
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
  state.SetBytesProcessed(static_cast<int64_t>(bytes));
}

void BM_GenerateSmallSeason(benchmark::State& state) { GenerateSeasonBench(state, true); }
BENCHMARK(BM_GenerateSmallSeason)->Unit(benchmark::kMillisecond);

void BM_GenerateFullSeason(benchmark::State& state) { GenerateSeasonBench(state, false); }
BENCHMARK(BM_GenerateFullSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

// Consecutive full seasons of one world, a season at a time: the time per
// season, which should not grow with the span.
void BM_GenerateSpan(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  size_t records = 0;
  for (auto _ : state) {
    zelq::devtools::SeasonSpan span(2025 - count, 2024);
    zelq::devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      for (const zelq::devtools::JvDataFile& f : season.files) records += f.count;
    }
  }
  state.counters["records/s"] =
      benchmark::Counter(static_cast<double>(records), benchmark::Counter::kIsRate);
  state.counters["seasons"] = count;
}
BENCHMARK(BM_GenerateSpan)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
