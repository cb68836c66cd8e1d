// The horse search list filled by start mode 101 (the way the card, the
// race-day menu and the check lists send it horses) with every horse of a
// generated season, registered into an empty data folder first: each key
// found, its horse record read and made a list entry. Items are horses.
//
// And a load under a sire-name condition over every horse master record of
// thirty generated seasons (ages 2..40): the block read and the filter of
// each record. Items are master records read.
//
// And the values a listed horse reads on first use (race summary, the
// sibling search and its prize sum, the ages of sire, dam and dam's dam)
// for 1,000 listed horses of the last of thirty generated seasons stored
// whole. Items are horses.
//
// And a horse-name list file of 1,000 names of a generated season read over
// the default ages: each name sought in the yearly horse indexes, its
// record read and listed. Items are lines.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/jv_layout.h"
#include "foundation/jv_layouts_master.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "screens/horse/search/suma_derived.h"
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

// Thirty seasons' horse records written into the horse master files of
// their birth years. The generator numbers each birth year's horses from
// 100001 in every season, so each season's serial numbers are moved up by
// 20000 x its place: the seasons' horses stay apart.
struct SumaThirtySeasons {
  BenchStore store{kSumaSeasonEnd};
  int64_t records = 0;
  std::string sire;

  SumaThirtySeasons() {
    namespace Um = zelq::jv::Um;
    store.vlm->UpdateToday();
    std::map<std::string, std::ofstream> files;
    for (int s = 0; s < 30; ++s) {
      const zelq::devtools::GeneratedSeason season = zelq::devtools::GenerateSeason(1995 + s);
      for (const auto& file : season.files) {
        if (file.kind != "UM") continue;
        zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
          std::string record(r);
          const zelq::jv::UmView um(record);
          const int born = um.Int(Um::KettoNum.Part(0, 4));
          const int serial = um.Int(Um::KettoNum.Part(4, 6)) + 20000 * s;
          zelq::jv::PutField(record, Um::KettoNum.Part(4, 6), zelq::StrFormat("%6.6d", serial));
          if (sire.empty() && s == 29) sire = std::string(zelq::TrimView(um.Text(Um::Ketto3Bamei, 0)));
          const std::string path = zelq::UmaDataPath(born, um.Int(Um::SexCD) == 2 ? 2 : 1);
          auto it = files.find(path);
          if (it == files.end()) {
            std::filesystem::create_directories(zelq::SjisToPath(path).parent_path());
            it = files.emplace(path, std::ofstream(zelq::SjisToPath(path), std::ios::binary)).first;
          }
          it->second << record;
          ++records;
        });
      }
    }
  }
};

void BM_SumaLoadBySire(benchmark::State& state) {
  static SumaThirtySeasons world_;  // destroyed at exit, which removes its folder
  SumaThirtySeasons* world = &world_;
  int listed = 0;
  for (auto _ : state) {
    zelq::SumaList list;
    list.LoadCond.AgeLow = 2;
    list.LoadCond.AgeHigh = 40;
    list.LoadCond.Sire = {world->sire, 0};
    list.ReadHorses({});
    listed = list.count();
    if (listed == 0) {
      state.SkipWithError("the sire's horses were not listed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * world->records);
  state.counters["records"] = static_cast<double>(world->records);
  state.counters["listed"] = listed;
}
BENCHMARK(BM_SumaLoadBySire)->Unit(benchmark::kMillisecond)->UseRealTime();

// Thirty seasons stored through the store: horse and breeding-horse records
// of every season (serials moved apart as above), everything of the last.
struct SumaStoredSeasons {
  BenchStore store{kSumaSeasonEnd};
  std::vector<std::string> keys;  // the first 1,000 horses of the last season

  SumaStoredSeasons() {
    namespace Um = zelq::jv::Um;
    store.vlm->UpdateToday();
    for (int s = 0; s < 30; ++s) {
      const zelq::devtools::GeneratedSeason season = zelq::devtools::GenerateSeason(1995 + s);
      for (const auto& file : season.files) {
        const bool last = s == 29;
        if (!last && file.kind != "UM" && file.kind != "HN") continue;
        zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
          std::string record(r);
          if (file.kind == "UM" && !last) {
            const zelq::jv::UmView um(record);
            const int serial = um.Int(Um::KettoNum.Part(4, 6)) + 20000 * (s + 1);
            zelq::jv::PutField(record, Um::KettoNum.Part(4, 6), zelq::StrFormat("%6.6d", serial));
          }
          store.vlm->DispatchRecord(record);
          if (last && file.kind == "UM" && keys.size() < 1000) {
            keys.emplace_back(zelq::jv::UmView(record).Text(Um::KettoNum.Part(2, 8)));
          }
        });
      }
    }
    store.vlm->CloseStoreFiles();
    store.vlm->ReloadStoredKCTables();
  }
};

void BM_SumaFirstUseValues(benchmark::State& state) {
  static SumaStoredSeasons world_;  // destroyed at exit, which removes its folder
  SumaStoredSeasons* world = &world_;
  zelq::SumaList list;
  for (const std::string& key : world->keys) list.AddHorseByKey(key);
  if (list.count() != static_cast<int>(world->keys.size())) {
    state.SkipWithError("a horse was not listed");
    return;
  }
  const std::vector<zelq::TXuma> fresh = list.Horses;
  int64_t races = 0, siblings = 0;
  for (auto _ : state) {
    state.PauseTiming();
    list.Horses = fresh;
    state.ResumeTiming();
    races = siblings = 0;
    for (zelq::TXuma& h : list.Horses) {
      zelq::suma::EnsureRaceSummary(h);
      std::string text;
      int number = 0;
      zelq::suma::SiblingValue(h, 100, text, number, 0);
      zelq::suma::EnsureSireInfo(h);
      zelq::suma::EnsureDamInfo(h);
      zelq::suma::EnsureGrandDamInfo(h);
      races += std::max(h.RaceCount, 0);
      siblings += static_cast<int64_t>(h.SiblingCache.size() / 8);
    }
  }
  state.SetItemsProcessed(state.iterations() * list.count());
  state.counters["horses"] = list.count();
  state.counters["races"] = static_cast<double>(races);
  state.counters["siblings"] = static_cast<double>(siblings);
}
BENCHMARK(BM_SumaFirstUseValues)->Unit(benchmark::kMillisecond)->UseRealTime();

// One generated season registered, and a list file of the names of its
// first 1,000 horses (the names the horse records give, one a line).
struct SumaNameListSeason {
  BenchStore store{kSumaSeasonEnd};
  std::string listFile;
  int lines = 0;

  SumaNameListSeason() {
    namespace Um = zelq::jv::Um;
    store.vlm->UpdateToday();
    std::vector<std::string> names;
    const zelq::devtools::GeneratedSeason season = zelq::devtools::GenerateSeason(2024);
    for (const auto& file : season.files) {
      zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
        store.vlm->DispatchRecord(r);
        if (file.kind == "UM" && names.size() < 1000) {
          names.emplace_back(zelq::TrimView(zelq::jv::UmView(r).Text(Um::Bamei)));
        }
      });
    }
    store.vlm->CloseStoreFiles();
    store.vlm->ReloadStoredKCTables();
    listFile = zelq::PathToSjis(store.dir / "names.txt");
    zelq::SaveStringsToFile(names, listFile);
    lines = static_cast<int>(names.size());
  }
};

void BM_SumaLoadNameListFile(benchmark::State& state) {
  static SumaNameListSeason world_;  // destroyed at exit, which removes its folder
  SumaNameListSeason* world = &world_;
  zelq::SetVlm(world->store.vlm.get());
  int listed = 0;
  for (auto _ : state) {
    zelq::SumaList list;
    std::string said;
    list.LoadListFile(world->listFile, {}, &said);
    listed = list.count();
    if (listed < world->lines * 9 / 10) {
      state.SkipWithError("the list's horses were not listed");
      return;
    }
  }
  state.SetItemsProcessed(state.iterations() * world->lines);
  state.counters["lines"] = world->lines;
  state.counters["listed"] = listed;
}
BENCHMARK(BM_SumaLoadNameListFile)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
