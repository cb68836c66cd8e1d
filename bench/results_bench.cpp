// Results windows' data over a generated season (registered into an empty
// data folder first, with the jockey and trainer tables loaded as at the
// program's start): 100 races of the season's second half are opened one
// after the other as the results window opens them, each read from the
// store, loaded into its result record, with its header and payout texts.
// Items are races.
#include <benchmark/benchmark.h>

#include <cctype>
#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_header.h"
#include "screens/results/race/results_screen.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};
constexpr int kRaces = 100;

void OpenHundredResults(benchmark::State& state) {
  BenchStore store(kSeasonEnd);
  const std::vector<std::string> days = store.RegisterGeneratedSeason(2024);
  std::vector<std::string> keys;
  for (size_t d = days.size() / 2; d < days.size() && keys.size() < kRaces; ++d) {
    const std::string meetings = store.vlm->GetDayKaisaiKeys(days[d]);
    for (size_t at = 0; at + 6 <= meetings.size(); at += 6) {
      // Meeting numbers and days in upper case, as race keys write them.
      std::string head = meetings.substr(at, 6);
      for (char& c : head) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (int r = 1; r <= 12 && keys.size() < kRaces; ++r) {
        keys.push_back(head + zelq::StrFormat("%2.2d", r));
      }
    }
  }
  if (keys.size() < kRaces) {
    state.SkipWithError("fewer than 100 races in the season");
    return;
  }
  int64_t runners = 0;
  for (auto _ : state) {
    for (const std::string& key : keys) {
      zelq::ResultsScreen screen(nullptr);
      if (!screen.OpenRace(key)) {
        state.SkipWithError("a race without its result");
        return;
      }
      const zelq::RaceHeaderTexts header = zelq::BuildRaceHeader(screen.sd());
      const auto boxes = zelq::BuildPayoutBoxes(screen.sd(), true, false);
      benchmark::DoNotOptimize(header.caption.data());
      benchmark::DoNotOptimize(boxes[7].text.data());
      runners += screen.sd().EntryCount;
    }
  }
  state.SetItemsProcessed(state.iterations() * kRaces);
  state.counters["runners/race"] =
      static_cast<double>(runners) / static_cast<double>(state.iterations() * kRaces);
  state.counters["races/s"] = benchmark::Counter(static_cast<double>(kRaces),
                                                 benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(OpenHundredResults)->Unit(benchmark::kMillisecond);

}  // namespace
