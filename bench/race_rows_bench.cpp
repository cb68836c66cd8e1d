// Race rows over a generated season (about 3,500 races and 48,000 runners,
// registered into an empty data folder first, with the jockey and trainer
// tables loaded as at the program's start): every runner of every race
// decoded from the runner index entries (LoadRaceRow) and from the full race,
// runner and payout records (LoadRaceRowJra). Items are races.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "store/race_rows_part.h"
#include "store/run_of_runner_id.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

struct SeasonRaces {
  std::vector<std::string> records;   // RA, SE and HR in delivery order
  std::vector<std::vector<std::string>> runnerIds;  // per race
};

const SeasonRaces& Season() {
  static const SeasonRaces season = [] {
    SeasonRaces s;
    const zelq::devtools::GeneratedSeason g = zelq::devtools::GenerateSeason(2024);
    std::string lastRace;
    for (const auto& file : g.files) {
      if (file.kind != "RA" && file.kind != "SE" && file.kind != "HR") continue;
      zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
        s.records.emplace_back(r);
        if (!r.starts_with("SE")) return;
        const std::string race(r.substr(11, 16));
        if (race != lastRace) s.runnerIds.emplace_back();
        lastRace = race;
        s.runnerIds.back().push_back(race + std::string(r.substr(28, 2)));
      });
    }
    return s;
  }();
  return season;
}

// A store holding the season, with the standard-time tables loaded.
std::unique_ptr<BenchStore> StoreOfSeason() {
  auto store = std::make_unique<BenchStore>(kSeasonEnd);
  store->vlm->UpdateToday();
  for (const std::string& r : Season().records) store->vlm->DispatchRecord(r);
  store->vlm->CloseStoreFiles();
  // As at the program's start: the jockey, trainer and standard-time tables.
  store->vlm->ReloadStoredKCTables();
  zelq::Store().LoadStxTables();
  return store;
}

template <bool kFull>
void DecodeEverySeasonRace(benchmark::State& state) {
  const auto store = StoreOfSeason();
  const SeasonRaces& season = Season();
  int64_t runners = 0;
  for (auto _ : state) {
    for (const auto& race : season.runnerIds) {
      for (const std::string& id : race) {
        zelq::OS_UD run = zelq::MakeRunOfRunnerId(id);
        if (kFull) {
          zelq::Store().LoadRaceRowJra(run);
        } else {
          zelq::Store().LoadRaceRow(run, "");
        }
        if (run.OSStatus != zelq::kRunLoaded) state.SkipWithError("a run was not loaded");
        ++runners;
      }
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(season.runnerIds.size()));
  state.counters["races"] = static_cast<double>(season.runnerIds.size());
  state.counters["runners/s"] = benchmark::Counter(static_cast<double>(runners), benchmark::Counter::kIsRate);
}

void BM_LoadRaceRowEveryRace(benchmark::State& state) { DecodeEverySeasonRace<false>(state); }
void BM_LoadRaceRowJraEveryRace(benchmark::State& state) { DecodeEverySeasonRace<true>(state); }
BENCHMARK(BM_LoadRaceRowEveryRace)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadRaceRowJraEveryRace)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
