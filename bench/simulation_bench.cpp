// The bet simulation's run in period mode 1 (back to 1980) over generated
// seasons, headless from the store: the quinella box of favourites 1-5,
// trifecta A→B→C(DE) (A the favourite, B the second, C favourites 3-8) and
// every trifecta of each race; ten seasons, then thirty. Beside them a run
// with the ticket odds filter, which loads each race's odds. Then the
// summary and the two display orders over the most rows a window holds.
#include <benchmark/benchmark.h>

#include <memory>

#include "screens/simulation/simx_order.h"
#include "screens/simulation/simx_run.h"
#include "screens/simulation/simx_summary.h"
#include "search_rows.h"

namespace zelq {
namespace {

void Rule(SimxRun& run, int rule) {
  auto favourites = [](int low, int high) {
    uint32_t set = 0;
    for (int i = low; i <= high; ++i) set |= 1u << i;
    return set;
  };
  switch (rule) {
    case 0:
      run.Bet.C.Ninki = favourites(1, 5);
      break;
    case 1:
      run.Bet.FoType = kSimxTrifecta;
      run.Bet.FoStyle = 84;
      run.Bet.CondA = run.Bet.CondB = kSimxCondNinki;
      run.Bet.NinkiLow = {1, 2};
      run.Bet.NinkiHigh = {1, 2};
      run.Bet.C.Ninki = favourites(3, 8);
      break;
    case 2:
      run.Bet.FoType = kSimxTrifecta;
      run.Bet.FoStyle = kSimxAllTrifecta;
      break;
    default:
      // The quinella box cut to its three tickets of lowest odds.
      run.Bet.C.Ninki = favourites(1, 5);
      run.Bet.RRTensu = 3;
      break;
  }
}

// Args: seasons, and the rule: 0 quinella box, 1 trifecta style 84, 2 every
// trifecta, 3 the quinella box through the odds filter.
void BM_SimulationPeriod(benchmark::State& state) {
  bench::SeasonsStore(static_cast<int>(state.range(0)));
  size_t rows = 0;
  bench::NeverStop host;
  for (auto _ : state) {
    SimxRun run(std::make_shared<NoSearchLookups>(), std::make_shared<StoreSimxSources>());
    Rule(run, static_cast<int>(state.range(1)));
    run.SimxPeriodMode = kSimxTo1980;
    std::string message;
    run.RunSearch(host, &message);
    rows = run.Rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
  state.counters["seasons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_SimulationPeriod)
    ->Args({10, 0})
    ->Args({10, 1})
    ->Args({10, 2})
    ->Args({10, 3})
    ->Args({30, 0})
    ->Args({30, 1})
    ->Args({30, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// MaxSimxRows rows of many days, courses and races, a third of them hit.
std::vector<TSimxData> ManyRows() {
  std::vector<TSimxData> rows(static_cast<size_t>(MaxSimxRows));
  for (size_t i = 0; i < rows.size(); ++i) {
    TSimxData& r = rows[i];
    const int n = static_cast<int>(i);
    r.Place = n % 10 < 9 ? "0" + std::to_string(n % 10 + 1) : "10";
    r.Year = std::to_string(10 + n % 15);
    r.KaiCode = static_cast<char>('1' + n % 5);
    r.NichiCode = static_cast<char>('1' + n % 8);
    r.Month = (n / 7 % 12 < 9 ? "0" : "") + std::to_string(n / 7 % 12 + 1);
    r.Day = (n / 3 % 28 < 9 ? "0" : "") + std::to_string(n / 3 % 28 + 1);
    r.RaceNo = (n % 12 < 9 ? "0" : "") + std::to_string(n % 12 + 1);
    r.StartTime = std::to_string(1000 + n % 6 * 100 + n % 4 * 10);
    r.TicketCount = static_cast<uint16_t>(10 + n % 20);
    r.HitCount = static_cast<uint8_t>(n % 3 == 0 ? 1 + n % 2 : 0);
    r.HitPay = r.HitCount > 0 ? 300 + n % 50000 : 0;
    r.RowFlags = static_cast<uint8_t>(n % 5 == 0 ? 1 : 0);
    r.AUmaban = 1;
    r.AChaku = static_cast<uint8_t>(n % 8);
    r.GouseiOdds = 100 + n % 900;
  }
  return rows;
}

void BM_SimulationSummary(benchmark::State& state) {
  const std::vector<TSimxData> rows = ManyRows();
  for (auto _ : state) {
    SimxSummary s = ShowSummary(rows, kSimxTrio, true);
    benchmark::DoNotOptimize(s);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_SimulationSummary)->Unit(benchmark::kMillisecond);

void BM_SimulationSortRows(benchmark::State& state) {
  // The meeting areas come from the store's calendar.
  bench::SeasonsStore(0);
  const std::vector<TSimxData> rows = ManyRows();
  // The window's sort: the display order as an index over the rows.
  for (auto _ : state) {
    std::vector<uint32_t> order = SortOrder(rows, static_cast<int>(state.range(0)));
    benchmark::DoNotOptimize(order.data());
  }
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_SimulationSortRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
