// The offspring tally "産駒数集計": 100,000 completed rows of 600 sires,
// grouped by "種牡馬" (each row's group, the merge, the first order by the
// total) and counted by status and sex. Items: rows grouped.
#include <benchmark/benchmark.h>

#include <vector>

#include "app/tvlm.h"
#include "bench_store.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/pedigree/offspring/dsnk_ssnk_tally.h"

namespace zelq {
namespace {

constexpr int kRows = 100000;
constexpr int kSires = 600;

std::vector<zelq::TSankuData> TallyRows() {
  std::vector<zelq::TSankuData> rows(kRows);
  const std::string sire = SJ(u8"シュボバ");
  for (int i = 0; i < kRows; ++i) {
    zelq::TSankuData& r = rows[static_cast<size_t>(i)];
    r.UXCode = zelq::StrFormat("%2.2d%6.6d", 20 + i % 5, i);
    r.UXSex = static_cast<uint8_t>(i % 3 + 1);
    r.UXPtr = zelq::kUXPtrNone;
    r.RowStatus = static_cast<uint8_t>(i % 6);
    r.SireName = sire + zelq::StrFormat("%4.4d", (i * 7919) % kSires);
  }
  return rows;
}

void BM_GroupBySire(benchmark::State& state) {
  zelq::bench::BenchStore store;
  zelq::SsnkTally tally;
  tally.Rows = TallyRows();
  for (auto _ : state) {
    tally.BuildGroups(zelq::kSsnkSire);
    tally.CountStatusSex();
    benchmark::DoNotOptimize(tally.Groups.data());
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kRows);
  state.counters["groups"] = static_cast<double>(tally.GroupCount());
}
BENCHMARK(BM_GroupBySire)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
