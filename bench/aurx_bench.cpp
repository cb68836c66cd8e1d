// The race-history index check and rebuild of the maintenance dialog over
// the generations of 10 and 30 consecutive generated seasons, registered
// once per span (not timed).
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/wait_session.h"
#include "bench_store.h"
#include "devtools/season_span.h"
#include "settings/aurx_index_check.h"
#include "settings/aurx_memo.h"
#include "settings/aurx_rebuild.h"

namespace {

using namespace zelq;

class NoWait final : public WaitView {
 public:
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {}
};

constexpr int kLastSeason = 2024;

// A store of `seasons` seasons ending in 2024, kept for the process.
bench::BenchStore& SpanStore(int seasons) {
  static std::map<int, std::unique_ptr<bench::BenchStore>> stores;
  auto& store = stores[seasons];
  if (!store) {
    store = std::make_unique<bench::BenchStore>(DateTime{kLastSeason, 12, 28, 10, 0, 0, 0});
    store->vlm->UpdateToday();
    devtools::SeasonSpan span(kLastSeason - seasons + 1, kLastSeason);
    devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      std::vector<std::string> lines;
      for (const auto& f : season.files) {
        devtools::ForEachRecord(f, [&](std::string_view r) { lines.emplace_back(r.substr(0, r.size() - 2)); });
      }
      store->vlm->RegisterFromFile(lines);
    }
  }
  SetVlm(store->vlm.get());
  return *store;
}

// Every generation that ran in the span: ages 2 to the span's oldest runner.
AurxAges SpanAges(int seasons) { return {2, seasons + 10}; }

void BM_AurxCheck(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  SpanStore(seasons);
  NoWait view;
  WaitSession wait(view, false);
  AurxMemo memo;
  for (auto _ : state) {
    CheckAurxIndexes(memo, SpanAges(seasons).low, SpanAges(seasons).high, wait);
    benchmark::DoNotOptimize(memo.lines().size());
  }
  state.counters["seasons"] = seasons;
}
BENCHMARK(BM_AurxCheck)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

void BM_AurxRebuild(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  bench::BenchStore& store = SpanStore(seasons);
  NoWait view;
  WaitSession wait(view, false);
  AurxMemo memo;
  for (auto _ : state) {
    store.messenger.Script(Answer::kYes);
    store.messenger.Script(Answer::kYes);
    AurxRebuild rebuild(memo, wait, SpanAges(seasons), false);
    if (!rebuild.Run()) state.SkipWithError("the rebuild failed");
  }
  state.counters["seasons"] = seasons;
}
BENCHMARK(BM_AurxRebuild)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
