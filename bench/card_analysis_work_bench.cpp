// The card analysis's runs over a week's 1,400 runners (two days, three
// racecourses, twelve races of up to 20 runners): the work data loaded by
// race id from a work file of 50,000 lines (one in four naming a runner of
// the week, the others races of other weeks, in runner keys, dated keys and
// race ids), and one horse mark set on every runner in bulk, written to
// the mark store and announced once. Also the work data loaded by horse
// name and a horse-name list, each of 200,000 lines (one in four naming a
// runner): aim under a second each; comparing every runner's name for
// every line took 32 s, the race-id loader 29 ms.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench_store.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/card_analysis/aden_name_list.h"
#include "screens/analysis/card_analysis/aden_umarks.h"
#include "screens/analysis/card_analysis/aden_work.h"
#include "screens/analysis/card_analysis/aden_work_copy.h"
#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {
namespace {

// A katakana name of five characters for each number below 40^5.
std::string KatakanaName(int n) {
  std::string name;
  for (int k = 0; k < 5; ++k, n /= 40) {
    name += '\x83';
    name += static_cast<char>(0x41 + n % 40);
  }
  return name;
}

CardAnalysis WeekOfRunners() {
  CardAnalysis a;
  a.YearYY = "24";
  for (int day = 1; day <= 2 && a.RunnerCount() < 1400; ++day) {
    for (int place : {5, 8, 9}) {
      for (int race = 1; race <= 12 && a.RunnerCount() < 1400; ++race) {
        for (int n = 1; n <= 20 && a.RunnerCount() < 1400; ++n) {
          TADen d;
          d.Place = StrFormat("%2.2d", place);
          d.Kai = '3';
          d.Nichi = static_cast<char>('0' + day);
          d.RaceNo = StrFormat("%2.2d", race);
          d.MonthDay = StrFormat("06%2.2d", day);
          d.Umaban = static_cast<std::uint8_t>(n);
          d.Waku = static_cast<std::uint8_t>((n + 1) / 2);
          d.Uma.UXCode = StrFormat("2021%4.4d", a.RunnerCount());
          d.Uma.UXName = KatakanaName(a.RunnerCount());
          for (auto& m : d.UmaMark) m = "  ";
          a.Rows.push_back(a.RunnerCount());
          a.Runners.push_back(d);
        }
      }
    }
  }
  return a;
}

std::vector<std::string> WorkLines() {
  std::vector<std::string> lines;
  for (int i = 0; i < 50000; ++i) {
    const int place = (i % 3 == 0) ? 5 : (i % 3 == 1) ? 8 : 9;
    const int day = i % 2 + 1, race = i % 12 + 1, n = i % 18 + 1;
    const bool ours = i % 4 == 0;
    const int month = ours ? 6 : 7;
    switch (i % 3) {
      case 0:
        lines.push_back(
            StrFormat("%2.2d24%c%d%2.2d%2.2d,%d", place, ours ? '3' : '4', day, race, n, i));
        break;
      case 1:
        lines.push_back(
            StrFormat("2024%2.2d%2.2d%2.2d%2.2d%2.2d,%d", month, day, place, race, n, i));
        break;
      default:
        lines.push_back(StrFormat("2024%2.2d%2.2d%2.2d%2.2d%2.2d%2.2d%2.2d,%d,x", month, day, place,
                                  ours ? 3 : 4, day, race, n, i));
        break;
    }
  }
  return lines;
}

void BM_CardAnalysisWorkByRaceId(benchmark::State& state) {
  bench::BenchStore store;
  CardAnalysis a = WeekOfRunners();
  const std::vector<std::string> lines = WorkLines();
  AdenWorkLoad r;
  for (auto _ : state) {
    r = LoadAdenWorkByRaceId(a, lines, 0);
    benchmark::DoNotOptimize(r);
  }
  state.counters["runners"] = a.RunnerCount();
  state.counters["read"] = r.read;
  state.counters["assigned"] = r.assigned;
}
BENCHMARK(BM_CardAnalysisWorkByRaceId)->Unit(benchmark::kMillisecond);

// 200,000 lines of a name and a value, one in four naming a runner.
std::vector<std::string> NameLines(bool withValue) {
  std::vector<std::string> lines;
  for (int i = 0; i < 200000; ++i) {
    const std::string name = KatakanaName(i % 4 == 0 ? i / 4 % 1400 : 2000 + i);
    lines.push_back(withValue ? name + StrFormat(",%d", i) : name);
  }
  return lines;
}

void BM_CardAnalysisWorkByName(benchmark::State& state) {
  bench::BenchStore store;
  CardAnalysis a = WeekOfRunners();
  const std::vector<std::string> lines = NameLines(true);
  AdenWorkLoad r;
  for (auto _ : state) {
    r = LoadAdenWorkByName(a, lines, 0, false);
    benchmark::DoNotOptimize(r);
  }
  if (r.assigned != 50000) state.SkipWithError("not every line naming a runner was taken");
  state.counters["runners"] = a.RunnerCount();
  state.counters["read"] = r.read;
  state.counters["assigned"] = r.assigned;
}
BENCHMARK(BM_CardAnalysisWorkByName)->Unit(benchmark::kMillisecond);

void BM_CardAnalysisNameList(benchmark::State& state) {
  bench::BenchStore store;
  CardAnalysis a = WeekOfRunners();
  const std::vector<std::string> lines = NameLines(false);
  int counted = 0;
  for (auto _ : state) {
    counted = ReadNameList(a, lines, false);
    benchmark::DoNotOptimize(counted);
  }
  if (counted != 50000) state.SkipWithError("not every line naming a runner was counted");
  state.counters["runners"] = a.RunnerCount();
  state.counters["counted"] = counted;
}
BENCHMARK(BM_CardAnalysisNameList)->Unit(benchmark::kMillisecond);

// Answers Yes to the bulk question.
class BenchMarkHost : public AdenWorkHost {
 public:
  bool Confirm(std::string_view) override { return true; }
  void Say(std::string_view) override {}
  bool InputText(std::string_view, std::string_view, std::string*) override { return false; }
  int AskImportMode() override { return 0; }
  int AskOverwrite(int*, std::string_view, std::string_view, std::string_view) override {
    return 0;
  }
  bool SkipSameText() override { return true; }
  std::string Separator() override { return {}; }
};

void BM_CardAnalysisBulkUmaMark(benchmark::State& state) {
  bench::BenchStore store;
  CardAnalysis a = WeekOfRunners();
  BenchMarkHost host;
  // Two marks in turn, so that every run writes every runner.
  const std::string marks[2] = {SJ(u8"◎"), SJ(u8"○")};
  int turn = 0, written = 0;
  for (auto _ : state) {
    written = SetAdenUmaMarks(a, host, 1, marks[turn++ % 2], false, {});
    benchmark::DoNotOptimize(written);
  }
  state.counters["runners"] = a.RunnerCount();
  state.counters["written"] = written;
}
BENCHMARK(BM_CardAnalysisBulkUmaMark)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelq
