// The imports of comments, race marks and work data against inputs that
// made them slow down out of proportion: 500,000 race-comment lines whose
// keys alternate between two meetings (two store files), each line
// overwriting; as many lines of distinct horses in a few store files; and
// one line of 10 MB of commas in every reader of import lines. Each is to
// take time in proportion to its input: the 500,000 lines well under a
// second on one core, the 10 MB line well under 0.2 s (the standard-time
// CSV import's line reader took 0.84-1.06 s on it while it split every
// field).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_store.h"
#include "screens/racelist/dlog_work_data.h"
#include "screens/racelist/dlog_work_data_load.h"
#include "settings/stx_csv.h"
#include "userdata/comment_import.h"
#include "userdata/race_mark_import.h"
#include "userdata/work_data_import.h"

namespace zelq {
namespace {

using bench::BenchStore;

constexpr size_t kCommaLineBytes = 10 << 20;

// Six lines repeated: races of two meetings (so of two store files) in
// turn, with three texts, so every line after the first two overwrites.
std::vector<std::string> AlternatingRaceLines(size_t n) {
  static const char* const kKeys[] = {"RX05231101", "RX06232101"};
  static const char* const kTexts[] = {"first", "second", "third"};
  std::vector<std::string> lines;
  lines.reserve(n);
  for (size_t i = 0; i < n; ++i) lines.push_back(std::string(kKeys[i % 2]) + "," + kTexts[i % 3]);
  return lines;
}

// Args: lines, conflict mode (overwrite, or a join: every line makes the
// comment of its race longer).
void BM_ImportAlternatingRaceComments(benchmark::State& state) {
  BenchStore store;
  const std::vector<std::string> lines = AlternatingRaceLines(static_cast<size_t>(state.range(0)));
  const int mode = static_cast<int>(state.range(1));
  int total = 0;
  for (auto _ : state)
    total += ImportCommentLines(CommentImportKind::kRace, lines, mode).counts.total();
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_ImportAlternatingRaceComments)
    ->Args({500000, kImportOverwrite})
    ->Args({500000, kImportAfter})
    ->Args({500000, kImportBefore})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Args: lines. Race marks of the same two races in turn.
void BM_ImportAlternatingRaceMarks(benchmark::State& state) {
  BenchStore store;
  std::vector<std::string> lines = AlternatingRaceLines(static_cast<size_t>(state.range(0)));
  for (size_t i = 0; i < lines.size(); ++i)
    lines[i] = lines[i].substr(0, 11) + (i % 3 == 0 ? "0A" : "0B") + "mark";
  int registered = 0;
  for (auto _ : state) registered += ImportRaceMarkLines(1, lines, {}).counts.registered;
  benchmark::DoNotOptimize(registered);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_ImportAlternatingRaceMarks)->Arg(500000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Args: lines. Horses born in 2020 whose numbers end in 1 to 3: three store
// files that grow by one line with each line read.
void BM_ImportDistinctHorseComments(benchmark::State& state) {
  BenchStore store;
  std::vector<std::string> lines;
  char key[32];
  for (int64_t i = 0; i < state.range(0); ++i) {
    std::snprintf(key, sizeof key, "UX20201%04d%d", static_cast<int>(i / 3) % 10000,
                  static_cast<int>(i % 3) + 1);
    lines.push_back(std::string(key) + ",comment " + std::to_string(i));
  }
  int added = 0;
  for (auto _ : state)
    added += ImportCommentLines(CommentImportKind::kUma, lines, kImportOverwrite).counts.added;
  benchmark::DoNotOptimize(added);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_ImportDistinctHorseComments)->Arg(30000)->Unit(benchmark::kMillisecond)->Iterations(1);

const std::vector<std::string>& CommaLine() {
  static const std::vector<std::string> lines{std::string(kCommaLineBytes, ',')};
  return lines;
}

// Args: the comment kind.
void BM_CommaLineCommentImport(benchmark::State& state) {
  BenchStore store;
  int total = 0;
  for (auto _ : state) {
    total += ImportCommentLines(static_cast<CommentImportKind>(state.range(0)), CommaLine(),
                                kImportOverwrite)
                 .counts.total();
  }
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_CommaLineCommentImport)
    ->DenseRange(0, 7)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

void BM_CommaLineRaceMarks(benchmark::State& state) {
  BenchStore store;
  int total = 0;
  for (auto _ : state) total += ImportRaceMarkLines(1, CommaLine(), {}).counts.total();
  benchmark::DoNotOptimize(total);
}
BENCHMARK(BM_CommaLineRaceMarks)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CommaLineWorkDataEntries(benchmark::State& state) {
  BenchStore store;
  size_t n = 0;
  for (auto _ : state) {
    n += RaceWorkDataEntries(CommaLine()).size() + UmaWorkDataEntries(CommaLine()).size() +
         RaceIdListKeys(CommaLine()).size();
  }
  benchmark::DoNotOptimize(n);
}
BENCHMARK(BM_CommaLineWorkDataEntries)->Unit(benchmark::kMillisecond)->Iterations(1);

// The race list's work-data reader, over no rows: the line alone.
void BM_CommaLineListWorkData(benchmark::State& state) {
  std::vector<OS_UD> rows;
  size_t read = 0;
  for (auto _ : state) {
    WorkDataLists lists;
    WorkDataRows w;
    w.lists = &lists;
    w.rows = &rows;
    read += ReadWorkDataLines(w, 0, false, CommaLine()).read;
  }
  benchmark::DoNotOptimize(read);
}
BENCHMARK(BM_CommaLineListWorkData)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CommaLineStandardTimes(benchmark::State& state) {
  int read = 0;
  for (auto _ : state) {
    for (const std::string& line : CommaLine()) read += ReadStxCsvLine(line).data ? 1 : 0;
  }
  benchmark::DoNotOptimize(read);
}
BENCHMARK(BM_CommaLineStandardTimes)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zelq
