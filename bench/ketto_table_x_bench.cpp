// The nine-generation pedigree table's load: 1,022 ancestors, each read
// from the breeding-horse files, then both passes of the cross marks, the
// cross list and the highlight list. A load must stay well under 0.1 s.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_store.h"
#include "devtools/jv_record_builder.h"
#include "foundation/str_format.h"
#include "screens/pedigree/table/khyo_table_x.h"

namespace {

using zelq::bench::BenchStore;

void StoreHn(BenchStore& store, int number, int sex, int sire, int dam) {
  zelq::devtools::JvRecordBuilder b("HN");
  b.Header('1', "20240501")
      .Set("HansyokuNum", number)
      .Set("Bamei", "H" + std::to_string(number))
      .Set("BirthYear", 2000)
      .Set("SexCD", sex)
      .Set("HansyokuFNum", sire)
      .Set("HansyokuMNum", dam);
  if (!b.ok() || !store.vlm->EntJvHN(b.Take())) std::abort();
}

constexpr int kBase = 100000;

// Slot k holds horse kBase + k, every one with its own record: no crosses,
// the marks' passes still compare every pair.
void StoreDistinctTree(BenchStore& store) {
  for (int k = 0; k < zelq::kKettoXSlotCount; ++k) {
    const bool leaf = 2 * k + 1 >= zelq::kKettoXSlotCount;
    StoreHn(store, kBase + k, k == 0 || k % 2 == 1 ? 1 : 2, leaf ? 0 : kBase + 2 * k + 1,
            leaf ? 0 : kBase + 2 * k + 2);
  }
}

// The sire and the dam have the same parents, each with eight full
// generations behind: every slot filled and 510 ancestors crossed.
void StoreSharedTree(BenchStore& store) {
  int next = 300000;
  std::function<int(int, int)> tree = [&](int sex, int depth) {
    const int number = next++;
    const int sire = depth > 1 ? tree(1, depth - 1) : 0;
    const int dam = depth > 1 ? tree(2, depth - 1) : 0;
    StoreHn(store, number, sex, sire, dam);
    return number;
  };
  const int x = tree(1, 8), y = tree(2, 8);
  StoreHn(store, 200001, 1, x, y);
  StoreHn(store, 200002, 2, x, y);
  StoreHn(store, 200000, 1, 200001, 200002);
}

void BM_LoadNineGenerations(benchmark::State& state) {
  BenchStore store;
  const bool shared = state.range(0) != 0;
  if (shared) {
    StoreSharedTree(store);
  } else {
    StoreDistinctTree(store);
  }
  const std::string subject = zelq::StrFormat("%8.8d", shared ? 200000 : kBase);
  size_t crosses = 0;
  for (auto _ : state) {
    zelq::KettoTableX table;
    table.OpenHanshoku(subject, 1);
    crosses = table.crossList.size();
    benchmark::DoNotOptimize(table.ancestors.data());
  }
  if (crosses != (shared ? 500u : 0u)) state.SkipWithError("unexpected crosses");
  state.SetItemsProcessed(state.iterations() * (zelq::kKettoXSlotCount - 1));
}
BENCHMARK(BM_LoadNineGenerations)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Both passes of the cross marks alone over the crossed table.
void BM_MarkCrosses(benchmark::State& state) {
  BenchStore store;
  StoreSharedTree(store);
  zelq::KettoTableX table;
  table.OpenHanshoku("00200000", 1);
  for (auto _ : state) {
    table.MarkCrosses();
    benchmark::DoNotOptimize(table.ancestors.data());
  }
}
BENCHMARK(BM_MarkCrosses)->Unit(benchmark::kMillisecond);

}  // namespace
