// The horse search list filled by start mode 101 (the way the card, the
// race-day menu and the check lists send it horses) with every horse of a
// generated season, registered into an empty data folder first: each key
// found, its horse record read and made a list entry. Items are horses.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layouts_master.h"
#include "screens/horse/search/suma_list.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSumaSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

void BM_SumaStartByKeys(benchmark::State& state) {
  BenchStore store(kSumaSeasonEnd);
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
  const int horses = static_cast<int>(keys.size() / 8);
  for (auto _ : state) {
    zelq::SumaList list;
    list.StartMode = 101;
    list.StartText = keys;
    list.StartLoad({});
    if (list.count() != horses) {
      state.SkipWithError("a horse was not listed");
      return;
    }
    benchmark::DoNotOptimize(list.Horses.data());
  }
  state.SetItemsProcessed(state.iterations() * horses);
  state.counters["horses"] = horses;
}
BENCHMARK(BM_SumaStartByKeys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
