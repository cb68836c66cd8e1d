// A list column copied into "ワーク１" as the list pop-up does it: the
// race date column written in work-copy mode, its lines turned into
// entries, and every runner of the last ten (then thirty) generated
// seasons taking its entry by key into an empty work list.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "search_rows.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_list_columns.h"
#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/dlog_work_copy.h"
#include "screens/racelist/dlog_work_data.h"

namespace zelq {
namespace {

// Says yes to everything; no comments, no marks.
class QuietHost : public WorkCopyHost {
 public:
  bool Confirm(std::string_view) override { return true; }
  void Say(std::string_view) override {}
  int AskImportMode() override { return 1; }
  int AskOverwrite(int*, std::string_view, std::string_view, std::string_view) override { return 1; }
  bool SkipSameText() override { return true; }
  std::string Separator() override { return "/"; }
  std::string SourceText(int, const OS_UD&) override { return {}; }
  bool WriteComment(int, const OS_UD&, std::string_view) override { return true; }
  bool WriteRaceComment(std::string_view, std::string_view) override { return true; }
  bool WriteUmaMark(std::string_view, std::string_view, int) override { return true; }
  bool IndexLoaded() override { return false; }
  void WorkChanged() override {}
  void CommentsChanged() override {}
  void MarksChanged(int) override {}
};

// Args: seasons.
void BM_CopyColumnToWork(benchmark::State& state) {
  std::vector<OS_UD> rows = bench::RunnerRowsOf(static_cast<int>(state.range(0)));
  const ListColumns columns = BuildListColumns(0, {}, ListColumnState{});
  ListGridData grid;
  grid.rows = &rows;
  grid.columns = &columns;
  ListItemState itemState;
  ReadListItemSettings(itemState);
  ListItemSource source;
  ListOutputView view;
  view.grid = &grid;
  view.state = &itemState;
  view.source = &source;
  const std::vector<int> out = ListOutputColumns(columns, 0, 0);
  const int dateColumn = static_cast<int>(std::find(out.begin(), out.end(), 1) - out.begin());
  size_t stored = 0;
  for (auto _ : state) {
    WorkDataLists lists;
    WorkDataRows w;
    w.lists = &lists;
    w.rows = &rows;
    StringListSink sink;
    WriteListOutput(view, ListOutputSettings{}, sink, kListOutWorkCopy, dateColumn, dateColumn, 1, -1);
    WorkCopySource src;
    src.source = kWorkSrcColumn;
    src.entries = WorkColumnEntries(sink.bytes);
    QuietHost host;
    CopyToWork(w, host, src, 0, false);
    stored = lists.Count(0);
  }
  benchmark::DoNotOptimize(stored);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["stored"] = static_cast<double>(stored);
}
BENCHMARK(BM_CopyColumnToWork)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zelq
