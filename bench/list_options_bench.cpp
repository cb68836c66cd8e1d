// The race list's in-race order and preset border line after a search over
// every runner of generated seasons (list mode 5, back from 2025 to 1980):
// each iteration orders every race by the other of two orders (confirmed
// position, horse number), so every race moves, then chooses the border
// line. Ten seasons, then thirty.
#include <benchmark/benchmark.h>

#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_list_options.h"

namespace zelq {
namespace {

// Args: seasons.
void BM_SortAndChooseBorderLine(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::SearchRowsOf(static_cast<int>(state.range(0)), 5);
  int order = kOrderUmaban;
  int choice = 0;
  for (auto _ : state) {
    order = order == kOrderUmaban ? kOrderKakutei : kOrderUmaban;
    SortWithinRaces(rows, nullptr, order, false);
    choice += ChooseBorderLine(rows);
  }
  benchmark::DoNotOptimize(choice);
  state.counters["rows"] = static_cast<double>(rows.size());
}
BENCHMARK(BM_SortAndChooseBorderLine)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
