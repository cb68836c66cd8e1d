// The day summary of a racing day of a generated season (registered into an
// empty data folder first, with the jockey and trainer tables loaded as at
// the program's start): the day with three meetings (36 races) is loaded
// as the race-day menu loads it, and the summary loads every race's odds,
// result, bet line, marks and first three. Items are races.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "screens/daysummary/dsum_day_summary.h"
#include "screens/raceday/dden_race_day.h"
#include "screens/raceday/dden_race_day_loader.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

void LoadThirtySixRaceDay(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  const std::vector<std::string> days = store.RegisterGeneratedSeason(2024);
  zelq::RaceDay day;
  bool found = false;
  for (const std::string& d : days) {
    if (store.vlm->GetDayKaisaiKeys(d).size() != 18) continue;
    if (zelq::LoadRaceDayData(day, d, {}) && day.RaceCount == 36) {
      found = true;
      break;
    }
  }
  if (!found) {
    state.SkipWithError("no day of 36 races in the season");
    return;
  }
  zelq::DaySummary summary;
  for (auto _ : state) {
    summary.LoadDay(day);
    benchmark::DoNotOptimize(summary.Totals.MaxPayout);
  }
  state.SetItemsProcessed(state.iterations() * 36);
  state.counters["races"] = static_cast<double>(summary.EntryList.size());
}
BENCHMARK(LoadThirtySixRaceDay)->Unit(benchmark::kMillisecond);

}  // namespace
