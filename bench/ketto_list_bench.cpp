// The class lists "種牡馬検索" over thirty stored seasons of one world
// (1995-2024): the sires' list of ages 2 to 31 read from the horse indexes
// (items: horses tallied), and the displayed rows rebuilt and sorted by
// "頭数計" on the loaded counts (items: rows).
#include <benchmark/benchmark.h>

#include <string>

#include "app/tvlm.h"
#include "bench_store.h"
#include "devtools/season_span.h"
#include "screens/pedigree/class_lists/ketto_list.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kToday{2024, 12, 28, 10, 0, 0, 0};

BenchStore& TheKettoStore() {
  static BenchStore* s = [] {
    auto* b = new BenchStore(kToday);
    zelq::TVLM& v = *b->vlm;
    v.UpdateToday();
    zelq::devtools::SeasonSpan span(1995, 2024);
    zelq::devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      for (const zelq::devtools::JvDataFile& f : season.files) {
        if (f.kind != "UM") continue;
        zelq::devtools::ForEachRecord(f, [&](std::string_view r) { v.DispatchRecord(r); });
      }
    }
    v.CloseStoreFiles();
    return b;
  }();
  return *s;
}

void ReadSires(zelq::KettoList& list) {
  list.CurrentYear = zelq::Vlm().CurYear;
  list.ListKind = zelq::kListSires;
  list.AgeLow = 2;
  list.AgeHigh = 31;
  list.spbReadDataClick();
}

void BM_SiresOfAgesTwoToThirtyOne(benchmark::State& state) {
  zelq::SetVlm(TheKettoStore().vlm.get());
  int64_t horses = 0;
  for (auto _ : state) {
    zelq::KettoList list;
    ReadSires(list);
    for (int i = 0; i < list.RowCount(); ++i) horses += zelq::RowTotalCount(list.Row(i), 0);
    benchmark::DoNotOptimize(list.DisplayCount());
  }
  state.SetItemsProcessed(horses);
}
BENCHMARK(BM_SiresOfAgesTwoToThirtyOne)->Unit(benchmark::kMillisecond);

void BM_DisplayListSortedByTheTotal(benchmark::State& state) {
  zelq::SetVlm(TheKettoStore().vlm.get());
  zelq::KettoList list;
  ReadSires(list);
  for (auto _ : state) {
    list.BuildDisplayList();
    list.SortRows(2);
    benchmark::DoNotOptimize(list.DisplayCount());
  }
  state.SetItemsProcessed(state.iterations() * list.DisplayCount());
  state.counters["rows"] = list.DisplayCount();
}
BENCHMARK(BM_DisplayListSortedByTheTotal)->Unit(benchmark::kMillisecond);

}  // namespace
