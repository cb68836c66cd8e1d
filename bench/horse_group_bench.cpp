// The race history of a horse group (list mode 3): a group of 1,000
// horses read from the horse store under the (here silent) wait window,
// then the search run over the central races they ran, over ten generated
// seasons.
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "bench_store.h"
#include "foundation/jv_layouts_race.h"
#include "screens/racelist/dlog_group_openers.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {
namespace {

struct SilentGroupHost : GroupOpenHost {
  void GroupCaptionSet() override {}
  void ShowMainPanel(std::string_view) override {}
  void StartWait() override {}
  bool PollWait(std::string_view) override { return false; }
  void EndWait() override {}
};

struct NeverStopping : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return true; }
};

constexpr size_t kGroupHorses = 1000;

// The store with ten seasons to 2024 and the keys of 1,000 horses that ran
// in them, spread over the runners.
struct GroupStore {
  bench::BenchStore store{DateTime{2025, 1, 1, 10, 0, 0, 0}};
  std::string keys;

  GroupStore() {
    std::set<std::string> runners;
    store.RegisterSeasons(2015, 2024, {"RA", "SE", "HR", "UM"}, [&](std::string_view kind, std::string_view r) {
      if (kind == "SE") runners.insert(std::string(jv::SeView(r).Text(jv::Se::KettoNum.Part(2, 8))));
    });
    const size_t step = std::max<size_t>(1, runners.size() / kGroupHorses);
    size_t i = 0;
    for (const std::string& k : runners) {
      if (i++ % step == 0 && keys.size() < kGroupHorses * 8) keys += k;
    }
  }
};

GroupStore& Store() {
  static GroupStore store;
  return store;
}

void BM_HorseGroupOpenAndSearch(benchmark::State& state) {
  GroupStore& g = Store();
  SilentGroupHost groupHost;
  NeverStopping host;
  size_t rows = 0, horses = 0, races = 0;
  for (auto _ : state) {
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.Create();
    OpenHorseGroup(s, g.keys, "bench", 10, groupHost);
    std::string message;
    s.Continue(host, &message);
    rows = s.Rows.size();
    horses = s.UmaGroup.size();
    races = s.RaceIdList.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["horses"] = static_cast<double>(horses);
  state.counters["runs"] = static_cast<double>(races);
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_HorseGroupOpenAndSearch)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zelq
