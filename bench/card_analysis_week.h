#pragma once
// "同週読込" as the card analysis's benchmarks time it: one day loaded as the
// race-day menu's F6 loads it, the week's other meeting days added as the
// menu loads them, then the odds and results of every race read.

#include <benchmark/benchmark.h>

#include <string>

#include "screens/analysis/card_analysis/aden_meeting_days.h"
#include "screens/analysis/card_analysis/aden_odds.h"
#include "screens/analysis/card_analysis/aden_analysis.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq::bench {

inline void LoadWeekWithOdds(CardAnalysis& a, const std::string& date) {
  HeadlessDdenView view;
  TDden first(view);
  first.LoadRaceDay(date);
  a.LoadDayCards(DdenRaceDay(first), date);
  for (const std::string& d : AdenWeekDays(date)) {
    TDden menu(view);
    if (menu.LoadRaceDay(d, true)) AddMeetingDay(a, DdenRaceDay(menu), d);
  }
  ReadAdenOddsAndResults(a);
}

// The benchmark's rounds of LoadWeekWithOdds from `date` ("yymmdd"; empty:
// skipped with `missing`), with the runners and days it reached.
inline void TimeWeekWithOdds(benchmark::State& state, const std::string& date,
                             const char* missing) {
  if (date.empty()) {
    state.SkipWithError(missing);
    return;
  }
  size_t runners = 0;
  int days = 0;
  for (auto _ : state) {
    CardAnalysis a;
    LoadWeekWithOdds(a, date);
    runners = a.Runners.size();
    days = a.DayCount();
  }
  state.counters["runners"] = static_cast<double>(runners);
  state.counters["days"] = days;
}

}  // namespace zelq::bench
