// The race list's work-data loaders over every runner of the last ten (then
// thirty) generated seasons: a work-data file of one line per row ("RX" +
// runner key, text) read into "ワーク１", and each count over the list.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_work_data.h"
#include "screens/racelist/dlog_work_data_load.h"
#include "store/os_ud.h"

namespace zelq {
namespace {

// Args: seasons.
void BM_ReadWorkDataFile(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  std::vector<std::string> lines;
  lines.reserve(rows.size());
  for (const OS_UD& r : rows) lines.push_back("RX" + RunRunnerKey(r) + ",work " + std::string(r.OSUmaban.view()));
  size_t entries = 0;
  for (auto _ : state) {
    WorkDataLists lists;
    WorkDataRows w;
    w.lists = &lists;
    w.rows = &rows;
    entries = ReadWorkDataLines(w, 0, false, lines).entries;
  }
  benchmark::DoNotOptimize(entries);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(BM_ReadWorkDataFile)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

// Args: seasons, count (WorkCount).
void BM_CountListToWork(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  // Every third row marked, for the mark count.
  for (size_t i = 0; i < rows.size(); i += 3) rows[i].OSRowFlag |= kRowFlagMarked;
  size_t entries = 0;
  for (auto _ : state) {
    WorkDataLists lists;
    WorkDataRows w;
    w.lists = &lists;
    w.rows = &rows;
    CountListToWork(w, static_cast<int>(state.range(1)), false);
    entries = lists.Count(0);
  }
  benchmark::DoNotOptimize(entries);
  state.counters["rows"] = static_cast<double>(rows.size());
}
// Ten seasons first, then thirty, so the rows are read once per size.
BENCHMARK(BM_CountListToWork)
    ->ArgsProduct({{10}, {kWorkCountRaceDup, kWorkCountSameDate, kWorkCountUmaDup, kWorkCountUmaOldNew,
                          kWorkCountUmaNewOld, kWorkCountRaceMarks}})
    ->ArgsProduct({{30}, {kWorkCountRaceDup, kWorkCountSameDate, kWorkCountUmaDup, kWorkCountUmaOldNew,
                          kWorkCountUmaNewOld, kWorkCountRaceMarks}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace zelq
