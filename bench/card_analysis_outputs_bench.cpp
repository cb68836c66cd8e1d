// The card analysis's outputs: the whole list of ★１ as HTML over a week's
// 1,400 runners with their previous runs read (the busiest day of 2024
// over ten, then thirty generated seasons, its runners taken again for
// the other days of the week), and the trifecta box over every runner of
// a day of 36 races of 18 (about 176,000 lines) built, freed of repeats
// and sorted.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_bet_lines.h"
#include "screens/analysis/card_analysis/aden_layout.h"
#include "screens/analysis/card_analysis/aden_screen_image.h"
#include "screens/analysis/card_analysis/card_analysis.h"
#include "screens/racecard/dden_race_day.h"
#include "screens/raceday/race_day_menu.h"

namespace zelq {
namespace {

// The day of 2024 whose menu holds the most runners ("yymmdd").
std::string BusiestOutputDay() {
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

void BM_CardAnalysisWholeListHtml(benchmark::State& state) {
  bench::ResultsStoreUpTo2024(static_cast<int>(state.range(0)));
  static const std::string date = BusiestOutputDay();
  HeadlessDdenView view;
  TDden menu(view);
  if (date.empty() || !menu.LoadRaceDay(date)) {
    state.SkipWithError("no racing day in 2024");
    return;
  }
  CardAnalysis a;
  a.LoadDayCards(DdenRaceDay(menu), date);
  a.ReadPrevRuns();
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
