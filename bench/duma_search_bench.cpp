// The horse-name search over thirty generated birth years of horse index
// files (about 4,600 horses a year, names of 2 to 9 katakana): a "部分一致"
// search, and the load of every horse of the age range, which stops at the
// block that reaches 20000. Aim: each under 0.5 s on one core.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/jv_record_builder.h"
#include "foundation/data_paths.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/namesearch/duma_search.h"
#include "store/uma_files.h"

namespace zelq {
namespace {

constexpr int kDumaBenchYears = 30;      // birth years 1993 to 2022
constexpr int kDumaBenchFoals = 4600;    // a year, both parts
constexpr int kDumaBenchLastYear = 2022;

// A generated name of 2 to 9 katakana characters.
std::string DumaBenchName(std::mt19937& rng) {
  static const std::string syllables = SJ(u8"アイウエオカキクケコサシスセソタチツテトナニヌネノハヒフヘホマミムメモヤユヨラリルレロワンガギグゲゴザジズゼゾダデドバビブベボパピプペポー");
  std::uniform_int_distribution<int> length(2, 9), pick(0, static_cast<int>(syllables.size() / 2) - 1);
  std::string name;
  for (int n = length(rng); n > 0; --n) name += syllables.substr(static_cast<size_t>(pick(rng)) * 2, 2);
  return name;
}

// The index files of every year, each entry built by the store from a
// generated horse record.
struct DumaBenchStore {
  bench::BenchStore store;
  DumaBenchStore() {
    store.vlm->UpdateToday();
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> prize(0, 20000), trainer(1001, 1200), sire(11000001, 11000300);
    for (int year = kDumaBenchLastYear - kDumaBenchYears + 1; year <= kDumaBenchLastYear; ++year) {
      std::array<std::string, 2> files;
      for (int i = 1; i <= kDumaBenchFoals; ++i) {
        const int part = i % 2 + 1;
        devtools::JvRecordBuilder b("UM");
        b.Header('1', "20240501").Set("KettoNum", std::to_string(year) + std::to_string(100000 + i));
        b.Set("DelKubun", "0").Set("BirthDate", std::to_string(year) + "0405").Set("Bamei", DumaBenchName(rng));
        b.Set("SexCD", part).Set("KeiroCD", 2).Set("ChokyosiCode", trainer(rng)).Set("ZaikyuFlag", "1");
        b.SetAt("Ketto3HansyokuNum", 0, sire(rng)).SetAt("Ketto3HansyokuNum", 1, 12000000 + i);
        b.Set("RuikeiSyutokuHeichi", prize(rng) * 100).Set("RuikeiHonsyoHeiti", prize(rng) * 100);
        std::array<char, 64> entry{};
        if (!b.ok() || !UmaStorePart::BuildUmaIndexEntry(b.Take(), entry, i)) std::abort();
        files[static_cast<size_t>(part - 1)].append(entry.data(), entry.size());
      }
      for (int part = 1; part <= 2; ++part) {
        const std::filesystem::path path = SjisToPath(UmaIndexPath(year, part));
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << files[static_cast<size_t>(part - 1)];
      }
    }
  }
};

DumaBenchStore& BenchFiles() {
  static DumaBenchStore files;
  return files;
}

DumaSearch BenchSearch() {
  DumaSearch s;
  s.AgeLow = 2;
  s.AgeHigh = kDumaBenchYears + 1;
  return s;
}

void BM_DumaPartialMatch(benchmark::State& state) {
  BenchFiles();
  size_t rows = 0;
  for (auto _ : state) {
    DumaSearch s = BenchSearch();
    s.MatchMode = kDumaMatchPart;
    s.NameText = SJ(u8"スタ");
    s.SearchByName();
    rows = s.Rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_DumaPartialMatch)->Unit(benchmark::kMillisecond);

void BM_DumaLoadAll(benchmark::State& state) {
  BenchFiles();
  size_t rows = 0;
  for (auto _ : state) {
    DumaSearch s = BenchSearch();
    s.LoadAllInAgeRange();
    rows = s.Rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_DumaLoadAll)->Unit(benchmark::kMillisecond);

void BM_DumaSortByEarnedPrize(benchmark::State& state) {
  BenchFiles();
  DumaSearch s = BenchSearch();
  s.LoadAllInAgeRange();
  for (auto _ : state) {
    s.SortColumn = -1;
    s.SortByColumn(6);
    benchmark::DoNotOptimize(s.Rows.data());
  }
  state.counters["rows"] = static_cast<double>(s.Rows.size());
}
BENCHMARK(BM_DumaSortByEarnedPrize)->Unit(benchmark::kMillisecond);

// The lines of a 10 MB clipboard text: 0 plain text without katakana, 1
// lines of one long katakana run (more than nine characters: never looked
// up), 2 lines naming a horse that is not stored (one look-up a line).
std::vector<std::string> TenMegabyteLines(int kind) {
  const std::string line = kind == 0   ? std::string("The quick brown fox jumps over the lazy dog, 12 times.")
                           : kind == 1 ? SJ(u8"アイウエオカキクケコサシスセソ　の　記事")
                                       : SJ(u8"１着　ゼルクヌクヌク　東京");
  std::vector<std::string> lines;
  for (size_t size = 0; size < 10'000'000; size += line.size() + 2) lines.push_back(line);
  return lines;
}

void BM_DumaClipboardTenMegabytes(benchmark::State& state) {
  BenchFiles();
  const std::vector<std::string> lines = TenMegabyteLines(static_cast<int>(state.range(0)));
  size_t rows = 0;
  for (auto _ : state) {
    DumaSearch s = BenchSearch();
    s.ClipboardInput(lines);
    rows = s.Rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["lines"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_DumaClipboardTenMegabytes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace zelq
