// Lookups in the check lists: every screen asks them once per visible row,
// and the check-horse list may hold 40,000 horses.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench_store.h"
#include "userdata/check_lists_state.h"

namespace {

using zelq::bench::BenchStore;

constexpr int kHorses = 40000;

std::string HorseKey(int n) {
  char key[16];
  std::snprintf(key, sizeof key, "%02d%06d", 15 + n % 9, 100000 + n);
  return key;
}

// A list file of 40,000 horses, loaded as at the start.
void LoadHorses(BenchStore& store) {
  std::filesystem::create_directories(store.dir / "config");
  std::ofstream out(store.dir / "config" / "CHECKUMA.LST", std::ios::binary);
  for (int n = 0; n < kHorses; ++n) out << HorseKey(n) << "240601" << n % 10 << "\r\n";
  out.close();
  zelq::CheckHorses().LoadCheckHorseList();
}

void BM_FindCheckHorse(benchmark::State& state) {
  BenchStore store;
  LoadHorses(store);
  std::mt19937 random(7);
  std::vector<std::string> keys;
  // Half listed, half not.
  for (int i = 0; i < 4096; ++i) keys.push_back(HorseKey(static_cast<int>(random() % (2 * kHorses))));
  zelq::CheckHorseList& list = zelq::CheckHorses();
  size_t i = 0;
  int found = 0;
  for (auto _ : state) {
    found += list.CheckHorseType(keys[i++ & 4095]) >= 0;
  }
  benchmark::DoNotOptimize(found);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindCheckHorse);

void BM_LoadCheckHorses(benchmark::State& state) {
  BenchStore store;
  LoadHorses(store);
  for (auto _ : state) zelq::CheckHorses().LoadCheckHorseList();
  state.SetItemsProcessed(state.iterations() * kHorses);
}
BENCHMARK(BM_LoadCheckHorses)->Unit(benchmark::kMillisecond);

}  // namespace
