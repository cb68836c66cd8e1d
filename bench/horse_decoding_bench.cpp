// Horses of a generated season (every horse that ran, registered with all
// the season's records into an empty data folder first): each found by its
// key, its horse record read and decoded with its run list (the keys of its
// runs), and then with every run loaded from the stored races. Items are
// horses.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "foundation/record_fields.h"
#include "store/horse_rows_part.h"
#include "store/race_rows_part.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

struct Season {
  std::vector<std::string> records;
  std::vector<std::string> horseKeys;
};

const Season& TheSeason() {
  static const Season season = [] {
    Season s;
    const zelq::devtools::GeneratedSeason g = zelq::devtools::GenerateSeason(2024);
    for (const auto& file : g.files) {
      zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
        s.records.emplace_back(r);
        if (file.kind == "UM") s.horseKeys.emplace_back(zelq::FieldView(r, 13, 8));
      });
    }
    return s;
  }();
  return season;
}

template <bool kLoadRuns>
void DecodeEveryHorse(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  store.vlm->UpdateToday();
  for (const std::string& r : TheSeason().records) store.vlm->DispatchRecord(r);
  store.vlm->CloseStoreFiles();
  // As at the program's start: the jockey, trainer and standard-time tables.
  store.vlm->ReloadStoredKCTables();
  zelq::Store().LoadStxTables();
  int64_t runs = 0;
  for (auto _ : state) {
    for (const std::string& key : TheSeason().horseKeys) {
      zelq::O_UD horse;
      std::string um;
      if (store.vlm->FindHorseByPedigreeNoStr(key, 0, horse.OUIndex) < 0 ||
          !store.vlm->ReadUmaRecord(horse.OUIndex, um) || !zelq::Store().DecodeUmaRecord(um, horse)) {
        state.SkipWithError("a horse was not decoded");
        return;
      }
      if (kLoadRuns) zelq::Store().LoadUmaRuns(horse);
      runs += static_cast<int64_t>(horse.OURuns.size()) - 1;
    }
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(TheSeason().horseKeys.size()));
  state.counters["horses"] = static_cast<double>(TheSeason().horseKeys.size());
  state.counters["runs/s"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
}

void BM_DecodeEveryHorse(benchmark::State& state) { DecodeEveryHorse<false>(state); }
void BM_DecodeEveryHorseWithRuns(benchmark::State& state) { DecodeEveryHorse<true>(state); }
BENCHMARK(BM_DecodeEveryHorse)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_DecodeEveryHorseWithRuns)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
