// The profit-and-loss summary over a generated season (registered into an
// empty data folder first) with a bet memo of 20 tickets on every race of
// the year (about 3,500 lines, one month file per month): the year view
// gathered again (items: races), one month's view, and the result import
// of the whole year into memos that lack their results (items: races; one
// run, since it rewrites the memos).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "bench_store.h"
#include "bets/bet_files.h"
#include "bets/fo_data.h"
#include "bets/pmem_csv.h"
#include "bets/summary/psum_screen.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

// Writes a memo of 20 tickets for every race of the season's days; gives the
// number of races.
int WriteSeasonMemos(BenchStore& store, const std::vector<std::string>& days) {
  std::map<std::string, std::vector<std::string>> months;
  int races = 0;
  for (const std::string& day : days) {
    const std::string keys = store.vlm->GetDayKaisaiKeys(day);
    for (size_t at = 0; at + 6 <= keys.size(); at += 6) {
      std::string meeting = keys.substr(at, 6);
      for (char& c : meeting) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
      for (int race = 1; race <= 12; ++race) {
        zelq::TPmemData memo;
        memo.RaceKey = meeting + zelq::StrFormat("%2.2d", race);
        memo.Month = day.substr(2, 2);
        memo.Day = day.substr(4, 2);
        memo.RunnerCount = 16;
        zelq::TFoList list;
        for (int t = 0; t < 20; ++t) {
          zelq::TFoData& fo = zelq::AddFo(list);
          fo.BetType = static_cast<uint8_t>(t < 8    ? zelq::kFoWin
                                            : t < 12 ? zelq::kFoPlace
                                                     : zelq::kFoQuinella);
          fo.Horse1 = static_cast<uint8_t>(t < 12 ? t % 8 + 1 : 1);
          fo.Horse2 = static_cast<uint8_t>(t < 12 ? 0 : t - 10);
          fo.Amount = 1 + t % 3;
        }
        months["20" + day.substr(0, 4)].push_back(zelq::BuildPmemCsv(memo, list));
        ++races;
      }
    }
  }
  for (const auto& [yyyymm, lines] : months) {
    zelq::SaveBetFileLines(store.vlm->PmemDir, store.vlm->PmemDir + "PD" + yyyymm + ".CSV", lines);
  }
  return races;
}

struct PsumSeason {
  BenchStore store{kSeasonEnd};
  int races = 0;
  PsumSeason() { races = WriteSeasonMemos(store, store.RegisterGeneratedSeason(2024)); }
};

void PsumYearView(benchmark::State& state) {
  PsumSeason season;
  zelq::PsumScreen s;
  s.year = 2024;
  s.view = zelq::kPsumYearTotals;
  for (auto _ : state) {
    s.FiltersChanged();
    s.Reload();
    benchmark::DoNotOptimize(s.YearTotal.Stake);
  }
  state.SetItemsProcessed(state.iterations() * season.races);
  state.counters["races"] = static_cast<double>(s.YearTotal.RaceCount);
}
BENCHMARK(PsumYearView)->Unit(benchmark::kMillisecond);

void PsumMonthView(benchmark::State& state) {
  PsumSeason season;
  zelq::PsumScreen s;
  s.year = 2024;
  s.month = 6;
  for (auto _ : state) {
    s.Reload();
    benchmark::DoNotOptimize(s.MonthTotal.Stake);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(s.Rows.size()));
  state.counters["races"] = static_cast<double>(s.Rows.size());
}
BENCHMARK(PsumMonthView)->Unit(benchmark::kMillisecond);

void PsumImportYear(benchmark::State& state) {
  PsumSeason season;
  zelq::PsumScreen s;
  s.year = 2024;
  s.view = zelq::kPsumYearTotals;
  s.Reload();
  for (auto _ : state) benchmark::DoNotOptimize(s.ImportResults());
  state.SetItemsProcessed(state.iterations() * season.races);
  state.counters["races"] = static_cast<double>(season.races);
  state.counters["races_per_s"] = benchmark::Counter(static_cast<double>(season.races),
                                                     benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(PsumImportYear)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
