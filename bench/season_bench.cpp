// Generating a synthetic season: records per second and bytes per second.
#include <benchmark/benchmark.h>

#include "devtools/season_generator.h"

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

}  // namespace
