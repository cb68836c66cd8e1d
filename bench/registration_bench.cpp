// Registration from a JV-Data text file: a whole generated season (about
// 3,500 races, 48,000 runners, their payouts and vote counts, and the masters
// of every horse, jockey, trainer, owner, breeder and breeding horse) goes
// line by line through the record dispatch into an empty data folder.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

struct SeasonLines {
  std::vector<std::string> lines;
  int64_t bytes = 0;
  int dispatched = 0;  // lines of a kind the dispatch takes (the schedule is not)
};

// The season as the lines of one text file, without their line ends.
const SeasonLines& Season(bool racesOnly) {
  static const auto make = [](bool races) {
    SeasonLines s;
    const auto season = zelq::devtools::GenerateSeason(2024);
    for (const auto& file : season.files) {
      if (races && file.kind != "RA" && file.kind != "SE" && file.kind != "HR" &&
          file.kind != "UM") {
        continue;
      }
      zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
        s.lines.emplace_back(r.substr(0, r.size() - 2));
        s.bytes += static_cast<int64_t>(r.size());
        if (file.kind != "YS") ++s.dispatched;
      });
    }
    return s;
  };
  static const SeasonLines all = make(false), races = make(true);
  return racesOnly ? races : all;
}

void RegisterSeason(benchmark::State& state, bool racesOnly) {
  const SeasonLines& season = Season(racesOnly);
  int registered = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchStore store(kSeasonEnd);
      store.vlm->UpdateToday();
      state.ResumeTiming();
      registered = store.vlm->RegisterFromFile(season.lines);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  if (registered != season.dispatched) {
    state.SkipWithError("a record was not registered");
  }
  state.counters["records"] = static_cast<double>(season.lines.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(season.lines.size()));
  state.SetBytesProcessed(state.iterations() * season.bytes);
}

// Races, runners, payouts and horses.
void BM_RegisterSeasonRacesAndHorses(benchmark::State& state) { RegisterSeason(state, true); }
// Every record of the season.
void BM_RegisterWholeSeason(benchmark::State& state) { RegisterSeason(state, false); }

BENCHMARK(BM_RegisterSeasonRacesAndHorses)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterWholeSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
