// The horse list writer over a list at its limit of 99,999 horses: the
// search CSV (kind 4), and the CSV image of the first tab (kind 3), whose
// sale and name-meaning columns look each horse up once and keep the value.
// Lines go to memory; nothing is written to disk.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "bench_store.h"
#include "foundation/cp932.h"
#include "foundation/str_format.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list_output.h"

namespace {

using zelq::bench::BenchStore;

constexpr int kListed = 99999;

zelq::SumaList OutputList() {
  zelq::SumaList list;
  const std::string owner = zelq::Utf8ToSjis("オーナー");
  const std::string name = zelq::Utf8ToSjis("ゼルクスター");
  const std::string sire = zelq::Utf8ToSjis("チチウマ");
  for (int i = 0; i < kListed; ++i) {
    zelq::TXuma h;
    h.UXCode = zelq::StrFormat("%2.2d%6.6d", 5 + i % 20, i);
    h.UXName = name + zelq::StrFormat("%5d", i);
    h.Status = static_cast<uint8_t>(1 + i % 4);
    h.UXSex = static_cast<uint8_t>(1 + i % 3);
    h.Chok.KCArea = static_cast<uint8_t>(i % 4);
    h.Shutoku = i % 3000;
    h.Honsho = h.Shutoku + i % 500;
    h.Dosu[0] = {static_cast<uint8_t>(i % 5), 1, 2, static_cast<uint8_t>(i % 9)};
    h.FatherName = sire;
    h.MotherName = sire;
    h.OwnerName = owner + zelq::StrFormat("%4d", i % 9000);
    h.BreederName = owner;
    h.BirthDate = "20210405";
    h.MakeDate = "240510";
    h.EntryDate = "20230601";
    list.Horses.push_back(std::move(h));
  }
  return list;
}

void Run(benchmark::State& state, int kind, int tab) {
  BenchStore store;
  zelq::SumaList list = OutputList();
  zelq::SumaWriteOptions options;
  options.columns = zelq::BuildSumaTabItems(tab, {});
  options.progress = false;
  size_t bytes = 0;
  for (auto _ : state) {
    bytes = 0;
    zelq::WriteHorseList(list, options, kind, false, 0, 0, -1, -1, [&](std::string_view line) {
      bytes += line.size() + 2;
      return true;
    });
    benchmark::DoNotOptimize(bytes);
  }
  state.SetItemsProcessed(state.iterations() * kListed);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void BM_SumaWriteSearchCsv(benchmark::State& state) { Run(state, zelq::kSumaOutSearchCsv, 0); }
BENCHMARK(BM_SumaWriteSearchCsv)->Unit(benchmark::kMillisecond);

void BM_SumaWriteTabImageCsv(benchmark::State& state) { Run(state, zelq::kSumaOutImageCsv, 0); }
BENCHMARK(BM_SumaWriteTabImageCsv)->Unit(benchmark::kMillisecond);

}  // namespace
