// The summary view of a horse search list at its limit of 99,999 horses:
// the head-count table, then the owner category (about 9,000 owners) and
// the work-data category (about 30,000 values, many of them blank), each
// build sorted by head count as the view opens. Nothing is read from files.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_store.h"
#include "foundation/cp932.h"
#include "foundation/str_format.h"
#include "screens/horse/search/suma_summary.h"

namespace {

using zelq::bench::BenchStore;

constexpr int kListed = 99999;

zelq::SumaList SummaryList() {
  zelq::SumaList list;
  const std::string owner = zelq::Utf8ToSjis("オーナー");
  for (int i = 0; i < kListed; ++i) {
    zelq::TXuma h;
    h.UXCode = zelq::StrFormat("%2.2d%6.6d", 5 + i % 20, i);
    h.Status = static_cast<uint8_t>(1 + i % 4);
    h.UXSex = static_cast<uint8_t>(1 + i % 3);
    h.UXFlag = i % 11 == 0 ? 0x10 : 0;
    h.Kigou = static_cast<uint8_t>(i % 30);
    h.Chok.KCArea = static_cast<uint8_t>(i % 4);
    h.Shutoku = static_cast<int>((static_cast<long long>(i) * 104729) % 3000);
    h.Honsho = h.Shutoku + i % 500;
    h.Fukasho = i % 97;
    h.Dosu[0] = {static_cast<uint8_t>(i % 5), 1, 2, static_cast<uint8_t>(i % 9)};
    h.Mark = i % 17 == 0 ? 1 : 0;
    h.OwnerName = owner + zelq::StrFormat("%4d", i % 9000);
    h.WorkData = i % 5 == 0 ? std::string("   ") : zelq::StrFormat("W%05d", i % 30000);
    list.Horses.push_back(std::move(h));
  }
  return list;
}

void BM_SumaSummaryBuilds(benchmark::State& state) {
  BenchStore store;
  zelq::SumaList list = SummaryList();
  zelq::SumaSummary summary;
  summary.OpenSummary(list);
  for (auto _ : state) {
    summary.BuildHeadCountTable();
    summary.BuildCategoryRows(2);
    benchmark::DoNotOptimize(summary.rowCount());
    summary.BuildCategoryRows(15);
    benchmark::DoNotOptimize(summary.rowCount());
  }
  state.SetItemsProcessed(state.iterations() * kListed);
}
BENCHMARK(BM_SumaSummaryBuilds)->Unit(benchmark::kMillisecond);

}  // namespace
