// The drill-down's range command over the race list's tally by jockey
// (kind 1): every group marked with "選択範囲の行の該当元データを一括して
// マーク", each group walking the whole aggregation range, over every runner
// of ten generated seasons (about 480,000 rows), then of thirty.
#include <benchmark/benchmark.h>

#include <string_view>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_sum_drill.h"
#include "screens/racelist/dlog_sum_engine.h"

namespace zelq {
namespace {

// A window that asks nothing and shows nothing.
class QuietHost : public SumDrillHost {
 public:
  bool Confirm(std::string_view) override { return true; }
  void DeleteRow(int) override {}
  std::string LookupWorkDataText(int, int) override { return {}; }
  void SetWorkDataText(int, int, std::string_view) override {}
  bool SkipSameWorkText() override { return true; }
  std::string CommentSeparator() override { return {}; }
  int AskWorkOverwrite(int, std::string_view, std::string_view, std::string_view) override { return 0; }
  void OpenDrillList(std::string_view, const std::vector<std::string>&) override {}
  void RefreshSummary() override {}
  void RowsDeleted() override {}
  void Say(std::string_view) override {}
  void CopyText(std::string_view) override {}
  void AppendText(std::string_view) override {}
  void ShowAverages(std::string_view) override {}
  void SendHorses(std::string_view) override {}
};

// Args: seasons. Each iteration marks the rows of every jockey's group.
void BM_RangeMarkJockeys(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  SumEngine e;
  e.rows = &rows;
  e.ShowSumKind(1);
  SumDrillContext c;
  c.rows = &rows;
  c.engine = &e;
  QuietHost host;
  const int groups = static_cast<int>(e.groups.size());
  int64_t marked = 0;
  for (auto _ : state) {
    for (OS_UD& r : rows) r.OSRowFlag = 0;
    ApplyToSumRange(c, host, 10, 1, groups);
    marked = 0;
    for (const OS_UD& r : rows) marked += (r.OSRowFlag & kRowFlagMarked) != 0;
    benchmark::DoNotOptimize(marked);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["marked"] = static_cast<double>(marked);
  state.counters["seasons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_RangeMarkJockeys)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace zelq
