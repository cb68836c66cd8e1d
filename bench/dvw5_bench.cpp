// The virtual WIN5 screen's combination list at its cap: 18 horses picked in
// every leg generate 100,000 rows (items are rows), which are then sorted by
// the virtual payout (item 2) and by the popularities (item 5).
#include <benchmark/benchmark.h>

#include <memory>

#include "bench_store.h"
#include "dvw5_full_field.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/win5/virtual/dvw5_screen.h"

namespace {

class BenchScreenView final : public zelq::Dvw5View {
 public:
  void CloseScreen() override {}
};

struct FullField {
  zelq::bench::BenchStore store;
  zelq::HeadlessDdenView menuView;
  zelq::TDden menu{menuView};
  BenchScreenView view;
  std::unique_ptr<zelq::Dvw5Screen> screen;

  FullField() {
    menu.Day.DayDate = "20240602";
    screen = std::make_unique<zelq::Dvw5Screen>(menu, view, zelq::Dvw5Sources{});
    zelq::bench::FillDvw5FullField(*screen);
  }
};

FullField& Field() {
  static FullField field;
  zelq::SetVlm(field.store.vlm.get());
  return field;
}

void GenerateTheCap(benchmark::State& state) {
  FullField& f = Field();
  for (auto _ : state) {
    f.screen->ComputeWin5Combinations();
    benchmark::DoNotOptimize(f.screen->OddsList.data());
  }
  if (f.screen->OddsList.size() != 100000) state.SkipWithError("the list is not at its cap");
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(f.screen->OddsList.size()));
}
BENCHMARK(GenerateTheCap)->Unit(benchmark::kMillisecond);

void SortByItem(benchmark::State& state) {
  FullField& f = Field();
  const int item = static_cast<int>(state.range(0));
  f.screen->ComputeWin5Combinations();
  const std::vector<std::string> generated = f.screen->OddsList;
  for (auto _ : state) {
    state.PauseTiming();
    f.screen->OddsList = generated;
    f.screen->OddsSortItem = 1;
    state.ResumeTiming();
    f.screen->SortOddsList(item);
    benchmark::DoNotOptimize(f.screen->OddsList.data());
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(generated.size()));
}
BENCHMARK(SortByItem)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace
