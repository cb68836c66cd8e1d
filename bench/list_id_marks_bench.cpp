// Marking the race list's rows by a race-id list of 50,000 lines (runner
// ids, race ids without horse number, race keys and lines that name
// nothing) over every runner of generated seasons: the list parsed and each
// row looked up once per iteration. Ten seasons stay under a second; thirty
// are reported.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/race_keys.h"
#include "screens/racelist/dlog_list_id_marks.h"
#include "search_rows.h"

namespace zelq {
namespace {

std::vector<std::string> IdList(const std::vector<OS_UD>& rows, size_t count) {
  std::vector<std::string> lines;
  const size_t step = rows.size() / count + 1;
  for (size_t i = 0; i < rows.size() && lines.size() < count; i += step) {
    const OS_UD& r = rows[i];
    const std::string id = RaceKeyToRaceId(RunRunnerKey(r), r.OSMonth.str() + r.OSDay.str());
    switch (lines.size() % 4) {
      case 0: lines.push_back(id); break;
      case 1: lines.push_back(id.substr(0, 16)); break;
      case 2: lines.push_back(RunRunnerKey(r)); break;
      default: lines.push_back("; " + id); break;
    }
  }
  while (lines.size() < count) lines.push_back("3526241101");
  return lines;
}

void BM_MarkByRaceIdList(benchmark::State& state) {
  std::vector<OS_UD>& rows = bench::SearchRowsOf(static_cast<int>(state.range(0)), 5);
  const std::vector<std::string> lines = IdList(rows, 50000);
  int count = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (OS_UD& r : rows) r.OSRowFlag = 0;
    state.ResumeTiming();
    count = MarkRowsByRaceKeys(rows, RaceIdMarkKeys(lines, false));
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["marked"] = count;
}
BENCHMARK(BM_MarkByRaceIdList)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace zelq
