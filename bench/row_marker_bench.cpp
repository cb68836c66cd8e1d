// The race list's marking commands ("ﾏｰｸ(&M)") over an all-runner search
// (list mode 5, every runner back from 2025 to 1980) of generated seasons:
// each command once per iteration from no marks, its dialogs answered at
// once. Those that read only the rows, and those that compare rows with
// each other, stay well under a second for ten seasons; those that read
// votes, odds, WIN5 days, comments or work texts report their time. Ten
// seasons, then thirty.
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "../tests/support/fake_common_dialogs.h"
#include "search_rows.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_list_items.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_row_marker.h"

namespace zelq {
namespace {

struct MarkBenchHost : MarkRowsHost {
  void SuspendDrawing(bool) override {}
  void ShowBusy(bool) override {}
  void RedrawMarks() override {}
};

// Comments on every seventh row and numbers as work texts.
struct MarkBenchSource : ListItemSource {
  std::string CommentItemText(int item, size_t row) override {
    return row % 7 == 0 && item == 76 ? "pace slow, start " + std::to_string(row % 13) : std::string();
  }
  std::string LookupWorkDataText(int list, size_t row) override {
    return std::to_string((row * (list + 3)) % 101) + ".5";
  }
  // With `horses`, every horse is loaded: a colt or a filly by its key's
  // last digit, each of a sire of that digit.
  const TUList* FindGroupHorse(std::string_view key, int* index) override {
    if (!horses || key.empty()) return ListItemSource::FindGroupHorse(key, index);
    static const std::vector<TUList> loaded = [] {
      std::vector<TUList> all(10);
      for (size_t d = 0; d < all.size(); ++d) {
        all[d].Entry.UXSex = d % 2 == 0 ? 1 : 2;
        all[d].Entry.UXBirth = "0401";
        all[d].SireName = "sire " + std::to_string(d);
      }
      return all;
    }();
    const size_t d = static_cast<unsigned char>(key.back()) % 10;
    *index = static_cast<int>(d);
    return &loaded[d];
  }
  bool horses = false;
};

std::vector<OS_UD>& MarkRowsOf(int seasons) { return bench::SearchRowsOf(seasons, 5); }

using MarkBenchHandler = int (RowMarker::*)(int);
struct MarkBenchCommand {
  MarkBenchHandler handler;
  int tag;
  const char* name;
  size_t markedEvery = 0;  // rows marked before the command, 0 none
  bool horses = false;     // every horse loaded
};
const MarkBenchCommand kMarkBenchCommands[] = {
    {&RowMarker::mmMarkChakuClick, 53, "Chaku 1-3"},
    {&RowMarker::mmMarkTanFukuNinkiClick, 0, "TanFukuNinki votes"},
    {&RowMarker::mmMarkTanFukuNinkiClick, 10, "TanFukuNinki series 1"},
    {&RowMarker::mmMarkChakusaTClick, 0, "ChakusaT"},
    {&RowMarker::mmMarkRecRace1Click, 0, "RecRace1"},
    {&RowMarker::mmMarkFukaTimeClick, 0, "FukaTime"},
    {&RowMarker::mmMakWorkRangeClick, 42, "WorkRange quotient"},
    {&RowMarker::mmMarkLastRaceCntClick, 0, "LastRaceCnt"},
    {&RowMarker::mmMarkRacesByUmaClick, 0, "RacesByUma newest"},
    {&RowMarker::mmMarkRacesByUmaClick, 1, "RacesByUma oldest"},
    {&RowMarker::mmMarkSexClick, 2, "Sex"},
    {&RowMarker::mmMarkMarugaiClick, 0, "Marugai symbol"},
    {&RowMarker::mmMarkMarugaiClick, 10, "Marugai day"},
    {&RowMarker::mmMarkMarugaiClick, 15, "Marugai WIN5"},
    {&RowMarker::mmMarkMarugaiClick, 21, "Marugai course"},
    {&RowMarker::mmMarkNowCondClick, 0, "NowCond"},
    {&RowMarker::mmMarkKCCondClick, 10, "KCCond"},
    {&RowMarker::mmMarkTozaiClick, 1, "Tozai"},
    {&RowMarker::mmMarkTradeClick, 0, "Trade"},
    {&RowMarker::mmMark2TouDashiClick, 0, "2TouDashi"},
    {&RowMarker::mmMarkMankenClick, 7, "Manken any"},
    {&RowMarker::mmMarkMankenClick, 109, "Manken range"},
    {&RowMarker::mmMarkCommClick, 50, "Comm any"},
    {&RowMarker::mmMarkCommClick, 150, "Comm search"},
    {&RowMarker::mmMarkCommClick, 900, "Comm work search"},
    {&RowMarker::mmMarkMatch12Click, 1, "Match12"},
    {&RowMarker::mmMarkRandomClick, 0, "Random"},
    {&RowMarker::mmMarkWIN5Click, 0, "WIN5 assumed"},
    {&RowMarker::mmMarkSameUmaClick, 0, "SameUma horse"},
    {&RowMarker::mmMarkSameUmaClick, 1, "SameUma run"},
    {&RowMarker::mmMarkSameRaceClick, 0, "SameRace"},
    {&RowMarker::mmMarkNxRaceClick, 1, "NxRace exactly"},
    {&RowMarker::mmMarkNxRaceChokClick, 0, "NxRaceChok trainer"},
    {&RowMarker::mmMarkNxRaceChokClick, 2, "NxRaceChok sire", 0, true},
    {&RowMarker::mmMarkNxRaceChokClick, 4, "NxRaceChok work 1"},
    {&RowMarker::mmMarkKCCountClick, 10, "KCCount jockey oldest"},
    {&RowMarker::mmMarkSameWakuClick, 0, "SameWaku"},
    {&RowMarker::mmMarkKinryouClick, 12, "Kinryou weight for age", 0, true},
    {&RowMarker::mmMarkChakusaClick, 0, "Chakusa"},
    {&RowMarker::mmMarkMarkedRaceClick, 4, "MarkedRace course", 97},
};

// Args: command index, seasons.
void BM_MarkRows(benchmark::State& state) {
  const MarkBenchCommand& c = kMarkBenchCommands[state.range(0)];
  std::vector<OS_UD>& rows = MarkRowsOf(static_cast<int>(state.range(1)));
  test::FakeCommonDialogs dialogs;
  dialogs.onRange = [](RangeInputRequest& r) {
    r.low = r.kind == 1 ? 5000 : 3;
    r.high = r.kind == 1 ? 50000 : 20;
    return true;
  };
  dialogs.onText = [](std::string* text) {
    *text = "3";
    return true;
  };
  dialogs.onFind = [](FindTextRequest& r) {
    r.text1 = "start 1";
    return true;
  };
  MarkBenchHost host;
  MarkBenchSource source;
  source.horses = c.horses;
  RowMarker marker(host);
  marker.data.rows = &rows;
  marker.data.source = &source;
  marker.data.horsesLoaded = true;
  marker.data.ownersLoaded = true;
  marker.data.workLoaded = {true, true, true, true};
  marker.fixedSeed = 1;
  int marked = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (size_t i = 0; i < rows.size(); ++i) {
      rows[i].OSRowFlag = c.markedEvery != 0 && i % c.markedEvery == 0 ? kRowFlagMarked : 0;
    }
    state.ResumeTiming();
    marked = (marker.*c.handler)(c.tag);
  }
  state.SetLabel(c.name);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["marked"] = marked;
}
BENCHMARK(BM_MarkRows)
    ->ArgsProduct({benchmark::CreateDenseRange(0, std::size(kMarkBenchCommands) - 1, 1), {10, 30}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
}  // namespace zelq
