// The horse search list at its limit of 99,999 horses (one in ten entered
// twice): sorted by the name (item 1) and by the earned money (item 11),
// and its duplicates removed (which sorts by the mark first), each on a
// list already in memory, as the window holds it. Neither item reads a file.
// Items are listed horses.
//
// And a condition search over the same list by a sire name, a prize range
// and a horse-comment text (scope 2), with one horse in a hundred holding
// a comment; every horse is tested against every condition.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_store.h"
#include "foundation/cp932.h"
#include "foundation/str_format.h"
#include "userdata/comment_stores.h"
#include "screens/horse/search/suma_edit.h"
#include "screens/horse/search/suma_search.h"
#include "screens/horse/search/suma_sort.h"

namespace {

using zelq::bench::BenchStore;

constexpr int kListed = 99999;

zelq::SumaList FullList() {
  zelq::SumaList list;
  const std::string kana = zelq::Utf8ToSjis("アイウエオカキクケコサシスセソタチツテト");
  for (int i = 0; i < kListed; ++i) {
    // Ten in a hundred entries repeat the horse before them.
    const int horse = i % 10 == 9 ? i - 1 : i;
    zelq::TXuma h;
    h.UXCode = zelq::StrFormat("21%6.6d", horse);
    std::string name;
    for (int n = horse * 7919, k = 0; k < 6; ++k, n /= 20) name += kana.substr(static_cast<size_t>(n % 20) * 2, 2);
    h.UXName = name;
    h.Shutoku = (horse * 104729) % 20000;
    h.Honsho = h.Shutoku + horse % 500;
    h.Dosu[0] = {static_cast<uint8_t>(horse % 5), 1, 2, static_cast<uint8_t>(horse % 9)};
    h.Mark = horse % 17 == 0 ? 1 : 0;
    h.FatherName = horse % 3 == 0 ? zelq::Utf8ToSjis("ゼルクチチ") : zelq::Utf8ToSjis("ホカノチチ");
    list.Horses.push_back(std::move(h));
  }
  return list;
}

void BM_SumaSortByItem(benchmark::State& state) {
  BenchStore store;
  const int item = static_cast<int>(state.range(0));
  const zelq::SumaList full = FullList();
  zelq::SumaList list;
  for (auto _ : state) {
    state.PauseTiming();
    list.Horses = full.Horses;
    list.SortItem = -1;
    state.ResumeTiming();
    zelq::SortByItem(list, item, {});
    benchmark::DoNotOptimize(list.Horses.data());
  }
  state.SetItemsProcessed(state.iterations() * kListed);
}
BENCHMARK(BM_SumaSortByItem)->Arg(1)->Arg(11)->Unit(benchmark::kMillisecond);

void BM_SumaPurgeDuplicates(benchmark::State& state) {
  BenchStore store;
  const zelq::SumaList full = FullList();
  zelq::SumaList list;
  for (auto _ : state) {
    state.PauseTiming();
    list.Horses = full.Horses;
    state.ResumeTiming();
    const auto dropped = zelq::PurgeSumaDuplicates(list, false, {});
    if (dropped.empty()) state.SkipWithError("no duplicate was removed");
  }
  state.SetItemsProcessed(state.iterations() * kListed);
}
BENCHMARK(BM_SumaPurgeDuplicates)->Unit(benchmark::kMillisecond);

void BM_SumaSearchAll(benchmark::State& state) {
  BenchStore store;
  const zelq::SumaList full = FullList();
  for (int i = 0; i < kListed; i += 100) {
    zelq::SetUmaComment(full.Horses[static_cast<size_t>(i)].UXCode.view(), zelq::Utf8ToSjis("よく走る馬"), false);
  }
  zelq::SumaList list;
  for (auto _ : state) {
    state.PauseTiming();
    list.Horses = full.Horses;
    zelq::TSearchData data;
    data.KettoF = zelq::Utf8ToSjis("ゼルクチチ");
    data.HonshoLow = 19000;
    data.CommScope = 2;
    data.CommText = zelq::Utf8ToSjis("走る");
    state.ResumeTiming();
    const zelq::SumaSearchResult found = zelq::SearchAll(list, data, 0);
    if (found.found == 0) state.SkipWithError("nothing was found");
  }
  state.SetItemsProcessed(state.iterations() * kListed);
}
BENCHMARK(BM_SumaSearchAll)->Unit(benchmark::kMillisecond);

}  // namespace
