// The race-card rankings' repaint without a widget: the cards of a generated
// season's racing days are loaded once (every runner's history as of its
// race day); then every cell of the right grid is decided as a repaint does,
// for "基本" and for a user tab of the combination odds and shares (items 139
// to 160) on the largest field, and for a whole race day of 36 cards opened
// and painted in turn. Items are cells.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/code_chars.h"
#include "screens/analysis/card_rankings/other/derk_cells.h"
#include "screens/analysis/card_rankings/other/derk_ranking.h"
#include "screens/analysis/card_rankings/other/derk_settings.h"
#include "screens/analysis/card_rankings/other/derk_text.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/racecard/card/card_race_card.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};
constexpr int kCards = 36;

struct LoadedCards {
  zelq::HeadlessDdenView view;
  std::vector<std::unique_ptr<zelq::TDden>> menus;
  std::vector<std::unique_ptr<zelq::DdenRaceDay>> days;
  std::vector<std::unique_ptr<zelq::RaceCard>> cards;
};

void LoadCards(const std::vector<std::string>& dates, LoadedCards& out) {
  for (size_t d = dates.size() / 2; d < dates.size() && out.cards.size() < kCards; ++d) {
    auto menu = std::make_unique<zelq::TDden>(out.view);
    if (!menu->LoadRaceDay(dates[d])) continue;
    auto day = std::make_unique<zelq::DdenRaceDay>(*menu);
    for (int i = 0; i < menu->Day.RaceCount && out.cards.size() < kCards; ++i) {
      auto card = std::make_unique<zelq::RaceCard>();
      card->day = day.get();
      card->raceIndex = i;
      card->raceRecord = menu->GetRaceLine(i);
      card->ShowRace();
      out.cards.push_back(std::move(card));
    }
    out.menus.push_back(std::move(menu));
    out.days.push_back(std::move(day));
  }
}

int64_t PaintRightGrid(zelq::DerkRanking& m, const zelq::DerkDrawState& s) {
  int64_t cells = 0;
  zelq::DerkCellArgs a;
  const int rows = static_cast<int>(m.rows().size());
  for (int row = 0; row <= rows; ++row) {
    for (int col = 0; col < static_cast<int>(m.layout().right.size()); ++col) {
      a.gridRow = row;
      a.item = m.ItemAt(col, 2);
      benchmark::DoNotOptimize(zelq::DerkCell(m, s, a));
      ++cells;
    }
  }
  return cells;
}

std::string CombinationLayout() {
  std::string layout = "100101102104";
  for (int item = 139; item <= 160; ++item) layout += "1" + zelq::IntToCode2(item);
  return layout;
}

void RankingsRepaint(benchmark::State& state, int tab) {
  BenchStore store(kSeasonEnd);
  LoadedCards loaded;
  LoadCards(store.RegisterGeneratedSeason(2024), loaded);
  if (loaded.cards.empty()) {
    state.SkipWithError("no cards in the season");
    return;
  }
  zelq::RaceCard& card = **std::max_element(
      loaded.cards.begin(), loaded.cards.end(),
      [](const auto& a, const auto& b) { return a->runnerCount < b->runnerCount; });
  zelq::DerkScreenSettings().DispFieldFlag[0] = CombinationLayout();
  zelq::DerkRanking m;
  m.OpenRows(card);
  m.tab = tab;
  m.BuildLayout();
  const zelq::DerkDrawState s = zelq::ReadDerkDrawState();
  state.counters["runners"] = static_cast<double>(card.runnerCount);
  int64_t cells = 0;
  for (auto _ : state) cells += PaintRightGrid(m, s);
  state.SetItemsProcessed(cells);
}

void BasicTab(benchmark::State& state) { RankingsRepaint(state, 0); }
void CombinationTab(benchmark::State& state) { RankingsRepaint(state, zelq::kDerkFixedTabs); }

// A race day: each card opened in the rankings and its "基本" painted.
void RaceDayOfCards(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  LoadedCards loaded;
  LoadCards(store.RegisterGeneratedSeason(2024), loaded);
  state.counters["cards"] = static_cast<double>(loaded.cards.size());
  const zelq::DerkDrawState s = zelq::ReadDerkDrawState();
  int64_t cells = 0;
  for (auto _ : state) {
    for (auto& card : loaded.cards) {
      zelq::DerkRanking m;
      m.OpenRows(*card);
      m.BuildLayout();
      cells += PaintRightGrid(m, s);
    }
  }
  state.SetItemsProcessed(cells);
}

// "&J" of the race-day menu for all twenty tabs: every card of the day
// written as the screen image of each tab (kinds 300 to 319) into one text,
// titles before the first race. Items are races written.
void RaceDayScreenImages(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  LoadedCards loaded;
  LoadCards(store.RegisterGeneratedSeason(2024), loaded);
  state.counters["cards"] = static_cast<double>(loaded.cards.size());
  zelq::DerkScreenSettings().DispFieldFlag[0] = CombinationLayout();
  int64_t races = 0, bytes = 0;
  for (auto _ : state) {
    for (int tab = 0; tab < zelq::kDerkTabs; ++tab) {
      bool first = true;
      for (auto& card : loaded.cards) {
        zelq::DerkRanking m;
        m.OpenRows(*card);
        m.tab = tab;
        m.BuildLayout();
        zelq::FlagString& f = zelq::DerkScreenSettings().WindowFlag;
        f.SetOn(5, first);
        const std::string text = zelq::DerkRankingText(m, zelq::kDerkTextImage);
        bytes += static_cast<int64_t>(text.size());
        benchmark::DoNotOptimize(text.data());
        first = false;
        ++races;
      }
    }
  }
  state.counters["bytes"] = static_cast<double>(bytes) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(races);
}

BENCHMARK(BasicTab)->Unit(benchmark::kMillisecond);
BENCHMARK(CombinationTab)->Unit(benchmark::kMillisecond);
BENCHMARK(RaceDayOfCards)->Unit(benchmark::kMillisecond);
BENCHMARK(RaceDayScreenImages)->Unit(benchmark::kMillisecond);

}  // namespace
