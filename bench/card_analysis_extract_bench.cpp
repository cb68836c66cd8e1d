// The card analysis's extraction and sort over a week of generated racing
// days (the days of 2024 taken in turn until about 1,400 runners are
// loaded, as the added meeting days leave them): every fixed condition of
// "抽出(&S)" in turn, each testing all runners again; the sorts by every
// item of the basic tab; and the count summary of every kind, the comment
// words over 100 lines of the word list (ten of them patterns).
#include <benchmark/benchmark.h>

#include <string>

#include "bench_store.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_extract.h"
#include "screens/analysis/card_analysis/aden_select_menu.h"
#include "screens/analysis/card_analysis/aden_summary.h"
#include "screens/racecard/card/card_dden_race_day.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

// The runners of 2024's racing days from the first, about `target` of them.
void LoadWeek(CardAnalysis& a, size_t target) {
  HeadlessDdenView view;
  for (int month = 1; month <= 12 && a.Runners.size() < target; ++month) {
    for (int day = 1; day <= 31 && a.Runners.size() < target; ++day) {
      const std::string date = StrFormat("24%2.2d%2.2d", month, day);
      TDden menu(view);
      if (!menu.LoadRaceDay(date)) continue;
      CardAnalysis one;
      one.LoadDayCards(DdenRaceDay(menu), date);
      if (a.Runners.empty())
        a = one;
      else
        a.Runners.insert(a.Runners.end(), one.Runners.begin(), one.Runners.end());
    }
  }
  a.Rows.resize(a.Runners.size());
  for (size_t i = 0; i < a.Rows.size(); ++i) a.Rows[i] = static_cast<int>(i);
  // Every condition runs: nothing waits for a read.
  a.ZenLoaded = true;
  a.ExtIndexCount = {1, 1, 0, 0};
  a.MiningLoaded = true;
}

// The week over ten seasons; false (the benchmark skipped) without a racing day.
bool LoadWeekOrSkip(benchmark::State& state, CardAnalysis& a) {
  bench::ResultsStoreUpTo2024(10);
  LoadWeek(a, 1400);
  if (!a.Runners.empty()) return true;
  state.SkipWithError("no racing day in 2024");
  return false;
}

void BM_CardAnalysisEveryFixedExtraction(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadWeekOrSkip(state, a)) return;
  const std::vector<int> codes = AdenSelectMenuCodes();
  const AdenEngineEnv env;
  long rows = 0;
  for (auto _ : state) {
    rows = 0;
    for (const int code : codes) rows += Extract(a, AdenSelMode::kReSelect, code, "", 0, env).rows;
  }
  state.counters["runners"] = static_cast<double>(a.Runners.size());
  state.counters["conditions"] = static_cast<double>(codes.size());
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_CardAnalysisEveryFixedExtraction)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CardAnalysisSortEveryBasicItem(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadWeekOrSkip(state, a)) return;
  static constexpr int kItems[] = {0,   120, 1,   2, 3,  4,  148, 149, 5,  6,  8,  83, 84, 130, 131,
                                   132, 133, 134, 9, 10, 11, 12,  52,  13, 14, 15, 17, 19, 24};
  const AdenSortOptions o;
  for (auto _ : state) {
    for (const int item : kItems) SortRows(a, item, o);
  }
  state.counters["runners"] = static_cast<double>(a.Runners.size());
}
BENCHMARK(BM_CardAnalysisSortEveryBasicItem)->Unit(benchmark::kMillisecond)->Iterations(3);

// The summary of kind range(0) built and sorted by its name.
void BM_CardAnalysisSummaryKind(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadWeekOrSkip(state, a)) return;
  const int kind = static_cast<int>(state.range(0));
  AdenSummary s;
  const AdenSortOptions o;
  for (auto _ : state) {
    BuildSummary(a, s, kind, false, {}, nullptr);
    s.SortKey = -1;
    SortSummary(a, s, 0, o);
  }
  state.counters["runners"] = static_cast<double>(a.Runners.size());
  state.counters["groups"] = static_cast<double>(s.Sums.size());
}
BENCHMARK(BM_CardAnalysisSummaryKind)
    ->DenseRange(0, kAdenSumWordKind - 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The comment-word summary over work data 1: every runner's horse name and
// race name, against 90 words and 10 patterns.
void BM_CardAnalysisSummaryWords(benchmark::State& state) {
  CardAnalysis a;
  if (!LoadWeekOrSkip(state, a)) return;
  for (TADen& d : a.Runners) d.Work[0] = d.Uma.UXName.str() + " " + d.RaceName;
  std::vector<std::string> lines;
  for (int i = 0; i < 90; ++i) lines.push_back(StrFormat("W%02d", i));
  for (int i = 0; i < 10; ++i) lines.push_back(StrFormat(";@SDP%d,[A-Z]+%d.*[0-9]", i, i));
  const AdenSumWordList words = ReadSumWordLines(lines);
  AdenSummary s;
  s.SourceItem = 141;
  for (auto _ : state) BuildSummary(a, s, kAdenSumWordKind, false, words.words, nullptr);
  state.counters["runners"] = static_cast<double>(a.Runners.size());
  state.counters["words"] = static_cast<double>(words.words.size());
}
BENCHMARK(BM_CardAnalysisSummaryWords)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zelq
