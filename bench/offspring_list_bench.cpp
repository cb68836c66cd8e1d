// The offspring list "産駒一覧" over thirty stored seasons of one world
// (1995-2024): the foals of the sire with the most of them, found through the
// offspring indexes (items: foals listed), all foals of the thirty seasons
// read from the offspring files, and the sort of 20,000 of those rows by
// "種牡馬名", each row completed on the way (horse index, horse master,
// breeding records). Each sort starts from rows as a search leaves them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include "app/tvlm.h"
#include "bench_store.h"
#include "devtools/season_span.h"
#include "foundation/jv_layouts_master.h"
#include "screens/pedigree/offspring/dsnk_list.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kToday{2024, 12, 28, 10, 0, 0, 0};
constexpr int kSortedRows = 20000;
constexpr int kSireNameItem = 6;

struct OffspringStore {
  BenchStore store{kToday};
  int sire = 0;  // the sire with the most foals
};

OffspringStore& TheStore() {
  static OffspringStore* s = [] {
    auto* o = new OffspringStore;
    zelq::TVLM& v = *o->store.vlm;
    v.UpdateToday();
    std::map<int, int> foals;
    zelq::devtools::SeasonSpan span(1995, 2024);
    zelq::devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      for (const zelq::devtools::JvDataFile& f : season.files) {
        if (f.kind != "SK" && f.kind != "HN" && f.kind != "UM" && f.kind != "BR" &&
            f.kind != "HS") {
          continue;
        }
        zelq::devtools::ForEachRecord(f, [&](std::string_view r) {
          v.DispatchRecord(r);
          if (f.kind == "SK") ++foals[zelq::jv::SkView(r).Int(zelq::jv::Sk::HansyokuNum, 0)];
        });
      }
    }
    v.CloseStoreFiles();
    o->sire = std::max_element(foals.begin(), foals.end(), [](const auto& a, const auto& b) {
                return a.second < b.second;
              })->first;
    return o;
  }();
  return *s;
}

void ThirtySeasons(zelq::DsnkList& list) {
  list.AgeLow = 0;
  list.AgeHigh = 29;
}

// Runs a search of the thirty seasons each iteration; items are the foals listed.
void RunSearch(benchmark::State& state, const std::function<void(zelq::DsnkList&)>& search) {
  OffspringStore& s = TheStore();
  zelq::SetVlm(s.store.vlm.get());
  int64_t listed = 0;
  for (auto _ : state) {
    zelq::DsnkList list;
    ThirtySeasons(list);
    search(list);
    listed += list.Count();
    benchmark::DoNotOptimize(list.Rows.data());
  }
  state.SetItemsProcessed(listed);
  state.counters["foals"] = static_cast<double>(listed) / static_cast<double>(state.iterations());
}

void BM_OneSiresFoalsThroughTheIndexes(benchmark::State& state) {
  RunSearch(state, [](zelq::DsnkList& list) {
    list.ScreenMode = zelq::kDsnkSire;
    list.ParentCode = TheStore().sire;
    list.LoadByParentIndex();
  });
}
BENCHMARK(BM_OneSiresFoalsThroughTheIndexes)->Unit(benchmark::kMillisecond);

void BM_AllFoalsOfThirtySeasons(benchmark::State& state) {
  RunSearch(state, [](zelq::DsnkList& list) { list.LoadAllOffspring(); });
}
BENCHMARK(BM_AllFoalsOfThirtySeasons)->Unit(benchmark::kMillisecond);

void BM_SortTwentyThousandRowsBySireName(benchmark::State& state) {
  OffspringStore& s = TheStore();
  zelq::SetVlm(s.store.vlm.get());
  zelq::DsnkList all;
  ThirtySeasons(all);
  all.LoadAllOffspring();
  if (all.Count() < kSortedRows) {
    state.SkipWithError("fewer stored foals than the rows to sort");
    return;
  }
  all.Rows.resize(kSortedRows);
  for (auto _ : state) {
    state.PauseTiming();
    zelq::DsnkList list;
    list.Rows = all.Rows;
    state.ResumeTiming();
    list.SortByItem(kSireNameItem);
    benchmark::DoNotOptimize(list.Rows.data());
  }
  state.SetItemsProcessed(state.iterations() * kSortedRows);
}
BENCHMARK(BM_SortTwentyThousandRowsBySireName)->Unit(benchmark::kMillisecond);

}  // namespace
