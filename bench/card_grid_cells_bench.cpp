// The race card grid's full repaint without a widget: 20 cards of a
// generated season are loaded once (every runner's history as of its race
// day), then every cell of a tab with the last three runs (nine past-run
// items each, the compact cells of runs 4 to 6) is decided, as a repaint
// does. Items are cells.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "screens/racecard/card/card_cell_style_grid.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "season_cards.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};
constexpr int kCards = 20;

void RepaintCardGrids(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  const std::vector<std::string> days = store.RegisterGeneratedSeason(2024);

  zelq::HeadlessDdenView view;
  zelq::bench::SeasonCards season = zelq::bench::LoadSeasonCards(view, days, kCards);
  std::vector<std::unique_ptr<zelq::RaceCard>>& cards = season.cards;
  if (cards.size() < kCards) {
    state.SkipWithError("fewer than 20 cards in the season");
    return;
  }
  std::vector<int> columns;
  for (int run = 1; run <= 3; ++run) {
    for (int item : {1, 2, 3, 7, 10, 16, 17, 22, 24}) columns.push_back(run * 1000 + item);
  }
  for (int run = 4; run <= 6; ++run) columns.push_back(run * 1000 + 61);
  const zelq::CardDrawState drawState = zelq::ReadCardDrawState();
  zelq::GridCellArgs args;
  args.columns = &columns;
  args.cellWidth = 80;
  int64_t cells = 0;
  for (auto _ : state) {
    for (auto& card : cards) {
      for (int row = 0; row <= card->runnerCount; ++row) {
        for (int col = 0; col < static_cast<int>(columns.size()); ++col) {
          args.col = col;
          args.row = row;
          benchmark::DoNotOptimize(zelq::CardGridCell(*card, drawState, args));
          ++cells;
        }
      }
    }
  }
  state.SetItemsProcessed(cells);
}

BENCHMARK(RepaintCardGrids)->Unit(benchmark::kMillisecond);

}  // namespace
