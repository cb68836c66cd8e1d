// The race list's aggregation by jockey (kind 1): grouping the rows of a
// search and sorting the groups, over every runner of 東京's races of
// generated seasons, read by the race search. Ten seasons, then thirty (the
// store grows between them); the search itself runs once per size. Then the
// market kinds over every runner of the last one or ten seasons: popularity
// (9), win odds (19) and win payouts (83), and the place popularity by votes
// (129), which reads the vote counts of each race once; the running style,
// last-3F rank and PCI (10) and the weight carried (13), which reads the
// weight for age of every run, over ten and thirty seasons. Then the race and
// date kinds over every runner of ten and of thirty seasons: class (5),
// distance (7), years and months (18) and the running totals by day (100).
// Then the horses (3: tens of thousands of groups, sorted) and the course
// groups (117, thirty groups over the courses of the central racecourses)
// over every runner of ten and of thirty seasons.
// And the horse-data kinds owner (22) and sire (24) over every runner of ten
// and thirty seasons, with one horse-data entry per horse of the rows (made
// from the horse key: about 300 sires and 2000 owners, as the reading would
// give them).
// Then the words of work data 1 (153): twenty plain words of a word list over
// every runner of ten and of thirty seasons, each run with a work text.
// Then every kind over every runner of thirty seasons, with the previous
// runs, horse data, work texts and words the kinds read.
// Beside them, in the same run, the read of every file of the store behind
// the rows (ten, then thirty seasons).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/str_format.h"
#include "foundation/text_files.h"
#include "search_rows.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

// The rows of the search over `seasons` seasons up to 2024.
const std::vector<OS_UD>& RowsOf(int seasons) {
  static int held = 0;
  static std::vector<OS_UD> rows;
  if (seasons > held) {
    bench::SeasonsStore(seasons);
    held = seasons;
    rows = bench::SearchRows(5, [](RaceSearch& s) { AddToSet(s.Cond.Place, 5); });
  }
  return rows;
}

const std::vector<OS_UD>& AllRowsOf(int seasons) { return bench::RunnerRowsOf(seasons); }

// The read of every file of the store behind the rows, beside the kinds
// over the same seasons in one run. Args: seasons.
void BM_TallyStoreRead(benchmark::State& state) {
  const int seasons = static_cast<int>(state.range(0));
  AllRowsOf(seasons);
  bench::BenchStore& store = bench::SeasonsStore(seasons);
  bench::ReadStoreFiles(store.dir / "DATA");
  int64_t bytes = 0;
  for (auto _ : state) {
    bytes = bench::ReadStoreFiles(store.dir / "DATA");
    benchmark::DoNotOptimize(bytes);
  }
  state.counters["MB"] = static_cast<double>(bytes) / 1e6;
  state.counters["seasons"] = static_cast<double>(seasons);
}

// Args: seasons. Each iteration builds kind 1 (sorted by the remembered
// place counts) and sorts it once more by the win rate.
void BM_TallyByJockey(benchmark::State& state) {
  const std::vector<OS_UD>& rows = RowsOf(static_cast<int>(state.range(0)));
  size_t groups = 0;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &rows;
    e.ShowSumKind(1);
    e.SortSumGroups(3);
    groups = e.groups.size();
    benchmark::DoNotOptimize(groups);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["seasons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_TallyStoreRead)->Arg(10)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
BENCHMARK(BM_TallyByJockey)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Args: kind, seasons. Each iteration builds the kind (a fixed scale, not
// sorted).
void BM_MarketKind(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<OS_UD>& rows = AllRowsOf(static_cast<int>(state.range(1)));
  int64_t counted = 0;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &rows;
    e.ShowSumKind(kind);
    counted = 0;
    for (const TDLDosu& g : e.groups) counted += g.Runs();
    benchmark::DoNotOptimize(counted);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["entries"] = static_cast<double>(counted);  // runs over all groups
  state.counters["seasons"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_MarketKind)
    ->Args({129, 1})
    ->Args({9, 10})
    ->Args({19, 10})
    ->Args({83, 10})
    ->Args({129, 10})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Args: kind, seasons. The runner and pace kinds, as the market kinds.
void BM_RunnerPaceKind(benchmark::State& state) { BM_MarketKind(state); }
BENCHMARK(BM_RunnerPaceKind)
    ->Args({10, 10})
    ->Args({13, 10})
    ->Args({10, 30})
    ->Args({13, 30})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Args: kind, seasons. Each iteration builds the kind (not sorted).
void BM_RaceDateKind(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<OS_UD>& rows = AllRowsOf(static_cast<int>(state.range(1)));
  size_t groups = 0;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &rows;
    e.ShowSumKind(kind);
    groups = e.groups.size();
    benchmark::DoNotOptimize(groups);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["seasons"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_RaceDateKind)
    ->Args({5, 10})
    ->Args({7, 10})
    ->Args({18, 10})
    ->Args({100, 10})
    ->Args({5, 30})
    ->Args({7, 30})
    ->Args({18, 30})
    ->Args({100, 30})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// ---- 3 馬, 117 コースグループ ----

// Thirty course groups: group n holds the turf and dirt courses of
// racecourse n % 10 + 1 whose distance lies in its band of 400 m.
void DefineBenchCourseGroups() {
  CourseGroupState& s = CourseGroups();
  if (!s.groups.empty()) return;
  for (int n = 0; n < 30; ++n) {
    const std::string code = StrFormat("G%3.3d", n + 1);
    s.groups.push_back(code + ",group" + std::to_string(n) + ",01" + "GRP" + std::to_string(n % 10));
    const int place = n % 10 + 1, from = 1000 + (n / 10) * 400;
    for (int d = from; d < from + 400 + (n / 10 == 2 ? 2000 : 0); d += 100) {
      for (int track : {10, 11, 12, 17, 18, 23, 24}) {
        s.members.push_back(code + StrFormat("%2.2d%4.4d%2.2d", place, d, track) + "00000000" + "00000000");
      }
    }
  }
}

// Args: kind, seasons. Each iteration builds the kind as the window shows
// it (kind 3 also sorted by the remembered item and its statistics).
void BM_HorseCourseKind(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<OS_UD>& rows = AllRowsOf(static_cast<int>(state.range(1)));
  DefineBenchCourseGroups();
  size_t groups = 0;
  int64_t counted = 0;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &rows;
    e.ShowSumKind(kind);
    groups = e.groups.size();
    counted = 0;
    for (const TDLDosu& g : e.groups) counted += g.Runs();
    benchmark::DoNotOptimize(counted);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["entries"] = static_cast<double>(counted);
  state.counters["seasons"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_HorseCourseKind)
    ->Args({3, 10})
    ->Args({117, 10})
    ->Args({3, 30})
    ->Args({117, 30})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// One horse-data entry per horse of the rows, sorted as the reading leaves them.
HorseGroup HorsesOf(const std::vector<OS_UD>& rows) {
  std::set<std::string> keys;
  for (const OS_UD& r : rows) keys.insert(r.OSUma.UXCode.str());
  HorseGroup g;
  for (const std::string& key : keys) {
    TUList& u = g.UmaGroup.emplace_back();
    u.Entry.UXCode = key;
    const size_t n = std::hash<std::string>{}(key);
    u.SireName = "SIRE" + std::to_string(n % 300);
    u.DamSireName = "DAMSIRE" + std::to_string(n % 500);
    u.OwnerName = "OWNER" + std::to_string(n % 2000);
  }
  g.SortUmaGroup();
  g.GroupLoaded = true;
  return g;
}

// Args: kind, seasons. Each iteration builds the kind and sorts its groups.
void BM_HorseDataKind(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::vector<OS_UD>& rows = AllRowsOf(static_cast<int>(state.range(1)));
  const HorseGroup horses = HorsesOf(rows);
  size_t groups = 0;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &rows;
    e.horseDataRead = true;
    e.horses = &horses;
    e.ShowSumKind(kind);
    groups = e.groups.size();
    benchmark::DoNotOptimize(groups);
  }
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["horses"] = static_cast<double>(horses.UmaGroup.size());
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["seasons"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_HorseDataKind)
    ->Args({22, 10})
    ->Args({24, 10})
    ->Args({22, 30})
    ->Args({24, 30})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();

// Args: seasons. Each iteration builds kind 153 over work texts that hold
// one of the twenty-five words "memo00".."memo24" (twenty of them listed).
void BM_WordKind(benchmark::State& state) {
  const std::vector<OS_UD>& rows = AllRowsOf(static_cast<int>(state.range(0)));
  std::vector<std::string> texts(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    texts[i] = "work note memo" + std::string(i % 25 < 10 ? "0" : "") + std::to_string(i % 25) + " of the run";
  }
  std::vector<std::string> words;
  for (int w = 0; w < 20; ++w) words.push_back("memo" + std::string(w < 10 ? "0" : "") + std::to_string(w));
  const std::string path = (std::filesystem::temp_directory_path() / "zelq_bench_words.lst").string();
  SaveStringsToFile(words, path);
  SumLoadedData loaded;
  loaded.wordListPath = path;
  loaded.workLoaded = {true, false};
  loaded.workText = [&texts](int list, int index) {
    return list == 0 && index >= 0 && index < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(index)]
                                                                               : std::string();
  };
  int64_t counted = 0;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &rows;
    e.loaded = &loaded;
    e.ShowSumKind(153);
    counted = 0;
    for (const TDLDosu& g : e.groups) counted += g.Runs();
    benchmark::DoNotOptimize(counted);
  }
  std::filesystem::remove(path);
  state.counters["rows"] = static_cast<double>(rows.size());
  state.counters["entries"] = static_cast<double>(counted);
  state.counters["seasons"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_WordKind)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// ---- every kind ----

// Every runner of the last `seasons` seasons with what the kinds read beside
// the rows: their previous runs (read once), one horse-data entry per horse,
// two work texts per row, the twenty words and the thirty course groups.
struct EveryKindInput {
  std::vector<OS_UD> rows, prev;
  HorseGroup horses;
  std::vector<std::string> texts;
  std::string wordPath;
  SumLoadedData loaded;
};

const EveryKindInput& EveryKindInputOf(int seasons) {
  static std::map<int, std::unique_ptr<EveryKindInput>> held;
  std::unique_ptr<EveryKindInput>& in = held[seasons];
  if (in) return *in;
  in = std::make_unique<EveryKindInput>();
  in->rows = AllRowsOf(seasons);
  StorePrevRunSource source;
  int mode = 0;
  FillRunSlots(in->rows, 0, source);
  ReadPrevRuns(in->rows, 0, in->prev, mode, source, {});
  in->horses = HorsesOf(in->rows);
  in->texts.resize(in->rows.size());
  for (size_t i = 0; i < in->rows.size(); ++i) {
    in->texts[i] = "work note memo" + std::string(i % 25 < 10 ? "0" : "") + std::to_string(i % 25) + " of the run";
  }
  std::vector<std::string> words;
  for (int w = 0; w < 20; ++w) words.push_back("memo" + std::string(w < 10 ? "0" : "") + std::to_string(w));
  in->wordPath = (std::filesystem::temp_directory_path() / "zelq_bench_every_kind_words.lst").string();
  SaveStringsToFile(words, in->wordPath);
  in->loaded.wordListPath = in->wordPath;
  in->loaded.workLoaded = {true, true};
  const std::vector<std::string>* texts = &in->texts;
  in->loaded.workText = [texts](int, int index) {
    return index >= 0 && index < static_cast<int>(texts->size()) ? (*texts)[static_cast<size_t>(index)]
                                                                    : std::string();
  };
  in->loaded.commentText = [](int, const OS_UD& row) { return "comment " + row.OSUma.UXName.str(); };
  DefineBenchCourseGroups();
  return *in;
}

// Args: kind, seasons. Each iteration shows the kind as the window does
// (built, the minimum race count, the open kinds sorted); a kind that wants
// data the bench does not load (the external index) shows its message.
void BM_EveryTallyKind(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const EveryKindInput& in = EveryKindInputOf(static_cast<int>(state.range(1)));
  size_t groups = 0;
  int64_t counted = 0;
  SumShow shown = SumShow::kList;
  for (auto _ : state) {
    SumEngine e;
    e.rows = &in.rows;
    e.prevRuns = &in.prev;
    e.prevRunMode = 1;
    e.horseDataRead = true;
    e.horses = &in.horses;
    e.loaded = &in.loaded;
    e.raceOwnersLoaded = true;
    shown = e.ShowSumKind(kind).what;
    groups = e.groups.size();
    counted = 0;
    for (const TDLDosu& g : e.groups) counted += g.Runs();
    benchmark::DoNotOptimize(counted);
  }
  state.counters["rows"] = static_cast<double>(in.rows.size());
  state.counters["groups"] = static_cast<double>(groups);
  state.counters["entries"] = static_cast<double>(counted);
  state.counters["message"] = shown == SumShow::kMessage ? 1 : 0;
  state.counters["seasons"] = static_cast<double>(state.range(1));
}
BENCHMARK(BM_EveryTallyKind)
    ->ArgsProduct({benchmark::CreateDenseRange(1, kSumKindCount - 1, 1), {30}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime();
BENCHMARK(BM_TallyStoreRead)->Arg(30)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

}  // namespace
}  // namespace zelq
