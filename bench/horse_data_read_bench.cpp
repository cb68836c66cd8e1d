// "馬データ読込" (F11) of the race list over every runner of generated
// seasons with their horse records: each horse's record read once and each
// row's place in its horse's career filled. One season (about 48,000 rows)
// and ten seasons.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench_store.h"
#include "screens/racelist/dlog_horse_data_read.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq {
namespace {

struct NeverStopping : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return true; }
};

// One store grown from the last season to ten, and every runner of the
// seasons it holds.
struct ReadStore {
  bench::BenchStore store{DateTime{2025, 1, 1, 10, 0, 0, 0}};
  int held = 0;
  std::vector<OS_UD> rows;

  const std::vector<OS_UD>& RowsOf(int seasons) {
    if (seasons != held) {
      if (seasons > held) store.RegisterSeasons(2025 - seasons, 2024 - held, {"RA", "SE", "HR", "UM"});
      held = seasons;
      RaceSearch s(std::make_shared<NoSearchLookups>());
      s.ListMode = 5;
      s.Create();
      s.InitListMode();
      s.RangeKind = 2;
      s.ReadFrom = "20241231";
      s.ReadTo = std::to_string(2025 - seasons) + "0101";
      NeverStopping host;
      std::string message;
      s.Continue(host, &message);
      rows = std::move(s.Rows);
    }
    return rows;
  }
};

ReadStore& Store() {
  static ReadStore store;
  return store;
}

void BM_ReadUmaData(benchmark::State& state) {
  const std::vector<OS_UD>& rows = Store().RowsOf(static_cast<int>(state.range(0)));
  size_t horses = 0;
  for (auto _ : state) {
    state.PauseTiming();
    RaceSearch s(std::make_shared<NoSearchLookups>());
    s.ListMode = 5;
    s.Rows = rows;
    state.ResumeTiming();
    ReadUmaData(s, [](int, int) { return false; });
    horses = s.UmaGroup.size();
    benchmark::DoNotOptimize(horses);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["horses"] = static_cast<double>(horses);
}
BENCHMARK(BM_ReadUmaData)->Arg(1)->Arg(10)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zelq
