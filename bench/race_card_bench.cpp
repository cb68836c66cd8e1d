// Race cards over a generated season (registered into an empty data folder
// first, with the jockey and trainer tables loaded as at the program's
// start): the race-day menu loads a racing day from the stored results and
// 100 cards of its days are opened and loaded one after the other, each
// with its header, runner rows and every runner's horse and runs as of the
// race day. Items are cards. With the argument "indexes" 1 every runner's
// card figures are computed too (finish counts, VLX index, best corrected
// times and the first external index), as a tab showing them asks for them,
// so that cards/s with indexes stands beside the figure without them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "screens/racecard/card/card_ext_indexes.h"
#include "screens/racecard/card/card_indexes.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};
constexpr int kCards = 100;

// Every figure of every runner, each computed once as the card caches it.
void ComputeCardIndexes(zelq::RaceCard& card) {
  for (int n = 1; n <= card.runnerCount; ++n) {
    zelq::CalcDosuRow(card, n);
    zelq::CalcVlxRow(card, n);
    zelq::CalcBestHoseiTimes(card, n);
    int rank = 0;
    benchmark::DoNotOptimize(zelq::CardExtIndexValue(card, n, 0, &rank));
  }
}

void OpenHundredCards(benchmark::State& state) {
  const bool withIndexes = state.range(0) != 0;
  BenchStore store(kSeasonEnd);
  const std::vector<std::string> days = store.RegisterGeneratedSeason(2024);

  zelq::HeadlessDdenView view;
  int64_t runners = 0;
  for (auto _ : state) {
    int cards = 0;
    for (size_t d = days.size() / 2; d < days.size() && cards < kCards; ++d) {
      zelq::TDden menu(view);
      if (!menu.LoadRaceDay(days[d])) continue;
      zelq::DdenRaceDay day(menu);
      for (int i = 0; i < menu.Day.RaceCount && cards < kCards; ++i, ++cards) {
        zelq::RaceCard card;
        card.day = &day;
        card.raceIndex = i;
        card.raceRecord = menu.GetRaceLine(i);
        card.ShowRace();
        if (withIndexes) ComputeCardIndexes(card);
        runners += card.runnerCount;
      }
    }
    if (cards < kCards) state.SkipWithError("fewer than 100 cards in the season");
  }
  state.SetItemsProcessed(state.iterations() * kCards);
  state.counters["runners/card"] =
      static_cast<double>(runners) / static_cast<double>(state.iterations() * kCards);
  state.counters["cards/s"] = benchmark::Counter(static_cast<double>(kCards),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(OpenHundredCards)->ArgName("indexes")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
