// The virtual WIN5 screen's list rules at their sizes: both duplicate
// deletions of the combination list over 100,000 rows, the ticket
// de-duplication over 10,000 tickets, and the cells of one screen of the
// combination grid in manual mode with its repeated rows in red.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_store.h"
#include "foundation/str_format.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_odds_edit.h"
#include "screens/win5/virtual/dvw5_screen.h"
#include "screens/win5/virtual/dvw5_tickets.h"

namespace {

class TicketBenchView final : public zelq::Dvw5View {
 public:
  void CloseScreen() override {}
};

// A WIN5-mode day of 18 runners per leg in manual mode; 100,000 rows of
// which every fourth repeats an earlier one, and 10,000 tickets of which
// every fifth repeats an earlier one.
struct ManualDay {
  zelq::bench::BenchStore store;
  zelq::HeadlessDdenView menuView;
  zelq::TDden menu{menuView};
  TicketBenchView view;
  std::unique_ptr<zelq::Dvw5Screen> screen;
  std::unique_ptr<zelq::Dvw5Tickets> tickets;
  std::unique_ptr<zelq::Dvw5OddsEdit> odds;
  std::vector<std::string> rows;

  ManualDay() {
    menu.Day.DayDate = "20240602";
    screen = std::make_unique<zelq::Dvw5Screen>(menu, view, zelq::Dvw5Sources{});
    zelq::Dvw5Screen& s = *screen;
    s.SimulationMode = false;
    s.AutoMake = false;
    s.Win5.ReturnRate = 700;
    for (size_t leg = 0; leg < 5; ++leg) {
      s.Win5.RunnerCounts[leg] = 18;
      s.TanRate[leg] = 800;
      for (size_t h = 1; h <= 18; ++h) {
        s.TanNinki[leg][h] = static_cast<uint8_t>(h);
        s.TanOdds[leg][h] = static_cast<int32_t>(15 + 37 * h);
      }
    }
    for (int n = 0; n < 100000; ++n) {
      const int k = n % 4 == 3 ? n / 7 : n;
      rows.push_back(zelq::StrFormat("%2.2d%2.2d%2.2d%2.2d%2.2d", k % 18 + 1, k / 18 % 18 + 1,
                                     k / 324 % 18 + 1, k / 5832 % 18 + 1, k / 104976 % 18 + 1));
    }
    tickets = std::make_unique<zelq::Dvw5Tickets>(s);
    odds = std::make_unique<zelq::Dvw5OddsEdit>(s, *tickets);
  }
  void MakeTickets() {
    zelq::ClearW5FoList(screen->FocusList);
    for (int n = 0; n < 10000; ++n) {
      const int k = n % 5 == 4 ? n / 3 : n;
      zelq::TW5FoData& fo = zelq::AddW5Fo(screen->FocusList);
      fo.Amount = 1;
      for (int leg = 0; leg < 5; ++leg) {
        fo.Picks[static_cast<size_t>(18 * leg + (k >> leg) % 18)] = 1;
        fo.Picks[static_cast<size_t>(18 * leg + (k / 7 + leg) % 18)] = 1;
      }
      fo.Points = static_cast<int32_t>(tickets->Combinations(fo));
    }
  }
};

ManualDay& Day() {
  static ManualDay day;
  zelq::SetVlm(day.store.vlm.get());
  return day;
}

void DeleteLaterCopies(benchmark::State& state) {
  ManualDay& d = Day();
  for (auto _ : state) {
    state.PauseTiming();
    d.screen->OddsList = d.rows;
    state.ResumeTiming();
    d.odds->RemoveLaterCopies();
    benchmark::DoNotOptimize(d.screen->OddsList.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.rows.size()));
}
BENCHMARK(DeleteLaterCopies)->Unit(benchmark::kMillisecond);

void DeleteEveryCopy(benchmark::State& state) {
  ManualDay& d = Day();
  for (auto _ : state) {
    state.PauseTiming();
    d.screen->OddsList = d.rows;
    state.ResumeTiming();
    d.odds->RemoveAllCopies();
    benchmark::DoNotOptimize(d.screen->OddsList.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(d.rows.size()));
}
BENCHMARK(DeleteEveryCopy)->Unit(benchmark::kMillisecond);

void DeleteDuplicateTickets(benchmark::State& state) {
  ManualDay& d = Day();
  for (auto _ : state) {
    state.PauseTiming();
    d.MakeTickets();
    state.ResumeTiming();
    d.tickets->DelDupFocus();
    benchmark::DoNotOptimize(d.screen->FocusList.data());
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(DeleteDuplicateTickets)->Unit(benchmark::kMillisecond);

// One screen of 40 rows and all 35 items, the counts of the rows made anew
// as after a change of the list.
void OneScreenOfCells(benchmark::State& state) {
  ManualDay& d = Day();
  d.screen->OddsList = d.rows;
  for (auto _ : state) {
    d.odds->ForgetRowCounts();
    for (int row = 50000; row < 50040; ++row) {
      for (int item = 0; item < 35; ++item) benchmark::DoNotOptimize(d.odds->OddsCell(item, row));
    }
  }
  state.SetItemsProcessed(state.iterations() * 40 * 35);
}
BENCHMARK(OneScreenOfCells)->Unit(benchmark::kMillisecond);

}  // namespace
