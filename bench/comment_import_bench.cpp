// Importing forecast comments from a file in overwrite mode: a season holds
// about 48,000 runners, and a user loads a whole season (or three) at once.
// Each store file is read once and written once for the lines that follow
// one another in it.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/sjis_literal.h"
#include "userdata/comment_import.h"

namespace {

using zelq::bench::BenchStore;

constexpr int kSeasonRunners = 48000;

// One line per runner of `seasons` seasons: 10 racecourses, meetings of
// eight days, 12 races of up to 16 runners.
std::vector<std::string> ForecastLines(int seasons, const std::string& text) {
  std::vector<std::string> lines;
  char key[32];
  for (int s = 0; s < seasons; ++s) {
    int n = 0;
    for (int meeting = 1; n < kSeasonRunners; ++meeting) {
      for (int course = 1; course <= 10 && n < kSeasonRunners; ++course) {
        for (int day = 1; day <= 8 && n < kSeasonRunners; ++day) {
          for (int race = 1; race <= 12 && n < kSeasonRunners; ++race) {
            for (int horse = 1; horse <= 13 && n < kSeasonRunners; ++horse, ++n) {
              std::snprintf(key, sizeof key, "RX%02d%02d%d%d%02d%02d", course, 23 - s, meeting, day,
                            race, horse);
              lines.push_back(std::string(key) + "," + text + std::to_string(n));
            }
          }
        }
      }
    }
  }
  return lines;
}

void BM_ImportForecastCommentsOverwrite(benchmark::State& state) {
  BenchStore store;
  const int seasons = static_cast<int>(state.range(0));
  // The store holds every comment already: each line overwrites one.
  zelq::ImportCommentLines(zelq::CommentImportKind::kForecast,
                           ForecastLines(seasons, SJ(u8"前走は出遅れ。今回は叩き二戦目で")),
                           zelq::kImportOverwrite);
  const std::vector<std::string> lines =
      ForecastLines(seasons, SJ(u8"調教の動き良化、先行して粘り込み"));
  int written = 0;
  for (auto _ : state) {
    written +=
        zelq::ImportCommentLines(zelq::CommentImportKind::kForecast, lines, zelq::kImportOverwrite)
            .counts.overwritten;
  }
  benchmark::DoNotOptimize(written);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(lines.size()));
}
BENCHMARK(BM_ImportForecastCommentsOverwrite)
    ->Arg(1)
    ->Arg(3)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
