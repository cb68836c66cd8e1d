// The horse master store during a registration run and under lookups: a
// setup delivers tens of thousands of horse records and a season about
// 48,000 runner records; screens look horses up by key many times over.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bench_store.h"
#include "store/uma_index_entry.h"

namespace {

using zelq::bench::BenchStore;

constexpr int kHorses = 50000;
constexpr int kLookups = 100000;
constexpr int kRunners = 48000;

// Horse n: born 2019 to 2023, half of them females, a name of its own.
std::string HorseKey(int n) {
  char key[16];
  std::snprintf(key, sizeof key, "%02d%06d", 19 + n % 5, 100000 + n / 5);
  return key;
}

std::string UmRecord(int n) {
  std::string r(1577, ' ');
  r.replace(0, 11, "UM120240101");
  r.replace(11, 2, "20");
  r.replace(13, 8, HorseKey(n));
  char name[40];
  std::snprintf(name, sizeof name, "HORSE%06d", n);
  std::string field = name;
  while (field.size() < 36) field += "\x81\x40";
  r.replace(46, 36, field);
  r[200] = n % 2 ? '2' : '1';
  r.replace(1572, 5, "003\r\n");
  return r;
}

// Runner record n of a season: twelve races a day at five racecourses.
std::string SeRecord(int n) {
  std::string r(555, ' ');
  const int race = n / 14, day = race / 60;
  char id[40];
  std::snprintf(id, sizeof id, "2023%02d%02d%02d0101%02d", 1 + day / 28, 1 + day % 28,
                1 + race % 60 / 12, 1 + race % 12);
  r.replace(0, 11, "SE720240101");
  r.replace(11, 16, id);
  char horse[8];
  std::snprintf(horse, sizeof horse, "%02d", 1 + n % 14);
  r.replace(28, 2, horse);
  r.replace(30, 2, "20");
  r.replace(32, 8, HorseKey(n * 7919 % kHorses));
  return r;
}

void BM_StoreUmaRecords(benchmark::State& state) {
  std::vector<std::string> records;
  for (int n = 0; n < kHorses; ++n) records.push_back(UmRecord(n));
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchStore store;
      store.vlm->UpdateToday();  // the year a key's two digits are widened by
      state.ResumeTiming();
      for (const std::string& r : records) {
        if (!store.vlm->StoreUmaRecord(r)) state.SkipWithError("store failed");
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kHorses);
}
BENCHMARK(BM_StoreUmaRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

// A store holding the kHorses horses. Its day is set first: a lookup widens
// the key's two-digit birth year by the current year, and the name search
// counts ages back from it.
struct HorseStore {
  BenchStore store;
  HorseStore() {
    store.vlm->UpdateToday();
    for (int n = 0; n < kHorses; ++n) {
      if (!store.vlm->StoreUmaRecord(UmRecord(n))) std::abort();
    }
  }
};

void BM_FindHorseByKey(benchmark::State& state) {
  HorseStore horses;
  BenchStore& store = horses.store;
  std::mt19937 random(42);
  std::vector<std::string> keys;
  for (int i = 0; i < kLookups; ++i) keys.push_back(HorseKey(static_cast<int>(random() % kHorses)));
  zelq::UmaIndexEntry entry;
  for (auto _ : state) {
    for (const std::string& key : keys) {
      if (store.vlm->FindHorseByPedigreeNoStr(key, 0, entry) < 0) state.SkipWithError("missing");
    }
  }
  state.SetItemsProcessed(state.iterations() * kLookups);
}
BENCHMARK(BM_FindHorseByKey)->Unit(benchmark::kMillisecond);

void BM_UpdateJvURIX(benchmark::State& state) {
  std::vector<std::string> records;
  for (int n = 0; n < kRunners; ++n) records.push_back(SeRecord(n));
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchStore store;
      state.ResumeTiming();
      for (const std::string& r : records) {
        if (!store.vlm->UpdateJvURIX(r)) state.SkipWithError("update failed");
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * kRunners);
}
BENCHMARK(BM_UpdateJvURIX)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_FindHorseByName(benchmark::State& state) {
  HorseStore horses;
  BenchStore& store = horses.store;
  zelq::UmaIndexEntry entry;
  int n = 0;
  for (auto _ : state) {
    char name[40];
    std::snprintf(name, sizeof name, "HORSE%06d", n);
    entry.UXName = name;
    if (!store.vlm->FindHorseByName(entry, 1, 5)) state.SkipWithError("missing");
    n = (n + 7919) % kHorses;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FindHorseByName)->Unit(benchmark::kMicrosecond);

}  // namespace
