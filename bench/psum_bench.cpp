// The profit-and-loss summary over a generated season (registered into an
// empty data folder first) with a bet memo of 20 tickets on every race of
// the year (about 3,500 lines, one month file per month): the year view
// gathered again (items: races), one month's view, and the result import
// of the whole year into memos that lack their results (items: races; one
// run, since it rewrites the memos).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "bench_store.h"
#include "bet_memos.h"
#include "bets/bet_files.h"
#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "bets/summary/psum_screen.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

// A memo of 20 tickets: win, place and quinella.
void FillPsumTickets(zelq::TFoList& list) {
  for (int t = 0; t < 20; ++t) {
    zelq::TFoData& fo = zelq::AddFo(list);
    fo.BetType = static_cast<uint8_t>(t < 8    ? zelq::kFoWin
                                      : t < 12 ? zelq::kFoPlace
                                               : zelq::kFoQuinella);
    fo.Horse1 = static_cast<uint8_t>(t < 12 ? t % 8 + 1 : 1);
    fo.Horse2 = static_cast<uint8_t>(t < 12 ? 0 : t - 10);
    fo.Amount = 1 + t % 3;
  }
}

struct PsumSeason {
  BenchStore store{kSeasonEnd};
  int races = 0;
  PsumSeason() {
    races = zelq::bench::WriteDayMemos(store, store.RegisterGeneratedSeason(2024), FillPsumTickets);
  }
};

void PsumYearView(benchmark::State& state) {
  PsumSeason season;
  zelq::PsumScreen s;
  s.year = 2024;
  s.view = zelq::kPsumYearTotals;
  for (auto _ : state) {
    s.FiltersChanged();
    s.Reload();
    benchmark::DoNotOptimize(s.YearTotal.Stake);
  }
  state.SetItemsProcessed(state.iterations() * season.races);
  state.counters["races"] = static_cast<double>(s.YearTotal.RaceCount);
}
BENCHMARK(PsumYearView)->Unit(benchmark::kMillisecond);

void PsumMonthView(benchmark::State& state) {
  PsumSeason season;
  zelq::PsumScreen s;
  s.year = 2024;
  s.month = 6;
  for (auto _ : state) {
    s.Reload();
    benchmark::DoNotOptimize(s.MonthTotal.Stake);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.Rows.size()));
  state.counters["races"] = static_cast<double>(s.Rows.size());
}
BENCHMARK(PsumMonthView)->Unit(benchmark::kMillisecond);

void PsumImportYear(benchmark::State& state) {
  PsumSeason season;
  zelq::PsumScreen s;
  s.year = 2024;
  s.view = zelq::kPsumYearTotals;
  s.Reload();
  for (auto _ : state) benchmark::DoNotOptimize(s.ImportResults());
  state.SetItemsProcessed(state.iterations() * season.races);
  state.counters["races"] = static_cast<double>(season.races);
  state.counters["races_per_s"] = benchmark::Counter(static_cast<double>(season.races),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PsumImportYear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
