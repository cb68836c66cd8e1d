// The horse list's race scans over every horse of a generated season
// (about 12,900 horses, 48,000 runs) registered into an empty data folder:
// each horse's stored race history read and its last three central races
// taken (list order), or its central races at 3 in spring (display order).
// Items are listed horses.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_master.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_race_scans.h"

namespace {

using zelq::bench::BenchStore;

// The season registered and every horse of it listed.
struct ListedSeason {
  BenchStore store{zelq::DateTime{2024, 12, 28, 10, 0, 0, 0}};
  zelq::SumaList list;

  ListedSeason() {
    store.vlm->UpdateToday();
    std::string keys;
    const zelq::devtools::GeneratedSeason season = zelq::devtools::GenerateSeason(2024);
    for (const auto& file : season.files) {
      zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
        store.vlm->DispatchRecord(r);
        if (file.kind == "UM") keys += zelq::jv::UmView(r).Text(zelq::jv::Um::KettoNum.Part(2, 8));
      });
    }
    store.vlm->CloseStoreFiles();
    store.vlm->ReloadStoredKCTables();
    list.StartMode = 101;
    list.StartText = keys;
    list.StartLoad({});
  }
};

void BM_SumaLastRaces(benchmark::State& state) {
  ListedSeason s;
  size_t races = 0;
  for (auto _ : state) {
    bool stopped = false;
    const std::vector<std::string> found =
        zelq::ScanPatternRaces(s.list, zelq::SumaRacePattern::kLastRaces, 3, false, {}, &stopped);
    races = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  if (races == 0) state.SkipWithError("no race found");
  state.SetItemsProcessed(state.iterations() * s.list.count());
  state.counters["horses"] = s.list.count();
  state.counters["races"] = static_cast<double>(races);
}
BENCHMARK(BM_SumaLastRaces)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SumaAgeSeasonRaces(benchmark::State& state) {
  ListedSeason s;
  size_t races = 0;
  for (auto _ : state) {
    const std::vector<std::string> found = zelq::ScanAgeSeasonRaces(s.list, 31);
    races = found.size();
    benchmark::DoNotOptimize(found.data());
  }
  if (races == 0) state.SkipWithError("no race found");
  state.SetItemsProcessed(state.iterations() * s.list.count());
  state.counters["horses"] = s.list.count();
  state.counters["races"] = static_cast<double>(races);
}
BENCHMARK(BM_SumaAgeSeasonRaces)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
