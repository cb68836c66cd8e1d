// "前走読込" over every runner of generated seasons (one season is about
// 48,000 rows): each row's previous run read from the stores, and the scan
// "本レースより前の全レース" over the same rows, which loads one race
// history per row.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_race_scans.h"

namespace zelq {
namespace {

// The rows with their previous-run slots filled, as the horse data leaves them.
std::vector<OS_UD> SlottedRows(int seasons) {
  std::vector<OS_UD> rows = bench::RunnerRowsOf(seasons);
  StorePrevRunSource source;
  FillRunSlots(rows, 0, source);
  return rows;
}

// Arg: seasons. Each iteration reads every row's previous run.
void BM_ReadPrevRuns(benchmark::State& state) {
  const std::vector<OS_UD> slotted = SlottedRows(static_cast<int>(state.range(0)));
  std::vector<OS_UD> rows, prev;
  int64_t loaded = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rows = slotted;
    state.ResumeTiming();
    StorePrevRunSource source;
    int mode = 0;
    ReadPrevRuns(rows, 0, prev, mode, source, {});
    benchmark::DoNotOptimize(prev.data());
  }
  for (const OS_UD& p : prev) loaded += p.OSStatus == kRunLoaded ? 1 : 0;
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["loaded"] = static_cast<double>(loaded);
  state.counters["seasons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ReadPrevRuns)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Arg: seasons. Each iteration scans every row's earlier races.
void BM_ScanBeforeRaces(benchmark::State& state) {
  const std::vector<OS_UD>& rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  size_t pairs = 0;
  for (auto _ : state) {
    const std::vector<std::string> found = ScanListRuns(rows, 0, static_cast<int>(rows.size()) - 1, 0, 0, false,
                                                        StoreHorseHistory, StoreRunSeason);
    pairs = found.size();
    benchmark::DoNotOptimize(pairs);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_ScanBeforeRaces)->Arg(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace zelq
