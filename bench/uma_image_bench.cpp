// The race-day menu's "馬データ・★画面イメージ一括出力(CSV形式)" ("戦歴１",
// kind 160) over a generated season: the last day with the most races (36 at
// three racecourses), every runner of every race written by one hidden
// horse data screen per race into one CSV file. Items are runners.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/output_files.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_bulk_card_outputs.h"
#include "screens/raceday/dden_bulk_run.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "app/wait_session.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};
constexpr int kHorseDataCsv = 160;

void WriteHorseDataOfADay(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  const std::vector<std::string> days = store.RegisterGeneratedSeason(2024);
  zelq::HeadlessDdenView view;
  // The last day with the most races (its runners have run before).
  std::string day;
  int most = 0;
  for (const std::string& d : days) {
    zelq::TDden menu(view);
    if (menu.LoadRaceDay(d) && menu.Day.RaceCount >= most) {
      most = menu.Day.RaceCount;
      day = d;
    }
  }
  zelq::TDden menu(view);
  if (day.empty() || !menu.LoadRaceDay(day)) {
    state.SkipWithError("no racing day");
    return;
  }
  std::vector<int> races;
  for (int i = 0; i < menu.Day.RaceCount; ++i) races.push_back(i);
  const std::string path = (std::filesystem::temp_directory_path() / "zelq_uma_image_bench.csv").string();
  int64_t runners = 0;
  for (auto _ : state) {
    zelq::OutputTextFile out;
    if (!zelq::OpenOutputTextFile(path, &out, zelq::kOutputReplaceSilently)) {
      state.SkipWithError("the output file did not open");
      return;
    }
    zelq::RunBulkWait([&](zelq::WaitSession& wait) { zelq::WriteBulkCards(menu, kHorseDataCsv, races, out, wait); });
    out.Close();
    runners = 0;
    for (int i = 0; i < menu.Day.RaceCount; ++i) runners += menu.Day.RaceRows[static_cast<size_t>(i)].EntryCount;
  }
  const double bytes = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove(path);
  state.counters["races"] = most;
  state.counters["bytes"] = bytes;
  state.counters["runners/s"] =
      benchmark::Counter(static_cast<double>(runners), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(WriteHorseDataOfADay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
