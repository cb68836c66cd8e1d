// "馬印の一括設定" over every runner of the last season (then ten): each
// round gives every row the other of two palette marks, so every row is
// written to the mark store, quietly, and one notice ends the walk.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_row_mark_edit.h"
#include "userdata/marks_palette.h"

namespace zelq {
namespace {

class QuietEditHost : public RowEditHost {
 public:
  void SetBusy(bool) override {}
  void SetOwnMarkChange(bool) override {}
  void RowsChanged(int) override {}
  void RepaintRows() override {}
  bool CtrlHeld() override { return false; }
};

// Args: seasons.
void BM_SetAllUMark(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  QuietEditHost host;
  RowMarkEdit edit(host, rows);
  int index = 0, written = 0;
  for (auto _ : state) {
    written = edit.mmSetAllUMarkSClick(SetAllUMarkTag(1, 0, index));
    index = 1 - index;
  }
  benchmark::DoNotOptimize(written);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["written"] = static_cast<double>(written);
}
BENCHMARK(BM_SetAllUMark)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
}  // namespace zelq
