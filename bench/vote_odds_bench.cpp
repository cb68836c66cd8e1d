// Final odds from vote counts: the races of a generated season whose votes
// were registered (the main race of every racing day) are read back from
// the store and every bet type is estimated, as the vote view and the odds
// loader do. One iteration is the whole season.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "foundation/race_keys.h"
#include "intake/odds/payout_rates.h"
#include "intake/votes/hyosu_estimate.h"

namespace {

using zelq::HyosuRecord;

// Every odds of a race from its record; the sum keeps the work alive.
int64_t EstimateAll(const HyosuRecord& r) {
  int64_t sum = 0;
  for (int h = 1; h <= r.RunnerCount; ++h) {
    sum += zelq::CalcTanOddsByHyosu(r, h) + zelq::CalcFukuOddsLowByHyosu(r, h, 0) +
           zelq::CalcFukuOddsHighByHyosu(r, h);
  }
  for (int k = 0; k < zelq::kWakuPairCount; ++k) sum += zelq::CalcWakuOddsByHyosu(r, k);
  for (int k = 0; k < zelq::kUmarenPairCount; ++k) {
    int a, b;
    zelq::UmarenPairOf(k, a, b);
    sum += zelq::CalcUmarenOddsByHyosu(r, k) + zelq::CalcWideOddsLowByHyosu(r, a, b) +
           zelq::CalcWideOddsHighByHyosu(r, a, b);
  }
  for (int k = 0; k < zelq::kUmatanPairCount; ++k) sum += zelq::CalcUmatanOddsByHyosu(r, k);
  for (int k = 0; k < zelq::kSanrenpukuCount; ++k) sum += zelq::CalcSanrenpukuOddsByHyosu(r, k);
  for (int k = 0; k < zelq::kSanrentanCount; ++k) sum += zelq::CalcSanrentanOddsByHyosu(r, k);
  return sum;
}

void BM_EstimateSeasonFromStore(benchmark::State& state) {
  zelq::bench::BenchStore store(zelq::DateTime{2024, 12, 28, 10, 0, 0, 0});
  const auto season = zelq::devtools::GenerateSeason(2024);
  std::vector<std::string> keys;
  std::vector<int> runners;
  for (const auto& f : season.files) {
    if (f.kind == "H1") {
      zelq::devtools::ForEachRecord(f, [&](std::string_view r) {
        keys.push_back(zelq::RaceIdToRaceKey(r.substr(11, 16)));
        runners.push_back(std::stoi(std::string(r.substr(29, 2))));
      });
    }
    if (f.kind == "H1" || f.kind == "H6") {
      zelq::devtools::ForEachRecord(f, [&](std::string_view r) { store.vlm->EntJvH1H6(r); });
    }
  }
  store.vlm->CloseStoreFiles();
  auto rec = std::make_unique<HyosuRecord>();
  int64_t sum = 0;
  for (auto _ : state) {
    for (size_t i = 0; i < keys.size(); ++i) {
      if (!zelq::ReadHyosuRecord(keys[i], 0, *rec)) state.SkipWithError("votes missing");
      rec->RunnerCount = runners[i];
      zelq::ComputeHyosuRefunds(*rec);
      rec->ReturnRateClass = zelq::GetReturnRateClass(rec->RaceId, '\0', 0);
      sum += EstimateAll(*rec);
    }
  }
  benchmark::DoNotOptimize(sum);
  state.counters["races"] = static_cast<double>(keys.size());
  state.counters["races/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * keys.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_EstimateSeasonFromStore)->Unit(benchmark::kMillisecond);

}  // namespace
