// The time ranking of 18 runners of 60 runs each over thirty years of races:
// the first load (every run completed once, as the card's lists then keep
// it) and a re-rank after a condition change (the runs already there: the
// filter and the order alone).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_store.h"
#include "foundation/day_numbers.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_rankings/time/time_rank.h"

namespace zelq {
namespace {

constexpr int kTrRunners = 18;
constexpr int kTrRuns = 60;

// Completes a run as the store would: its figures are there afterwards.
class FillingSource : public TimeRankSource {
 public:
  void CompleteRun(O_UD&, OS_UD& run) override {
    run.OSStatus = kRunLoaded;
    run.OSHoseiTime = 80 + run.OSTime % 40;
  }
  std::string CourseGroups(const OS_UD&) override { return {}; }
};

std::vector<O_UD> TrRunners() {
  std::vector<O_UD> runners(kTrRunners);
  uint32_t seed = 11;
  const auto next = [&seed](int range) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
  };
  for (int p = 0; p < kTrRunners; ++p) {
    O_UD& h = runners[static_cast<size_t>(p)];
    h.OUDecoded = 1;
    h.OUUmaban = static_cast<uint8_t>(p + 1);
    h.OUNinki = static_cast<uint16_t>(p + 1);
    for (int i = 0; i < kTrRuns; ++i) {
      OS_UD r;
      const int year = 94 + (kTrRuns - 1 - i) / 2;  // thirty years, newest first
      r.OSJyoCD = StrFormat("%02d", 1 + next(10));
      r.OSYear = StrFormat("%02d", year % 100);
      r.OSMonth = StrFormat("%02d", 1 + next(12));
      r.OSDay = StrFormat("%02d", 1 + next(28));
      r.OSKai = '1';
      r.OSNichi = '1';
      r.OSRaceNum = "11";
      r.OSStatus = kRunNotLoaded;
      r.OSKyori = static_cast<uint16_t>(1000 + 200 * next(11));
      r.OSTime = static_cast<uint16_t>(r.OSKyori * 6 / 100 + next(40));
      r.OSAgari = static_cast<uint16_t>(330 + next(50));
      r.OSCourseFlags = static_cast<uint8_t>(next(2));
      r.OSBaba = static_cast<uint8_t>(1 + next(4));
      r.OSNyusen = static_cast<uint8_t>(1 + next(16));
      r.OSNinki = static_cast<uint8_t>(1 + next(16));
      h.OURuns.push_back(r);
    }
    h.OURuns.push_back(MakeEndEntry());
  }
  return runners;
}

void BM_TimeRankFirstLoad(benchmark::State& state) {
  bench::BenchStore store;
  const int day = DateNumYymmdd("240601");
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<O_UD> runners = TrRunners();
    state.ResumeTiming();
    TimeRank rank(runners, kTrRunners, day);
    rank.cond.rangeChoice = 2;
    FillingSource source;
    rank.LoadRows(source);
    benchmark::DoNotOptimize(rank.rows().size());
  }
}
BENCHMARK(BM_TimeRankFirstLoad)->Unit(benchmark::kMillisecond);

void BM_TimeRankRerank(benchmark::State& state) {
  bench::BenchStore store;
  std::vector<O_UD> runners = TrRunners();
  TimeRank rank(runners, kTrRunners, DateNumYymmdd("240601"));
  rank.cond.rangeChoice = 2;
  FillingSource source;
  rank.LoadRows(source);
  int kind = 0;
  for (auto _ : state) {
    rank.cond.rankKind = kind;
    kind = (kind + 1) % kTimeRankKinds;
    rank.LoadRows(source);
    benchmark::DoNotOptimize(rank.rows().size());
  }
}
BENCHMARK(BM_TimeRankRerank)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
