// The head-to-head table's meeting list with the track filter on (every run
// completed once on the first build, as the card's lists keep it) and the
// star table, for 18 runners of 60 runs each over thirty years of races, a
// third of them met by two or more of the card's runners.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/str_format.h"
#include "screens/matchups/taisen_meetings.h"
#include "screens/matchups/taisen_star_table.h"

namespace zelq {
namespace {

constexpr int kRunners = 18;
constexpr int kRuns = 60;

// Completes a run as the store would: it is usable afterwards.
class LoadedSource : public MeetingSource {
 public:
  void CompleteRun(O_UD&, OS_UD& run) override { run.OSStatus = kRunLoaded; }
  std::string RaceMark(std::string_view, int) override { return std::string(6, ' '); }
  std::string KaisaiDate(std::string_view) override { return "240101"; }
};

std::vector<O_UD> Runners() {
  std::vector<O_UD> runners(kRunners);
  uint32_t seed = 7;
  const auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (int p = 0; p < kRunners; ++p) {
    O_UD& h = runners[static_cast<size_t>(p)];
    h.OUDecoded = 1;
    h.OUIndex.UXName = StrFormat("HORSE%02d", p + 1);
    for (int i = 0; i < kRuns; ++i) {
      OS_UD r;
      // A third of the runs fall on a pool of shared races, the rest apart.
      const bool shared = next(3) == 0;
      const int race = shared ? next(120) : 1000 + p * kRuns + i;
      const int year = 94 + race % 30;
      r.OSJyoCD = StrFormat("%02d", 1 + race % 10);
      r.OSYear = StrFormat("%02d", year % 100);
      r.OSMonth = StrFormat("%02d", 1 + race % 12);
      r.OSDay = StrFormat("%02d", 1 + race % 28);
      r.OSKai = '1';
      r.OSNichi = '1';
      r.OSRaceNum = StrFormat("%02d", 1 + race % 12);
      r.OSStatus = kRunNotLoaded;
      r.OSNyusen = static_cast<uint8_t>(1 + next(16));
      h.OURuns.push_back(r);
    }
    h.OURuns.push_back(MakeEndEntry());
  }
  return runners;
}

void BM_MeetingsAndStarTable(benchmark::State& state) {
  bench::BenchStore store;
  Denma race;
  race.place = 5;
  race.raceNo = "11";
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<O_UD> runners = Runners();
    state.ResumeTiming();
    LoadedSource source;
    MeetingFilters f;
    f.track = 1;
    const std::vector<std::string> list = BuildMeetings(runners, f, source);
    benchmark::DoNotOptimize(StarTableText(runners, list, race, source));
  }
}
BENCHMARK(BM_MeetingsAndStarTable)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
