// The meeting analysis's tallies over generated seasons: every meeting of
// the last ten seasons up to 2024 read as "成績加算" reads the meetings
// chosen, in high-speed mode (no sires) and with the sires, whose horse data
// is looked up per runner; then the same over thirty seasons (the store
// grows between them). The meetings are tried by every key a season can
// have, as a list of chosen meetings would name them; a key without files
// costs a failed open. The trifecta sum and average of the totals are
// reported beside the times.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/str_format.h"
#include "screens/analysis/meeting/meeting_analysis_tallies.h"

namespace zelq {
namespace {

// Args: seasons, sires (0 high-speed mode, 1 with the sires).
void BM_TallyMeetings(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  bench::ResultsStoreUpTo2024(seasons);
  const std::vector<std::string> keys = bench::MeetingKeysUpTo2024(seasons);
  int64_t races = 0, trifectaSum = 0, trifectaPayouts = 0;
  size_t meetings = 0, sires = 0, owners = 0;
  for (auto _ : state) {
    MeetingAnalysisTallies t;
    t.options.highSpeed = state.range(1) == 0;
    for (const std::string& key : keys) t.ReadMeeting(key);
    races = t.races;
    trifectaSum = t.totalAll.c[drnk_class::kTrifectaSum];
    trifectaPayouts = t.totalAll.c[drnk_class::kTrifectaSum + 8];
    meetings = t.meetings.size();
    sires = t.sires.size();
    owners = t.owners.size();
    benchmark::DoNotOptimize(t.runnerClasses);
  }
  state.counters["seasons"] = seasons;
  state.counters["meetings"] = static_cast<double>(meetings);
  state.counters["races"] = static_cast<double>(races);
  // The figures of "3連単 平均配当": over thirty seasons the sum passes 2^31.
  state.counters["trifecta_sum"] = static_cast<double>(trifectaSum);
  state.counters["trifecta_average"] =
      trifectaPayouts > 0 ? static_cast<double>(trifectaSum / trifectaPayouts) : 0;
  state.counters["owners"] = static_cast<double>(owners);
  state.counters["sires"] = static_cast<double>(sires);
}
BENCHMARK(BM_TallyMeetings)
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

}  // namespace
}  // namespace zelq
