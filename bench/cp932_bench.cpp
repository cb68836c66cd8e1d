// Codec throughput over a few MB of mixed ASCII, double-byte and half-width text.
#include <benchmark/benchmark.h>

#include "foundation/cp932.h"

namespace {

std::string MixedUtf8(size_t bytes) {
  const std::string line = "2024 東京優駿(GI) ﾀﾞｰﾋﾞｰ 芝2400m ①②③ ドウデュース 57.0kg\r\n";
  std::string s;
  while (s.size() < bytes) s += line;
  return s;
}

void BM_SjisToUtf8(benchmark::State& state) {
  const std::string sjis = zelq::Utf8ToSjis(MixedUtf8(4 << 20));
  for (auto _ : state) benchmark::DoNotOptimize(zelq::SjisToUtf8(sjis));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * sjis.size()));
}
BENCHMARK(BM_SjisToUtf8);

void BM_Utf8ToSjis(benchmark::State& state) {
  const std::string utf8 = MixedUtf8(4 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(zelq::Utf8ToSjis(utf8));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * utf8.size()));
}
BENCHMARK(BM_Utf8ToSjis);

}  // namespace
