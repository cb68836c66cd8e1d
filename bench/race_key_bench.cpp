// The lowest routines of the record readers: number parsing, field cutting
// and the race key and id conversions, each called per field and per runner
// when a season of races is scanned.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "foundation/clock.h"
#include "foundation/number_parse.h"
#include "foundation/packed_race_uma.h"
#include "foundation/race_keys.h"
#include "foundation/record_fields.h"

namespace {

// The application state that the year window reads.
struct BenchVlm {
  // Members are built in declaration order, so the clock, progress and messenger exist before
  // vlm's initializer takes them; keep vlm last.
  zelq::FixedClock clock{zelq::DateTime{2024, 6, 1, 10, 0, 0, 0}};
  zelq::RecordingProgress progress;
  zelq::RecordingMessenger messenger;
  zelq::TVLM vlm{clock, progress, messenger};
  // Registers this object's own vlm globally, so the instance must stay alive while code that
  // reads the application state runs; the destructor clears the pointer before vlm goes away.
  BenchVlm() { zelq::SetVlm(&vlm); }
  ~BenchVlm() { zelq::SetVlm(nullptr); }
};

// Field texts as records hold them: zero-padded, blank-padded, signed, broken.
const std::vector<std::string> kNumberTexts = {"0012", "  05", "1272", "-3",    "  ",
                                               "0",    "99",   "1.5",  "123456", "0x1F"};

void BM_StrToIntZ(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zelq::StrToIntZ(kNumberTexts[i]));
    // Wraps by comparison, which spares the timed loop a division. Each iteration parses one text,
    // so the reported time is a mean over the ten forms.
    if (++i == kNumberTexts.size()) i = 0;
  }
}
BENCHMARK(BM_StrToIntZ);

void BM_FieldToInt(benchmark::State& state) {
  std::string record(555, ' ');
  record.replace(27, 2, "07");
  int offset = 27;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zelq::FieldToInt(record, offset, 2));
    // Makes the compiler treat offset as changed, so the parse of the constant field at 27 can't
    // be folded or moved out of the loop.
    benchmark::DoNotOptimize(offset);
  }
}
BENCHMARK(BM_FieldToInt);

// Mixes lengths: the second id has 16 characters, the others two more digits at the end.
const std::vector<std::string> kRaceIds = {"202405250502120118", "2024052505021201",
                                           "202406020603081207", "20241006K600009912"};

void BM_RaceIdToRaceKey(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zelq::RaceIdToRaceKey(kRaceIds[i]));
    if (++i == kRaceIds.size()) i = 0;
  }
}
BENCHMARK(BM_RaceIdToRaceKey);

void BM_RaceKeyToRaceId(benchmark::State& state) {
  // Must be constructed before the loop, since the conversion depends on the registered
  // application state.
  BenchVlm env;
  // The first two literals join into one ten-character key, "05242C0118"; the others have eight.
  const std::vector<std::string> keys = {"0524" "2C0118", "05242C01", "06243812", "K6240099"};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zelq::RaceKeyToRaceId(keys[i], "0525"));
    if (++i == keys.size()) i = 0;
  }
}
BENCHMARK(BM_RaceKeyToRaceId);

void BM_IsRaceId(benchmark::State& state) {
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zelq::IsRaceId(kRaceIds[i]));
    if (++i == kRaceIds.size()) i = 0;
  }
}
BENCHMARK(BM_IsRaceId);

void BM_PackRaceUmaId(benchmark::State& state) {
  zelq::PackedRaceUmaKey packed{};
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(zelq::PackRaceUmaId(kRaceIds[i], packed));
    // The result is also written into packed; this forces those stores to be kept.
    benchmark::ClobberMemory();
    if (++i == kRaceIds.size()) i = 0;
  }
}
BENCHMARK(BM_PackRaceUmaId);

void BM_UnpackRaceUmaId(benchmark::State& state) {
  zelq::PackedRaceUmaKey packed{};
  // Packed once outside the loop, so only the unpacking is timed.
  zelq::PackRaceUmaId("202405250502120118", packed);
  for (auto _ : state) benchmark::DoNotOptimize(zelq::UnpackRaceUmaId(packed));
}
BENCHMARK(BM_UnpackRaceUmaId);

}  // namespace
