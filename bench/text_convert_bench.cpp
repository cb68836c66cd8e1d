// Name conversions run for every name of every row of a list or an output
// file, and the name key for every name a search compares. Throughput over a
// season's worth of horse names (about 48,000).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "foundation/blank_text.h"
#include "foundation/cp932.h"
#include "foundation/csv_fields.h"
#include "foundation/kana_match.h"
#include "foundation/width_convert.h"

namespace {

// Full-width names padded with full-width blanks to the 36-byte field of the
// data service, and the same names typed half-width.
struct Names {
  std::vector<std::string> field;
  std::vector<std::string> typed;
};

const Names& SeasonNames() {
  static const Names names = [] {
    const char* const parts[] = {"ホシ", "ノウタ", "キャロット", "ガーデン", "ミナミ", "カゼ",
                                 "パーク", "ヴィクトリー", "ソング", "ライン", "ＪＲＡ", "ダイワ"};
    Names n;
    for (int i = 0; i < 48000; ++i) {
      std::string utf8 = std::string(parts[i % 12]) + parts[(i / 12) % 12] + parts[(i / 144) % 12];
      std::string sjis = zelq::Utf8ToSjis(utf8);
      sjis = sjis.substr(0, zelq::SjisBoundary(sjis, 36));
      while (sjis.size() < 36) sjis += "\x81\x40";
      n.field.push_back(sjis);
      n.typed.push_back(zelq::ZenkakuToHankaku(sjis));
    }
    return n;
  }();
  return names;
}

void BM_ZenkakuFieldText(benchmark::State& state) {
  const auto& names = SeasonNames().field;
  for (auto _ : state) {
    for (const auto& n : names) benchmark::DoNotOptimize(zelq::ZenkakuFieldText(n, 36));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_ZenkakuFieldText);

void BM_StripSpaces(benchmark::State& state) {
  const auto& names = SeasonNames().field;
  for (auto _ : state) {
    for (const auto& n : names) benchmark::DoNotOptimize(zelq::StripSpaces(n, 36));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_StripSpaces);

void BM_MakeKanaMatchKey(benchmark::State& state) {
  const auto& names = SeasonNames().typed;
  for (auto _ : state) {
    for (const auto& n : names) benchmark::DoNotOptimize(zelq::MakeKanaMatchKey(n, 36));
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * names.size()));
}
BENCHMARK(BM_MakeKanaMatchKey);

void BM_SplitCsvLine(benchmark::State& state) {
  const std::string line = zelq::Utf8ToSjis(
      "20240526,05,02,12,11,\"ミナミカゼ\",57.0,\"山田 太郎\",2:21.1,1,\"芝2400m, 良\"");
  std::vector<std::string> fields;
  for (auto _ : state) benchmark::DoNotOptimize(zelq::SplitCsvLine(line, fields));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
}
BENCHMARK(BM_SplitCsvLine);

}  // namespace
