// The raw record viewer "Data Labデータの表示" over a generated season's
// runner records (about 48,000 SE lines): the file's bytes split into lines
// and the kind detected, then every cell of every line worked out, as a
// scroll through the whole grid paints them.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "screens/extras/raw_records/draw_list.h"

namespace {

constexpr zelq::DateTime kToday{2024, 12, 28, 10, 0, 0, 0};
constexpr int kColumns = 7;

const std::string& RunnerLines() {
  static const std::string* text = [] {
    auto* t = new std::string;
    const zelq::devtools::GeneratedSeason season = zelq::devtools::GenerateSeason(2024);
    for (const zelq::devtools::JvDataFile& f : season.files) {
      if (f.kind != "SE") continue;
      zelq::devtools::ForEachRecord(f, [&](std::string_view r) {
        t->append(r);
        t->append("\r\n");
      });
    }
    return t;
  }();
  return *text;
}

void LoadRunnerFile(benchmark::State& state) {
  zelq::bench::BenchStore store(kToday);
  const std::string& text = RunnerLines();
  int64_t lines = 0;
  for (auto _ : state) {
    zelq::DRawList list;
    list.Load(text);
    lines += list.count();
  }
  state.SetItemsProcessed(lines);
}
BENCHMARK(LoadRunnerFile)->Unit(benchmark::kMillisecond);

void EveryCellOfTheGrid(benchmark::State& state) {
  zelq::bench::BenchStore store(kToday);
  zelq::DRawList list;
  list.Load(RunnerLines());
  int64_t cells = 0;
  for (auto _ : state) {
    for (int row = 1; row <= list.count(); ++row) {
      for (int column = 0; column < kColumns; ++column) {
        benchmark::DoNotOptimize(list.CellOf(row, column, 1, 0, 2024));
        ++cells;
      }
    }
  }
  state.counters["lines"] = list.count();
  state.SetItemsProcessed(cells);
}
BENCHMARK(EveryCellOfTheGrid)->Unit(benchmark::kMillisecond);

}  // namespace
