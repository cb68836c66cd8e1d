// The odds loader over a generated season: every race's odds loaded from
// all sources, as the race-card and odds screens ask for them. The races
// with registered votes (the main race of every racing day) also have
// their final odds records in the real-time files and their series; the
// other races find no odds. One iteration is the whole season.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/text_files.h"
#include "intake/odds/odds_loader.h"

namespace {

struct BenchRace {
  std::string key, mmdd;
  zelq::RaceAttributes attributes;
  int runners = 0;
};

void BM_LoadSeasonOdds(benchmark::State& state) {
  zelq::bench::BenchStore store(zelq::DateTime{2024, 12, 28, 10, 0, 0, 0});
  zelq::devtools::SeasonOptions options;
  options.odds = true;
  const auto season = zelq::devtools::GenerateSeason(2024, options);
  std::vector<BenchRace> races;
  std::vector<std::string> lines;
  for (const auto& f : season.files) {
    const bool registered = f.kind == "RA" || f.kind == "H1" || f.kind == "H6";
    zelq::devtools::ForEachRecord(f, [&](std::string_view r) {
      const std::string id(r.substr(11, 16));
      if (registered) lines.emplace_back(r.substr(0, r.size() - 2));
      if (f.kind == "RA") {
        races.push_back({zelq::RaceIdToRaceKey(id), id.substr(4, 4),
                         {static_cast<uint8_t>(zelq::StrToIntZ(r.substr(616, 2))), r[614], 0},
                         zelq::StrToIntZ(r.substr(881, 2))});
      } else if (f.kind.size() == 2 && f.kind[0] == 'O') {
        const int k = f.kind[1] - '0';
        const std::string line(r.substr(0, r.size() - 2));
        zelq::SaveStringsToFile({line}, zelq::RtOddsFilePath(id, k));
        if (k <= 2) zelq::SaveStringsToFile({line}, zelq::JiOddsFilePath(id, k - 1));
      }
    });
  }
  store.vlm->RegisterFromFile(lines);
  auto odds = std::make_unique<zelq::TOddsData>();
  int loaded = 0;
  for (auto _ : state) {
    loaded = 0;
    for (const BenchRace& r : races) {
      loaded += zelq::LoadRaceOdds(r.key, r.mmdd, *odds, r.attributes, r.runners) ? 1 : 0;
    }
  }
  benchmark::DoNotOptimize(loaded);
  state.counters["races"] = static_cast<double>(races.size());
  state.counters["with odds"] = loaded;
  state.counters["races/s"] = benchmark::Counter(
      static_cast<double>(state.iterations() * races.size()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadSeasonOdds)->Unit(benchmark::kMillisecond);

}  // namespace
