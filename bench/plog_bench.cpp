// The race profit-and-loss search over generated seasons (registered into an
// empty data folder first) with a bet memo of five tickets on every race:
// - ten seasons loaded as one period, the memos already holding their
//   results (items: rows);
// - the totals, a sort and the running sums over 80,000 rows in memory;
// - thirty seasons as one period, which stops at 80,000 rows (one run);
// - one season whose memos all lack their results: each is judged against
//   the stored result and written back (one run, since it rewrites them).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "bet_memos.h"
#include "bets/plsearch/plog_screen.h"
#include "foundation/date_steps.h"

namespace {

using zelq::bench::BenchStore;

// A memo of five tickets: three win tickets and two quinellas.
void FillPlogTickets(zelq::TFoList& list) {
  for (int t = 0; t < 5; ++t) {
    zelq::TFoData& fo = zelq::AddFo(list);
    fo.BetType = static_cast<uint8_t>(t < 3 ? zelq::kFoWin : zelq::kFoQuinella);
    fo.Horse1 = static_cast<uint8_t>(t < 3 ? t + 1 : 1);
    fo.Horse2 = static_cast<uint8_t>(t < 3 ? 0 : t - 1);
    fo.Amount = 1 + t % 3;
  }
}

// The "yymmdd" days from..to ("yyyymmdd").
std::vector<std::string> PlogDays(const std::string& from, const std::string& to) {
  std::vector<std::string> days;
  for (std::string day = from; !day.empty() && day <= to; day = zelq::NextDayYyyymmdd(day))
    days.push_back(day.substr(2));
  return days;
}

struct PlogSeasons {
  BenchStore store{zelq::DateTime{2025, 1, 1, 10, 0, 0, 0}};
  std::string from, to;
  int races = 0;
  explicit PlogSeasons(int seasons)
      : from(zelq::StrFormat("%4.4d0101", 2025 - seasons)), to("20241231") {
    store.RegisterSeasons(2025 - seasons, 2024, {"RA", "SE", "HR"});
    races = zelq::bench::WriteDayMemos(store, PlogDays(from, to), FillPlogTickets);
  }
  bool Load(zelq::PlogScreen& s) const { return s.LoadPeriod(from, to, false, nullptr, nullptr); }
};

void PlogLoadTenSeasons(benchmark::State& state) {
  PlogSeasons seasons(10);
  zelq::PlogScreen s;
  seasons.Load(s);  // the memos take their results once
  for (auto _ : state) benchmark::DoNotOptimize(seasons.Load(s));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.Rows.size()));
  state.counters["races"] = static_cast<double>(seasons.races);
  state.counters["rows"] = static_cast<double>(s.Rows.size());
}
BENCHMARK(PlogLoadTenSeasons)->Unit(benchmark::kMillisecond);

// 80,000 rows of varied figures, sorted by profit and loss.
void PlogTotalsSortAndRunningSums(benchmark::State& state) {
  BenchStore store;
  zelq::PlogScreen s;
  s.Rows.resize(zelq::kPlogMaxRows);
  for (size_t i = 0; i < s.Rows.size(); ++i) {
    zelq::TPlogData& r = s.Rows[i];
    r.RaceKey8 = zelq::StrFormat("%2.2d%2.2d%X%X%2.2d", static_cast<int>(i % 10 + 1),
                                 static_cast<int>(i / 40000 + 23), static_cast<int>(i % 5 + 1),
                                 static_cast<int>(i % 8 + 1), static_cast<int>(i % 12 + 1));
    r.Month = zelq::StrFormat("%2.2d", static_cast<int>(i % 12 + 1));
    r.Day = zelq::StrFormat("%2.2d", static_cast<int>(i % 28 + 1));
    r.Status = zelq::kPlogTallied;
    r.TypeStake[0] = r.StakeAll = static_cast<int64_t>(100 * (i % 50 + 1));
    r.TypePay[0] = r.PayAll = static_cast<int64_t>((i * 7919) % 9000);
    r.TypeTensu[0] = r.TensuAll = static_cast<int32_t>(i % 9 + 1);
  }
  for (auto _ : state) {
    // A header click: the sort, then the totals and the running sums.
    s.Order = zelq::PlogOrder{};
    s.ClickHeader(14);
    benchmark::DoNotOptimize(s.Totals.Pay);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.Rows.size()));
}
BENCHMARK(PlogTotalsSortAndRunningSums)->Unit(benchmark::kMillisecond);

void PlogThirtySeasons(benchmark::State& state) {
  PlogSeasons seasons(30);
  zelq::PlogScreen s;
  for (auto _ : state) benchmark::DoNotOptimize(seasons.Load(s));
  state.counters["races"] = static_cast<double>(seasons.races);
  state.counters["rows"] = static_cast<double>(s.Rows.size());
}
BENCHMARK(PlogThirtySeasons)->Unit(benchmark::kMillisecond)->Iterations(1);

void PlogFillResultsOneSeason(benchmark::State& state) {
  PlogSeasons season(1);
  zelq::PlogScreen s;
  for (auto _ : state) benchmark::DoNotOptimize(season.Load(s));
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.Rows.size()));
  state.counters["races"] = static_cast<double>(season.races);
  state.counters["rows"] = static_cast<double>(s.Rows.size());
}
BENCHMARK(PlogFillResultsOneSeason)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
