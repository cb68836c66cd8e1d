// The market trade-price list "市場取引価格一覧" over thirty stored seasons of
// one world (1995-2024): one sale year loaded, filtered and sorted; every
// generation loaded; those rows sorted by "父名" (each horse record read once
// on the way); and the sale list made anew from the market-sale files.
#include <benchmark/benchmark.h>

#include "app/tvlm.h"
#include "bench_store.h"
#include "devtools/season_span.h"
#include "screens/extras/trade_prices/seri_sale_list.h"
#include "screens/extras/trade_prices/seri_list.h"

namespace {

using zelq::bench::BenchStore;

// A fixed day at the end of the last stored season keeps the results independent of when the
// benchmark runs.
constexpr zelq::DateTime kToday{2024, 12, 28, 10, 0, 0, 0};
constexpr int kSireNameColumn = 8;
constexpr int kPriceColumn = 5;

// Built on the first call and shared by all four benchmarks, which call it before their timed
// loops. The store is never deleted, so no teardown runs at exit.
BenchStore& TheStore() {
  static BenchStore* s = [] {
    auto* b = new BenchStore(kToday);
    zelq::TVLM& v = *b->vlm;
    v.UpdateToday();
    zelq::devtools::SeasonSpan span(1995, 2024);
    zelq::devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      for (const zelq::devtools::JvDataFile& f : season.files) {
        // Only these five kinds are stored; the rest of each season is skipped, which shortens the
        // setup.
        if (f.kind != "HS" && f.kind != "UM" && f.kind != "HN" && f.kind != "SK" && f.kind != "BR")
          continue;
        zelq::devtools::ForEachRecord(f, [&](std::string_view r) { v.DispatchRecord(r); });
      }
    }
    v.CloseStoreFiles();
    return b;
  }();
  return *s;
}

void OneSaleYear(benchmark::State& state) {
  // The store is built only once, so each benchmark makes its TVLM the current one itself.
  zelq::SetVlm(TheStore().vlm.get());
  int64_t rows = 0;
  for (auto _ : state) {
    zelq::SeriList list;
    list.SortColumn = 0;
    list.LoadSaleYear(2024, {}, 2024);
    // The limit takes effect through ApplyFilter, so it is set before that call.
    list.PriceLow = 1000;
    list.ApplyFilter();
    list.SortByColumn(kPriceColumn);
    // Summed over the iterations, because SetItemsProcessed expects the total of the whole run.
    rows += list.ShownCount();
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(OneSaleYear)->Unit(benchmark::kMillisecond);

void EveryGeneration(benchmark::State& state) {
  zelq::SetVlm(TheStore().vlm.get());
  int64_t rows = 0;
  for (auto _ : state) {
    zelq::SeriList list;
    list.LoadGenerations(1990, 2024, 2024);
    rows += list.ShownCount();
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(EveryGeneration)->Unit(benchmark::kMillisecond);

void EveryGenerationBySire(benchmark::State& state) {
  zelq::SetVlm(TheStore().vlm.get());
  int64_t rows = 0;
  for (auto _ : state) {
    // Loading is left out of the time. A new list for each iteration makes every sort start from
    // the loaded order, not from rows already sorted by the previous pass.
    state.PauseTiming();
    zelq::SeriList list;
    list.LoadGenerations(1990, 2024, 2024);
    state.ResumeTiming();
    list.SortByColumn(kSireNameColumn);
    rows += list.ShownCount();
  }
  state.SetItemsProcessed(rows);
}
BENCHMARK(EveryGenerationBySire)->Unit(benchmark::kMillisecond);

void SaleListRebuild(benchmark::State& state) {
  zelq::SetVlm(TheStore().vlm.get());
  // Passing the result to DoNotOptimize keeps the call's value in use.
  for (auto _ : state) benchmark::DoNotOptimize(zelq::RebuildSaleList(2024));
}
BENCHMARK(SaleListRebuild)->Unit(benchmark::kMillisecond);

}  // namespace
