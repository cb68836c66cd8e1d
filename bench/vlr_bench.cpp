// The horse-type rating tally over generated seasons: ages 2 to 12 of the
// last ten seasons up to 2024 scanned as "開始" scans them, every race with a
// standard time a little slower than its winner (as the standard-time
// processing would keep them), reported as horses scanned per second.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench_store.h"
#include "foundation/jv_layouts_race.h"
#include "foundation/race_keys.h"
#include "foundation/run_times.h"
#include "screens/lists/type_ratings/vlr_tally.h"

namespace zelq {
namespace {

bench::BenchStore& TenSeasons() {
  static std::unique_ptr<bench::BenchStore> store;
  if (!store) {
    store = std::make_unique<bench::BenchStore>(DateTime{2025, 1, 10, 10, 0, 0, 0});
    std::vector<std::pair<std::string, int>> winners;
    store->RegisterSeasons(2015, 2024, {"RA", "SE", "HR", "KS", "CH", "UM"},
                           [&](std::string_view kind, std::string_view r) {
                             if (kind != "SE") return;
                             const jv::SeView se(r);
                             if (se.Int(jv::Se::KakuteiJyuni) != 1) return;
                             winners.emplace_back(RaceIdToRaceKey(se.Span(jv::Se::Year, jv::Se::RaceNum)),
                                                  ParseTimeCode4(se[jv::Se::Time]));
                           });
    TVLM& v = *store->vlm;
    v.ReloadStoredKCTables();
    v.LoadStxTables();
    for (const auto& [key, time] : winners) v.SetRaceStx(time + 8, key, true);
    for (int year = 2020; year <= 2024; ++year) v.SaveStxYearOf(year);
  }
  return *store;
}

void BM_VlrScan(benchmark::State& state) {
  TenSeasons();
  int horses = 0, entries = 0;
  for (auto _ : state) {
    VlrTally tally;
    tally.InitToday();
    tally.lowAge = 2;
    tally.highAge = 12;
    entries = 0;
    horses = tally.Scan([&](std::string_view) {
      ++entries;
      return false;
    });
  }
  state.counters["horses listed"] = horses;
  state.counters["entries"] = entries;
  state.counters["entries/s"] = benchmark::Counter(entries, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_VlrScan)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace zelq
