// The card analysis over generated seasons (ten, then thirty, up to 2024):
// the race-day menu's F6 on the busiest day of 2024 (its races and runners
// as the menu loaded them from the store), to the loaded runners with
// their horse records, marks and same-race counts; the five siblings of
// every runner of that day; their previous runs, and their demotion tests
// and entry-vote orders; and the cells of one screenful of the grids (40
// rows of the first ★ tab and the left grid); "同週読込" from that day
// (the week's other meeting days as the menu loads them) with the odds and
// results of every race read after. The outputs: the whole list
// of ★１ as HTML over a week's 1,400 runners with their previous runs read
// (the busiest day's runners taken again for the other days of the week),
// and the trifecta box over every runner of a day of 36 races of 18 (about
// 176,000 lines) built, freed of repeats and sorted. The hand-overs: the
// past race-id files DZ and LZ of the busiest day's runners and the race
// search's list of their last five runs, each from the store's runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench_store.h"
#include "card_analysis_week.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_bet_lines.h"
#include "screens/analysis/card_analysis/aden_cells.h"
#include "screens/analysis/card_analysis/aden_item_text.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_meeting_days.h"
#include "screens/analysis/card_analysis/aden_odds.h"
#include "screens/analysis/card_analysis/aden_race_id_files.h"
#include "screens/analysis/card_analysis/aden_race_lists.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// The day of 2024 whose menu holds the most runners ("yymmdd").
std::string BusiestDay() {
  HeadlessDdenView view;
  std::string best;
  int most = 0;
  for (int month = 1; month <= 12; ++month) {
    for (int day = 1; day <= 31; ++day) {
      const std::string date = StrFormat("24%2.2d%2.2d", month, day);
      TDden menu(view);
      if (!menu.LoadRaceDay(date)) continue;
      int runners = 0;
      for (int i = 0; i < menu.Day.RaceCount; ++i) runners += menu.Day.RaceRows[i].EntryCount;
      if (runners > most) most = runners, best = date;
    }
  }
  return best;
}

void BM_CardAnalysisLoadDay(benchmark::State& state) {
  bench::ResultsStoreUpTo2024(static_cast<int>(state.range(0)));
  static const std::string date = BusiestDay();
  HeadlessDdenView view;
  TDden menu(view);
  if (date.empty() || !menu.LoadRaceDay(date)) {
    state.SkipWithError("no racing day in 2024");
    return;
  }
  const DdenRaceDay day(menu);
  size_t runners = 0;
  int races = 0;
  for (auto _ : state) {
    CardAnalysis a;
    a.LoadDayCards(day, date);
    runners = a.Runners.size();
    races = a.RaceCount;
    benchmark::DoNotOptimize(a.Runners.data());
  }
  state.counters["races"] = races;
  state.counters["runners"] = static_cast<double>(runners);
}
BENCHMARK(BM_CardAnalysisLoadDay)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(5);

// The analysis of the busiest day over the benchmark's seasons; false
// (the benchmark skipped) without one.
bool LoadBusiestDay(benchmark::State& state, CardAnalysis& a) {
  bench::ResultsStoreUpTo2024(static_cast<int>(state.range(0)));
  static const std::string date = BusiestDay();
  HeadlessDdenView view;
  TDden menu(view);
  if (date.empty() || !menu.LoadRaceDay(date)) {
    state.SkipWithError("no racing day in 2024");
    return false;
  }
  a.LoadDayCards(DdenRaceDay(menu), date);
  return true;
}

void BM_CardAnalysisSiblings(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadBusiestDay(state, a)) return;
  size_t found = 0;
  for (auto _ : state) {
    found = 0;
    for (TADen& d : a.Runners) d.SiblingKeys = "-";  // looked up again
    for (const TADen& d : a.Runners) {
      for (int k = 1; k <= 5; ++k) found += FindAdenSibling(d, k).UXPtr >= 0 ? 1 : 0;
    }
  }
  state.counters["runners"] = static_cast<double>(a.Runners.size());
  state.counters["siblings"] = static_cast<double>(found);
}
BENCHMARK(BM_CardAnalysisSiblings)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CardAnalysisPrevRuns(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadBusiestDay(state, a)) return;
  size_t found = 0;
  for (auto _ : state) {
    a.ReadPrevRuns();
    found = 0;
    for (const TADen& d : a.Runners) found += d.PrevRaceId.empty() ? 0 : 1;
  }
  state.counters["runners"] = static_cast<double>(a.Runners.size());
  state.counters["with a run"] = static_cast<double>(found);
}
BENCHMARK(BM_CardAnalysisPrevRuns)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(3);

// The demotion test and the entry-vote order of every runner, after the
// previous runs were read.
void BM_CardAnalysisDemotionAndVotes(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadBusiestDay(state, a)) return;
  a.ReadPrevRuns();
  size_t demoted = 0, voted = 0;
  for (auto _ : state) {
    demoted = voted = 0;
    for (int i = 0; i < a.RunnerCount(); ++i) {
      demoted += a.IsDemotionRace(i) ? 1 : 0;
      voted += a.EntryVoteOrder(i) >= 0 ? 1 : 0;
    }
  }
  state.counters["runners"] = static_cast<double>(a.Runners.size());
  state.counters["demoted"] = static_cast<double>(demoted);
  state.counters["voted"] = static_cast<double>(voted);
}
BENCHMARK(BM_CardAnalysisDemotionAndVotes)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CardAnalysisScreenfulCells(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadBusiestDay(state, a)) return;
  const AdenLayout l = BuildAdenLayout(a, 6, {}, AdenOptionsFromSettings());
  const AdenCellOptions o = AdenCellOptionsFromSettings();
  const int rows = std::min(40, a.RowCount());
  size_t cells = 0;
  for (auto _ : state) {
    cells = 0;
    for (int row = 1; row <= rows; ++row) {
      const TADen& d = a.Runners[static_cast<size_t>(a.RowToRunner(row))];
      for (const bool right : {false, true}) {
        const std::vector<int>& items = right ? l.right : l.left;
        for (size_t c = 0; c < items.size(); ++c) {
          const AdenCell cell =
              AdenDataCell(a, d, items[c], row, static_cast<int>(c), right, false, o);
          benchmark::DoNotOptimize(cell.text.data());
          ++cells;
        }
      }
    }
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_CardAnalysisScreenfulCells)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_CardAnalysisAddWeekAndOdds(benchmark::State& state) {
  bench::ResultsStoreUpTo2024(static_cast<int>(state.range(0)));
  static const std::string date = BusiestDay();
  bench::TimeWeekWithOdds(state, date, "no racing day in 2024");
}
BENCHMARK(BM_CardAnalysisAddWeekAndOdds)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CardAnalysisWholeListHtml(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadBusiestDay(state, a)) return;
  a.ReadPrevRuns();
  // The day's runners again for the other days of the week.
  const size_t day = a.Runners.size();
  for (size_t i = 0; day > 0 && a.Runners.size() < 1400; ++i)
    a.Runners.push_back(a.Runners[i % day]);
  a.Rows.clear();
  for (int i = 0; i < a.RunnerCount(); ++i) a.Rows.push_back(i);
  const std::vector<int> columns =
      AdenImageColumns(BuildAdenLayout(a, 6, {}, AdenOptionsFromSettings()), false);
  const AdenImageOptions o = AdenImageOptionsFromSettings();
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string page =
        OutputAdenScreenImage(a, columns, kAdenImageHtml, -1, -1, -1, -1, AdenImagePage{}, o);
    bytes = page.size();
    benchmark::DoNotOptimize(page.data());
  }
  state.counters["runners"] = a.RunnerCount();
  state.counters["columns"] = static_cast<double>(columns.size());
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_CardAnalysisWholeListHtml)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CardAnalysisPastRaceIdsAndLists(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadBusiestDay(state, a)) return;
  size_t bytes = 0, keys = 0;
  for (auto _ : state) {
    const std::string dz = AdenAllPastRaceIds(a, true);
    const std::string lz = AdenPastRacePairs(a, true, true);
    const AdenRaceLists l = AdenPastRaceLists(a, 1, 5);
    bytes = dz.size() + lz.size();
    keys = static_cast<size_t>(std::count(l.keys.begin(), l.keys.end(), '\n'));
    benchmark::DoNotOptimize(l.keys.data());
  }
  state.counters["runners"] = a.RunnerCount();
  state.counters["file bytes"] = static_cast<double>(bytes);
  state.counters["listed runs"] = static_cast<double>(keys);
}
BENCHMARK(BM_CardAnalysisPastRaceIdsAndLists)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void BM_CardAnalysisTrifectaBox(benchmark::State& state) {
  CardAnalysis a;
  a.YearYY = "24";
  for (int place : {5, 8, 9}) {
    for (int race = 1; race <= 12; ++race) {
      for (int n = 1; n <= 18; ++n) {
        TADen d;
        d.Place = StrFormat("%2.2d", place);
        d.Kai = '3';
        d.Nichi = '1';
        d.RaceNo = StrFormat("%2.2d", race);
        d.MonthDay = "0601";
        d.Umaban = static_cast<std::uint8_t>(n);
        d.Waku = static_cast<std::uint8_t>((n + 1) / 2);
        d.Entries = 18;
        a.Rows.push_back(a.RunnerCount());
        a.Runners.push_back(d);
      }
    }
  }
  std::vector<std::string> lines;
  for (auto _ : state) {
    BuildAdenBetLines(a, 9, &lines);
    benchmark::DoNotOptimize(lines.data());
  }
  state.counters["runners"] = a.RunnerCount();
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_CardAnalysisTrifectaBox)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace zelq
