// The race list's aggregation by jockey (kind 1): grouping the rows of a
// search and sorting the groups, over every runner of 東京's races of
// generated seasons, read by the race search. Ten seasons, then thirty (the
// store grows between them); the search itself runs once per size.
#include <benchmark/benchmark.h>

#include <memory>
#include <string_view>
#include <vector>

#include "bench_store.h"
#include "screens/racelist/race_search.h"
#include "screens/racelist/sum_engine.h"

namespace zelq {
namespace {

struct NeverStop : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return true; }
};

// The rows of the search over `seasons` seasons up to 2024.
const std::vector<OS_UD>& RowsOf(int seasons) {
  static std::unique_ptr<bench::BenchStore> store;
  static int held = 0;
  static std::vector<OS_UD> rows;
  if (!store) store = std::make_unique<bench::BenchStore>(DateTime{2025, 1, 1, 10, 0, 0, 0});
  if (seasons > held) {
    store->RegisterSeasons(2025 - seasons, 2024 - held, {"RA", "SE", "HR", "KS", "CH"});
    held = seasons;
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 5;
    s.Create();
    s.InitListMode();
    s.RangeKind = 1;
    AddToSet(s.Cond.Place, 5);
    NeverStop host;
    std::string message;
    s.Continue(host, &message);
    rows = std::move(s.Rows);
  }
  return rows;
}

// Args: seasons. Each iteration builds kind 1 (sorted by the remembered
// place counts) and sorts it once more by the win rate.
void BM_TallyByJockey(benchmark::State& state) {
  const std::vector<OS_UD>& rows = RowsOf(static_cast<int>(state.range(0)));
  size_t groups = 0;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &rows;
    e.ShowSumKind(1);
    e.SortSumGroups(3);
    groups = e.groups.size();
    benchmark::DoNotOptimize(groups);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["seasons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TallyByJockey)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace zelq
