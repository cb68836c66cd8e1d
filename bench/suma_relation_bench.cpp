// The horse list opened by relation over thirty generated seasons stored
// through the store (horse and offspring records, each season's serial
// numbers moved apart): the offspring of one sire (index entries and the
// offspring files, each key once) and the horses of one owner, over ages
// 0..40. Each run reads every yearly index and offspring file of the range
// in blocks and compares the packed codes in place. Items are horses listed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/str_format.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_relation.h"

namespace {

using zelq::bench::BenchStore;

struct RelSeasons {
  BenchStore store{zelq::DateTime{2024, 12, 28, 10, 0, 0, 0}};
  int sire = 0, owner = 0;

  RelSeasons() {
    namespace Um = zelq::jv::Um;
    namespace Sk = zelq::jv::Sk;
    store.vlm->UpdateToday();
    for (int s = 0; s < 30; ++s) {
      const zelq::devtools::GeneratedSeason season = zelq::devtools::GenerateSeason(1995 + s);
      for (const auto& file : season.files) {
        if (file.kind != "UM" && file.kind != "SK") continue;
        zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
          std::string record(r);
          const auto moved = [&](int serial) { return zelq::StrFormat("%6.6d", serial + 20000 * (29 - s)); };
          if (file.kind == "UM") {
            const zelq::jv::UmView um(record);
            zelq::jv::PutField(record, Um::KettoNum.Part(4, 6), moved(um.Int(Um::KettoNum.Part(4, 6))));
            if (s == 29 && sire == 0) {
              sire = um.Int(Um::Ketto3HansyokuNum, 0);
              owner = um.Int(Um::BanusiCode);
            }
          } else {
            const zelq::jv::SkView sk(record);
            zelq::jv::PutField(record, Sk::KettoNum.Part(4, 6), moved(sk.Int(Sk::KettoNum.Part(4, 6))));
          }
          store.vlm->DispatchRecord(record);
        });
      }
    }
    store.vlm->CloseStoreFiles();
    store.vlm->ReloadStoredKCTables();
  }
};

RelSeasons& Seasons() {
  static RelSeasons world_;  // destroyed at exit, which removes its folder
  RelSeasons* world = &world_;
  return *world;
}

// kind 9: the sire's offspring with the offspring records; 3: the owner's horses.
void RelScan(benchmark::State& state, int kind) {
  RelSeasons& world = Seasons();
  const int code = kind == 3 ? world.owner : world.sire;
  int listed = 0;
  for (auto _ : state) {
    zelq::SumaList list;
    zelq::ScanIndexByPerson(list, kind, code, 40, 0);
    listed = list.count();
    if (listed == 0) {
      state.SkipWithError("no horse was listed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * listed);
  state.counters["listed"] = listed;
}

void BM_SumaSireOffspring(benchmark::State& state) { RelScan(state, 9); }
void BM_SumaOwnerHorses(benchmark::State& state) { RelScan(state, 3); }
BENCHMARK(BM_SumaSireOffspring)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SumaOwnerHorses)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
