// The comment search of the main menu over a user's forecast comments, one
// per runner: ten years is what an active user keeps, thirty the longest
// range the search offers. The ids come back for the race list.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/sjis_literal.h"
#include "userdata/comment_import.h"
#include "userdata/comment_scan.h"

namespace {

using zelq::bench::BenchStore;

constexpr int kSeasonRunners = 48000;
constexpr int kLastYear = 2023;

// One forecast comment per runner of `years` seasons ending with 2023: 10
// racecourses, meetings of eight days, 12 races of 13 runners. One runner
// in a thousand holds the searched word.
std::vector<std::string> SeasonsOfComments(int years) {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(years) * kSeasonRunners);
  const std::string plain = SJ(u8"前走は出遅れ。今回は叩き二戦目で上積みあり");
  const std::string found = SJ(u8"前走は出遅れ。今回は叩き二戦目で穴妙味あり");
  char key[32];
  for (int s = 0; s < years; ++s) {
    int n = 0;
    for (int meeting = 1; n < kSeasonRunners; ++meeting) {
      for (int course = 1; course <= 10 && n < kSeasonRunners; ++course) {
        for (int day = 1; day <= 8 && n < kSeasonRunners; ++day) {
          for (int race = 1; race <= 12 && n < kSeasonRunners; ++race) {
            for (int horse = 1; horse <= 13 && n < kSeasonRunners; ++horse, ++n) {
              std::snprintf(key, sizeof key, "RX%02d%02d%d%d%02d%02d", course,
                            (kLastYear - s) % 100, meeting, day, race, horse);
              lines.push_back(std::string(key) + "," + (n % 1000 == 7 ? found : plain));
            }
          }
        }
      }
    }
  }
  return lines;
}

void BM_ScanForecastCommentsByText(benchmark::State& state) {
  BenchStore store;
  store.vlm->UpdateToday();  // two-digit years of the keys read against today
  const int years = static_cast<int>(state.range(0));
  zelq::ImportCommentLines(zelq::CommentImportKind::kForecast, SeasonsOfComments(years),
                           zelq::kImportOverwrite);
  const std::string text = SJ(u8"穴妙味");
  size_t found = 0;
  for (auto _ : state) {
    std::vector<std::string> keys;
    zelq::ScanRaceComments(0, kLastYear - years + 1, kLastYear, text, &keys);
    found = keys.size();
    benchmark::DoNotOptimize(keys.data());
  }
  state.counters["ids"] = static_cast<double>(found);
}
BENCHMARK(BM_ScanForecastCommentsByText)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

}  // namespace
