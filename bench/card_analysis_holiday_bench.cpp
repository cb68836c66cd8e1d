// "同週読込" over a week whose Monday is a holiday race day, over generated
// seasons (ten, then thirty, up to 2024) that race on the Monday of the
// first block's last weekend: the holiday's Sunday of 2024 loaded as the
// race-day menu's F6 loads it, the Saturday and the Monday added as the
// menu loads them, then the odds and results of every race read, as the
// card analysis's benchmark of the busiest week measures it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_store.h"
#include "card_analysis_week.h"
#include "foundation/date_math.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

// A store of `seasons` seasons up to 2024 with their holiday Mondays; it
// grows as a benchmark asks for more.
bench::BenchStore& HolidayStoreUpTo2024(int seasons) {
  static std::unique_ptr<bench::BenchStore> store;
  static int held = 0;
  if (!store) {
    store = std::make_unique<bench::BenchStore>(DateTime{2025, 1, 1, 10, 0, 0, 0});
    store->seasonOptions.holidayMonday = true;
  }
  if (seasons > held) {
    store->RegisterSeasons(2025 - seasons, 2024 - held, {"RA", "SE", "HR", "KS", "CH", "UM"});
    held = seasons;
  }
  return *store;
}

// The Sunday before the first Monday of 2024 that the menu holds races on
// ("yymmdd"); empty without one.
std::string HolidaySunday() {
  HeadlessDdenView view;
  for (int day = 1; day <= 31; ++day) {
    if (DayOfWeek(2024, 1, day) != 1) continue;
    TDden menu(view);
    if (menu.LoadRaceDay(StrFormat("2401%2.2d", day))) return StrFormat("2401%2.2d", day - 1);
  }
  return {};
}

void BM_CardAnalysisAddHolidayWeekAndOdds(benchmark::State& state) {
  HolidayStoreUpTo2024(static_cast<int>(state.range(0)));
  static const std::string date = HolidaySunday();
  bench::TimeWeekWithOdds(state, date, "no holiday Monday in 2024");
}
BENCHMARK(BM_CardAnalysisAddHolidayWeekAndOdds)
    ->Arg(10)
    ->Arg(30)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace zelq
