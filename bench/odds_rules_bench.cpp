// The odds record of a full 18-runner race: every bet type filled through
// the combination indexes, popularity ranked, and the measures a screen
// shows per horse. One iteration is one race.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "intake/odds/odds_measures.h"
#include "intake/odds/odds_record.h"

namespace {

using zelq::TOddsData;

constexpr int kRunners = 18;

// Win chances of an 18-runner field, favourite first.
std::array<double, kRunners + 1> Chances() {
  std::array<double, kRunners + 1> p{};
  double sum = 0;
  for (int h = 1; h <= kRunners; ++h) sum += p[h] = std::pow(0.82, h);
  for (double& v : p) v /= sum;
  return p;
}

int Odds10(double chance, double rate) {
  return chance <= 0 ? 0 : static_cast<int>(std::min(9999999.0, rate / chance * 10));
}

// Fills every bet type from the chances, as a loader does from a source.
void Fill(TOddsData& o, const std::array<double, kRunners + 1>& p) {
  zelq::ClearOddsData(o);
  o.RunnerCount = kRunners;
  o.ReturnRates = {800, 800, 775, 775, 775, 750, 750, 725};
  for (int a = 1; a <= kRunners; ++a) {
    o.TanOdds[a] = Odds10(p[a], 0.8);
    o.FukuOddsLow[a] = std::max(10, o.TanOdds[a] / 4);
    o.FukuOddsHigh[a] = std::max(10, o.TanOdds[a] / 3);
    for (int b = 1; b <= kRunners; ++b) {
      if (b == a) continue;
      const double ab = p[a] * p[b] / (1 - p[a]);
      o.UmatanOdds[zelq::UmatanPairIndex(a, b)] = Odds10(ab, 0.75);
      if (a < b) {
        const double q = ab + p[b] * p[a] / (1 - p[b]);
        const int k = zelq::UmarenPairIndex(a, b);
        o.UmarenOdds[k] = Odds10(q, 0.775);
        o.WideOddsLow[k] = std::max(10, o.UmarenOdds[k] / 4);
        o.WideOddsHigh[k] = std::max(10, o.UmarenOdds[k] / 3);
      }
      for (int c = 1; c <= kRunners; ++c) {
        if (c == a || c == b) continue;
        const double abc = ab * p[c] / (1 - p[a] - p[b]);
        o.SanrentanOdds[zelq::SanrentanIndex(a, b, c)] = Odds10(abc, 0.725);
        if (a < b && b < c) o.SanrenpukuOdds[zelq::SanrenpukuIndex(a, b, c)] = Odds10(abc * 6, 0.75);
      }
    }
  }
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b) o.WakurenOdds[zelq::WakuPairIndex(a, b)] = 100 + a * b;
  }
  o.OddsFlags = zelq::kOddsAllOdds;
  zelq::RankOddsPopularity(o, true);
}

void BM_FillAndRankFullRace(benchmark::State& state) {
  const auto p = Chances();
  auto o = std::make_unique<TOddsData>();
  for (auto _ : state) {
    Fill(*o, p);
    benchmark::DoNotOptimize(o->TanNinki.data());
  }
  state.counters["races/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FillAndRankFullRace);

// The per-horse measures of the odds screen on a filled race.
void BM_MeasuresOfFullRace(benchmark::State& state) {
  auto o = std::make_unique<TOddsData>();
  Fill(*o, Chances());
  for (auto _ : state) {
    double sum = zelq::CalcTanShareSD(*o);
    for (int h = 1; h <= kRunners; ++h) {
      sum += zelq::CalcWinProbability(*o, h) + zelq::CalcPlaceProbability(*o, h) +
             zelq::TotalFlowWide(h, *o) + zelq::TotalFlowExacta(h, 0, *o) +
             zelq::TotalFlowTrio(h, *o) + zelq::TotalFlowTrifecta(h, 0, *o);
    }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["races/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                 benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MeasuresOfFullRace);

}  // namespace
