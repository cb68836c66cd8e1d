// The race list's aggregation by the previous run over every runner of
// generated seasons with each row's previous run read (as "前走読込" reads
// it, once per size): the interval (29) and the previous finishing position
// (30), over ten and thirty seasons.
#include <benchmark/benchmark.h>

#include <map>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_sum_engine.h"

namespace zelq {
namespace {

struct WithPrevRuns {
  std::vector<OS_UD> rows, prev;
};

// Every runner of the last `seasons` seasons and their previous runs.
const WithPrevRuns& RowsOf(int seasons) {
  static std::map<int, WithPrevRuns> held;
  if (auto it = held.find(seasons); it != held.end()) return it->second;
  WithPrevRuns& w = held[seasons];
  w.rows = bench::RunnerRowsOf(seasons);
  StorePrevRunSource source;
  int mode = 0;
  FillRunSlots(w.rows, 0, source);
  ReadPrevRuns(w.rows, 0, w.prev, mode, source, {});
  return w;
}

// Args: kind, seasons. Each iteration builds the kind (a fixed scale).
void BM_PrevRunKind(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const WithPrevRuns& w = RowsOf(static_cast<int>(state.range(1)));
  int64_t counted = 0;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &w.rows;
    e.prevRuns = &w.prev;
    e.prevRunMode = 1;
    e.ShowSumKind(kind);
    counted = 0;
    for (const TDLDosu& g : e.groups) counted += g.Runs();
    benchmark::DoNotOptimize(counted);
  }
  int64_t loaded = 0;
  for (const OS_UD& p : w.prev) loaded += p.OSStatus == kRunLoaded ? 1 : 0;
  state.counters["rows"] = static_cast<double>(w.rows.size());
  state.counters["loaded"] = static_cast<double>(loaded);     // previous runs read
  state.counters["entries"] = static_cast<double>(counted);   // runs over all groups
  state.counters["seasons"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_PrevRunKind)
    ->Args({29, 10})
    ->Args({30, 10})
    ->Args({29, 30})
    ->Args({30, 30})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace zelq
