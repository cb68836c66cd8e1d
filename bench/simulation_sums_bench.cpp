// The bet simulation's summary tabs over the rows of a run of the quinella
// box of favourites 1-5 in period mode 1, ten seasons and then thirty, each
// tab rebuilt as the window rebuilds it (rows in display order). Between
// them the clean-ups over two ten-season runs appended: the duplicate data
// removed and a race-id mark of 10,000 lines.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "screens/simulation/simx_order.h"
#include "screens/simulation/simx_run.h"
#include "screens/simulation/simx_screen.h"
#include "screens/simulation/simx_sums.h"
#include "search_rows.h"

namespace zelq {
namespace {

// The rows of the run over the store as it is (it only grows: the ten
// seasons are asked for first), in display order.
const std::vector<TSimxData>& RunRowsOf(int seasons) {
  static std::map<int, std::vector<TSimxData>> rows;
  if (auto it = rows.find(seasons); it != rows.end()) return it->second;
  bench::SeasonsStore(seasons);
  SimxRun run(std::make_shared<NoSearchLookups>(), std::make_shared<StoreSimxSources>());
  uint32_t box = 0;
  for (int i = 1; i <= 5; ++i) box |= 1u << i;
  run.Bet.C.Ninki = box;
  run.SimxPeriodMode = kSimxTo1980;
  bench::NeverStop host;
  std::string message;
  run.RunSearch(host, &message);
  SortRows(run.Rows, 0);
  return rows[seasons] = std::move(run.Rows);
}

// Args: seasons, tab.
void BM_SimulationSumTab(benchmark::State& state) {
  const std::vector<TSimxData>& rows = RunRowsOf(static_cast<int>(state.range(0)));
  SimxRowList list;
  for (const TSimxData& r : rows) list.push_back(&r);
  SimxSums sums;
  const SimxSumSwitches sw;
  const int tab = static_cast<int>(state.range(1));
  for (auto _ : state) {
    tcSimxChange(sums, tab, list, kSimxQuinella, 1, sw);
    benchmark::DoNotOptimize(sums.rows.data());
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["seasons"] = static_cast<double>(state.range(0));
  state.SetLabel(std::to_string(SumRowCount(sums, tab)) + " summary rows");
}
BENCHMARK(BM_SimulationSumTab)
    ->ArgsProduct({{10}, benchmark::CreateDenseRange(1, 17, 1)})
    ->Unit(benchmark::kMillisecond);

// Two ten-season runs appended, as "再検索" after a drop of the same races
// leaves them; the window's order over them.
std::unique_ptr<SimxScreen> AppendedRuns() {
  const std::vector<TSimxData>& rows = RunRowsOf(10);
  auto s = std::make_unique<SimxScreen>(std::make_shared<NoSearchLookups>(),
                                        std::make_shared<StoreSimxSources>());
  s->run().Rows = rows;
  s->run().Rows.insert(s->run().Rows.end(), rows.begin(), rows.end());
  s->SortNow();
  return s;
}

void BM_SimulationDeleteDuplicateData(benchmark::State& state) {
  size_t left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<SimxScreen> s = AppendedRuns();
    state.ResumeTiming();
    s->Duplicates(1);
    left = static_cast<size_t>(s->RowCount());
  }
  state.counters["rows"] = static_cast<double>(RunRowsOf(10).size() * 2);
  state.counters["left"] = static_cast<double>(left);
}
BENCHMARK(BM_SimulationDeleteDuplicateData)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SimulationMarkRaceIds(benchmark::State& state) {
  std::unique_ptr<SimxScreen> s = AppendedRuns();
  std::vector<std::string> lines;
  const std::vector<TSimxData>& rows = RunRowsOf(10);
  for (size_t i = 0; lines.size() < 10000; i += 3)
    lines.push_back("RX" + rows[i % rows.size()].RaceId());
  int marked = 0;
  for (auto _ : state) {
    s->MarkRange(1, 0, s->RowCount() - 1);
    marked = s->MarkRaceIds(lines);
  }
  state.counters["rows"] = static_cast<double>(s->RowCount());
  state.counters["marked"] = marked;
}
BENCHMARK(BM_SimulationMarkRaceIds)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK(BM_SimulationSumTab)
    ->ArgsProduct({{30}, benchmark::CreateDenseRange(1, 17, 1)})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
