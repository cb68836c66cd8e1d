// The results CSV export of chosen meetings: content 0 ("成績基本データ") of
// every meeting of one generated season written into one file, then of ten
// seasons (the store grows between them). Every key a season can have is
// tried, as a list of chosen meetings would name them; a key without files
// costs a failed open.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/output_files.h"
#include "foundation/str_format.h"
#include "screens/lists/results_csv/sei_out_run.h"

namespace zelq {
namespace {

// Arg: seasons.
void BM_SeiOutBasic(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  bench::BenchStore& store = bench::ResultsStoreUpTo2024(seasons);
  const std::vector<std::string> keys = bench::MeetingKeysUpTo2024(seasons);
  const std::string out = store.vlm->VelmorDir + "sei_out.csv";
  int meetings = 0, races = 0;
  for (auto _ : state) {
    OutputTextFile file;
    if (!OpenOutputTextFile(out, &file, kOutputReplaceSilently)) std::abort();
    SeiOutWriter w(kSeiOutBasic, {});
    w.BeginRun(static_cast<int>(keys.size()));
    meetings = 0;
    for (const std::string& key : keys) meetings += w.WriteMeeting(file, key) ? 1 : 0;
    races = w.RaceNo - 1;
    file.Close();
  }
  state.counters["seasons"] = seasons;
  state.counters["meetings"] = meetings;
  state.counters["races"] = races;
}
BENCHMARK(BM_SeiOutBasic)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace zelq
