// The race store during a season's registration and under reads by race
// key: a generated season of about 3,500 races, 48,000 runners and 3,500
// payouts is registered into an empty data folder (final results, so every
// runner also enters its horse's race history and every race day the
// calendar), then every race is read back with its runners and payout.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "foundation/race_keys.h"

namespace {

using zelq::bench::BenchStore;
using zelq::devtools::GeneratedSeason;

// The end of the season, so the season's year is the current one.
constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

// The race, runner and payout records of the season in delivery order.
const std::vector<std::string>& SeasonRecords() {
  static const std::vector<std::string> records = [] {
    std::vector<std::string> out;
    const GeneratedSeason season = zelq::devtools::GenerateSeason(2024);
    for (const auto& file : season.files) {
      if (file.kind != "RA" && file.kind != "SE" && file.kind != "HR") continue;
      zelq::devtools::ForEachRecord(file, [&](std::string_view r) { out.emplace_back(r); });
    }
    return out;
  }();
  return records;
}

bool Register(zelq::TVLM& vlm, const std::string& r) {
  if (r.starts_with("RA")) return vlm.EntJvRA(r) >= 0;
  if (r.starts_with("SE")) return vlm.EntJvSE(r);
  return vlm.EntJvHR(r, false);
}

void BM_RegisterSeasonRaces(benchmark::State& state) {
  const std::vector<std::string>& records = SeasonRecords();
  int64_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchStore store(kSeasonEnd);
      store.vlm->UpdateToday();
      state.ResumeTiming();
      for (const std::string& r : records) {
        if (!Register(*store.vlm, r)) state.SkipWithError("a record was not stored");
      }
      store.vlm->CloseStoreFiles();
      state.PauseTiming();
      bytes = store.DataBytes();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(records.size()));
  state.counters["records"] = static_cast<double>(records.size());
  state.counters["bytes_written"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RegisterSeasonRaces)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ReadEveryRaceByKey(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  store.vlm->UpdateToday();
  std::vector<std::string> keys;
  for (const std::string& r : SeasonRecords()) {
    Register(*store.vlm, r);
    if (r.starts_with("RA")) keys.push_back(zelq::RaceIdToRaceKey(std::string_view(r).substr(11, 16)));
  }
  std::string ra, hr, se;
  for (auto _ : state) {
    for (const std::string& key : keys) {
      if (store.vlm->ReadRaceRecords(key, ra, hr, se) != 7) state.SkipWithError("race missing");
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(keys.size()));
  state.counters["races"] = static_cast<double>(keys.size());
}
BENCHMARK(BM_ReadEveryRaceByKey)->Unit(benchmark::kMillisecond);

}  // namespace
