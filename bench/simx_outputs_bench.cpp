// The simulation's race-list outputs over a run of ten generated seasons
// (a quinella box of the three favourites in every race): the fixed CSV,
// and the user CSV of every item but the composite odds (which load each
// race's odds from disk), each written whole into a file (items: rows).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench_store.h"
#include "foundation/code_chars.h"
#include "foundation/output_files.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/simulation/simx_outputs.h"
#include "screens/simulation/simx_settings.h"

namespace {

using zelq::bench::BenchStore;

class SimxBenchHost : public zelq::SearchHost {
 public:
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return true; }
};

struct SimxTenSeasons {
  BenchStore store{zelq::DateTime{2025, 1, 1, 10, 0, 0, 0}};
  zelq::SimxScreen screen;
  std::string out = zelq::PathToSjis(store.dir / "simx.csv");
  SimxTenSeasons() {
    store.RegisterSeasons(2015, 2024, {"RA", "SE", "HR"});
    zelq::SimxRun& run = screen.run();
    run.Bet.C.Ninki = (1u << 1) | (1u << 2) | (1u << 3);
    run.SimxPeriodMode = zelq::kSimxToEndDate;
    run.FromDate = "20241231";
    run.EndDate = "20150101";
    SimxBenchHost host;
    std::string message;
    if (!screen.RunSearch(host, &message) || screen.RowCount() == 0) std::abort();
  }
  template <typename Write>
  void WriteOnce(Write write) {
    zelq::OutputTextFile file;
    if (!zelq::OpenOutputTextFile(out, &file, zelq::kOutputReplaceSilently)) std::abort();
    write(file);
    if (!file.Close()) std::abort();
  }
};

SimxTenSeasons& Seasons() {
  static SimxTenSeasons seasons;
  return seasons;
}

void SimxFixedCsvTenSeasons(benchmark::State& state) {
  SimxTenSeasons& s = Seasons();
  for (auto _ : state)
    s.WriteOnce([&](zelq::OutputTextFile& f) { zelq::WriteFixedCsv(s.screen, f); });
  state.SetItemsProcessed(state.iterations() * s.screen.RowCount());
  state.counters["rows"] = s.screen.RowCount();
}
BENCHMARK(SimxFixedCsvTenSeasons)->Unit(benchmark::kMillisecond);

void SimxUserCsvTenSeasons(benchmark::State& state) {
  SimxTenSeasons& s = Seasons();
  std::string items;
  for (int i = 0; i < zelq::kSimxCsvItems; ++i)
    if (i != 83) items += "1" + zelq::IntToCode2(i);
  zelq::SimxSettings().CsvOutFieldFlag = items;
  for (auto _ : state)
    s.WriteOnce([&](zelq::OutputTextFile& f) { zelq::WriteUserCsv(s.screen, f); });
  state.SetItemsProcessed(state.iterations() * s.screen.RowCount());
  state.counters["rows"] = s.screen.RowCount();
}
BENCHMARK(SimxUserCsvTenSeasons)->Unit(benchmark::kMillisecond);

}  // namespace
