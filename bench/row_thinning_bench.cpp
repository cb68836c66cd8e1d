// Thinning the race list over an all-runner search (list mode 5, every
// runner back from 2025 to 1980) of generated seasons: "最新データを残す",
// "最先着馬を残す" and "マーク行★の削除" (every third row marked), each on
// a fresh copy of the list per iteration, questions answered Yes. Each walk
// keeps the survivors in one pass and compacts the list once. Ten seasons,
// then thirty.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_row_thinning.h"

namespace zelq {
namespace {

struct YesHost : ThinningHost {
  bool Confirm(std::string_view) override { return true; }
  void Say(std::string_view) override {}
  void RowsChanged(bool) override {}
};

struct ThinBenchCommand {
  int kind;  // 0 same horse, 1 same race, 2 marked rows
  int tag;
  const char* name;
};
constexpr ThinBenchCommand kThinBenchCommands[] = {
    {0, 0, "same horse: newest"},
    {1, 0, "same race: first past the post"},
    {2, 0, "marked rows"},
};

// Args: command index, seasons.
void BM_ThinRows(benchmark::State& state) {
  const ThinBenchCommand& c = kThinBenchCommands[state.range(0)];
  const std::vector<OS_UD>& all = bench::SearchRowsOf(static_cast<int>(state.range(1)), 5);
  std::vector<OS_UD> rows, zen;
  YesHost host;
  size_t left = 0;
  for (auto _ : state) {
    state.PauseTiming();
    rows = all;
    for (size_t i = 0; i < rows.size(); ++i) rows[i].OSRowFlag = i % 3 == 0 ? kRowFlagMarked : 0;
    state.ResumeTiming();
    ThinningList list;
    list.rows = &rows;
    list.zen = &zen;
    RowThinning t(list, host);
    switch (c.kind) {
      case 0: t.DeleteSameHorse(c.tag); break;
      case 1: t.DeleteSameRace(c.tag); break;
      default: t.DeleteMarkedRows(true); break;
    }
    left = rows.size();
  }
  state.SetLabel(c.name);
  state.counters["rows"] = static_cast<double>(all.size());
  state.counters["left"] = static_cast<double>(left);
}
BENCHMARK(BM_ThinRows)
    ->ArgsProduct({{0, 1, 2}, {10, 30}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace zelq
