// "重複データをマーク" over the horse search list at its limit of 99,999
// horses, as the window holds it: "競走馬の重複(コードの一致)" (one horse in
// ten entered twice) and "ワークデータの重複(ブランク以外)" (one horse in three
// with work data, a thousand different texts). Items are listed horses.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_store.h"
#include "foundation/str_format.h"
#include "screens/horse/search/suma_duplicates.h"

namespace {

using zelq::bench::BenchStore;

constexpr int kListed = 99999;

zelq::SumaList FullList() {
  zelq::SumaList list;
  for (int i = 0; i < kListed; ++i) {
    const int horse = i % 10 == 9 ? i - 1 : i;
    zelq::TXuma h;
    h.UXCode = zelq::StrFormat("21%6.6d", horse);
    if (i % 3 == 0) h.WorkData = zelq::StrFormat(" [%4.4d] memo %d ", i % 1000, (i * 7) % 1000);
    list.Horses.push_back(std::move(h));
  }
  return list;
}

void BM_SumaMarkDuplicates(benchmark::State& state) {
  BenchStore store;
  const int tag = static_cast<int>(state.range(0));
  const zelq::SumaList full = FullList();
  zelq::SumaList list;
  for (auto _ : state) {
    state.PauseTiming();
    list.Horses = full.Horses;
    state.ResumeTiming();
    if (zelq::MarkSumaDuplicates(list, tag) == 0) state.SkipWithError("nothing was marked");
  }
  state.SetItemsProcessed(state.iterations() * kListed);
}
BENCHMARK(BM_SumaMarkDuplicates)
    ->Arg(zelq::kSumaDupHorse)
    ->Arg(zelq::kSumaDupWorkData)
    ->Unit(benchmark::kMillisecond);

}  // namespace
