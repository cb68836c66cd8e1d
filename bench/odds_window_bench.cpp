// Odds windows over a generated season with its vote counts (registered into
// an empty data folder first): the race cards of 100 races of the season's
// second half are loaded once, then the odds window of each is opened as the
// card's odds key opens it: the card's odds loaded from every source, the
// runners taken over, the odds shown (popularity ranks, notices) and view 0
// laid out with its cells. Items are races; the main race of each day has
// votes and so odds, the others load an empty record.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "screens/odds/odds_cells.h"
#include "screens/odds/odds_openers.h"
#include "screens/odds/odds_screen.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "season_cards.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};
constexpr int kRaces = 100;

std::vector<std::string> RegisterSeasonWithOdds(BenchStore& store) {
  store.vlm->UpdateToday();
  zelq::devtools::SeasonOptions options;
  options.odds = true;
  std::vector<std::string> days;
  const zelq::devtools::GeneratedSeason season = zelq::devtools::GenerateSeason(2024, options);
  for (const auto& f : season.files) {
    zelq::devtools::ForEachRecord(f, [&](std::string_view r) { store.vlm->DispatchRecord(r); });
    if (f.kind == "RA") days.push_back(f.name.substr(4, 6));
  }
  store.vlm->CloseStoreFiles();
  store.vlm->ReloadStoredKCTables();
  return days;
}

void OpenHundredOddsWindows(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  const std::vector<std::string> days = RegisterSeasonWithOdds(store);
  zelq::HeadlessDdenView view;
  zelq::bench::SeasonCards season = zelq::bench::LoadSeasonCards(
      view, days, kRaces,
      [](const zelq::RaceCard& c) { return c.runnerCount > 0 && c.runnerCount <= 18; });
  std::vector<std::unique_ptr<zelq::RaceCard>>& cards = season.cards;
  if (cards.size() < kRaces) {
    state.SkipWithError("fewer than 100 races in the season");
    return;
  }
  int64_t withOdds = 0;
  for (auto _ : state) {
    for (const auto& card : cards) {
      zelq::OddsScreen screen(nullptr);
      zelq::OpenOddsOfCard(*card, 0, 0, screen);
      const zelq::OddsFrame& f = screen.frame();
      const zelq::OddsCellPainter painter(screen);
      for (int r = 0; r < f.rows; ++r) {
        for (int c = 0; c < f.columns; ++c) {
          const zelq::OddsCell cell = painter.Cell(c, r);
          benchmark::DoNotOptimize(cell.text.data());
        }
      }
      withOdds += (card->odds.OddsFlags & zelq::kOddsAllOdds) != 0;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRaces);
  state.counters["races with odds"] =
      static_cast<double>(withOdds) / static_cast<double>(state.iterations());
  state.counters["races/s"] = benchmark::Counter(static_cast<double>(kRaces),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(OpenHundredOddsWindows)->Unit(benchmark::kMillisecond);

}  // namespace
