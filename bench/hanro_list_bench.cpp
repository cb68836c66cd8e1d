// The hill-training list's period load: every run of both training centres
// over 90 (and 365) generated days read from the day files and filtered to
// good times, as "過去1週間の好タイム一覧" with a longer period does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/jv_record_builder.h"
#include "foundation/date_steps.h"
#include "screens/lists/training/dhan_list.h"

namespace zelq {
namespace {

// Runs a centre and day, about what a busy morning on a hill course holds.
constexpr int kRunsPerCentreDay = 600;

// A store holding `days` days of runs back from 2024-06-01.
class HanroBenchStore {
 public:
  explicit HanroBenchStore(int days) {
    // Ages count from today's year; the day files go under the data folder.
    store_.vlm->UpdateToday();
    std::filesystem::create_directories(store_.dir / "DATA");
    std::string day = "20240601";
    uint32_t seed = 12345;
    const auto next = [&seed](int range) {
      seed = seed * 1103515245u + 12345u;
      return static_cast<int>((seed >> 8) % static_cast<uint32_t>(range));
    };
    for (int d = 0; d < days; ++d) {
      std::vector<std::string> records;
      for (int centre = 0; centre < 2; ++centre) {
        for (int i = 0; i < kRunsPerCentreDay; ++i) {
          devtools::JvRecordBuilder b("HC");
          // Laps slowing from the finish back, the last one 13.0-17.9: about
          // one run in five is a good time.
          const int lap = 130 + next(50);
          const int l4 = lap + 15, l3 = lap + 8, l2 = lap + 3, l1 = lap;
          b.Header('1', "20240601").Set("TresenKubun", centre).Set("ChokyoDate", day);
          // A run every few seconds from 6:00; horses born 2019-2022.
          const int minute = i / 5;
          b.Set("ChokyoTime", (6 + minute / 60) * 100 + minute % 60);
          b.Set("KettoNum", static_cast<int64_t>(2019 + next(4)) * 1000000 + 100000 + i);
          b.Set("HaronTime4", l4 + l3 + l2 + l1)
              .Set("LapTime4", l4)
              .Set("HaronTime3", l3 + l2 + l1);
          b.Set("LapTime3", l3).Set("HaronTime2", l2 + l1).Set("LapTime2", l2).Set("LapTime1", l1);
          records.push_back(b.Take());
        }
      }
      if (!store_.vlm->EntJvHC(records)) std::abort();
      day = PrevDayYyyymmdd(day);
    }
  }

 private:
  bench::BenchStore store_;
};

void BM_HanroGoodTimes(benchmark::State& state) {
  const int days = static_cast<int>(state.range(0));
  HanroBenchStore store(days);
  int shown = 0;
  for (auto _ : state) {
    DhanList list;
    list.OpenHorses("", "240601", days);
    shown = list.ShownCount();
    benchmark::DoNotOptimize(shown);
  }
  state.counters["runs"] = 2.0 * kRunsPerCentreDay * days;
  state.counters["shown"] = shown;
}
BENCHMARK(BM_HanroGoodTimes)->Arg(90)->Arg(365)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
