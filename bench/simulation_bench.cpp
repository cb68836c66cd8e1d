// The bet simulation's run in period mode 1 (back to 1980) over generated
// seasons, headless from the store: the quinella box of favourites 1-5,
// trifecta A→B→C(DE) (A the favourite, B the second, C favourites 3-8) and
// every trifecta of each race; ten seasons, then thirty. Beside them a run
// with the ticket odds filter, which loads each race's odds.
#include <benchmark/benchmark.h>

#include <memory>

#include "screens/simulation/simx_run.h"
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

}  // namespace
}  // namespace zelq
