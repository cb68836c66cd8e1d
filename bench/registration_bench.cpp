// Registration from a JV-Data text file: a whole generated season (about
// 3,500 races, 48,000 runners, their payouts and vote counts, and the masters
// of every horse, jockey, trainer, owner, breeder and breeding horse) goes
// line by line through the record dispatch into an empty data folder.
//
// The figures that count are ratios of two things measured side by side in
// one run (the machine is shared, and its speed changes from minute to
// minute), each the median of several rounds:
// - BM_SeasonAgainstCopy: a round registers the season from its file as
//   `zelq-tool register` does, into an empty folder, then copies the same
//   file to a new one as `cp` does; wall and processor time of each, and
//   their ratios. Argument 1: the commits synced to the disk (the default
//   of every run) and the copy synced as well; 0: neither.
// - BM_SecondRegistrationAgainstRead: registering the same file again into
//   the store that holds it (nothing changes), against a plain read of the
//   file (read() in pieces, once, as any program reads a file: the ratio the
//   registration is held to) and against walking its lines as the
//   registration does (once: the line_walk ratios).
// - BM_SeasonsAsSeparateProcesses: consecutive seasons of one generated
//   world (SeasonSpan: the same horses, people and pedigrees season after
//   season) registered into one folder, each by a `zelq-tool register`
//   process of its own, as a user loading decades would: the 2nd, 10th and
//   30th season's wall and processor time (each the median of it and its
//   neighbours), the 10th and 30th against the 2nd (one process would hide
//   the cost of the first season's memory), the total and the mean per
//   season, and the store's size against the input's. Argument: the number
//   of seasons. ZELQ_BENCH_BESIDE (another build's zelq-tool) registers
//   every season with it as well, in turns, for a before-and-after.
// - BM_YearAgainstFloor: a year registered into an empty folder by
//   `zelq-tool register` against the floor program writing the same store
//   (floor_wall_ratio, floor_cpu_ratio), and the same year registered again
//   against `cat` of its file (read_wall_ratio, read_cpu_ratio); processes
//   of their own, side by side in each round.
// The zelq-tool processes are this build's, or those of the program named
// by ZELQ_BENCH_TOOL.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/byte_buffer.h"
#include "foundation/file_system.h"
#include "foundation/line_file_reader.h"
#include "foundation/text_files.h"
#include "foundation/whole_file.h"
#include "store/file_registration.h"
#include "store/registration_batch.h"

namespace {

using zelq::bench::BenchStore;

constexpr zelq::DateTime kSeasonEnd{2024, 12, 28, 10, 0, 0, 0};

struct SeasonLines {
  std::vector<std::string> lines;
  int64_t bytes = 0;
  int dispatched = 0;  // lines of a kind the dispatch takes (the schedule is not)
};

// The season as the lines of one text file, without their line ends.
const SeasonLines& Season(bool racesOnly) {
  static const auto make = [](bool races) {
    SeasonLines s;
    const auto season = zelq::devtools::GenerateSeason(2024);
    for (const auto& file : season.files) {
      if (races && file.kind != "RA" && file.kind != "SE" && file.kind != "HR" &&
          file.kind != "UM") {
        continue;
      }
      zelq::devtools::ForEachRecord(file, [&](std::string_view r) {
        s.lines.emplace_back(r.substr(0, r.size() - 2));
        s.bytes += static_cast<int64_t>(r.size());
        if (file.kind != "YS") ++s.dispatched;
      });
    }
    return s;
  };
  static const SeasonLines all = make(false), races = make(true);
  return racesOnly ? races : all;
}

void RegisterSeason(benchmark::State& state, bool racesOnly) {
  const SeasonLines& season = Season(racesOnly);
  int registered = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchStore store(kSeasonEnd);
      store.vlm->UpdateToday();
      state.ResumeTiming();
      registered = store.vlm->RegisterFromFile(season.lines);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  if (registered != season.dispatched) {
    state.SkipWithError("a record was not registered");
  }
  state.counters["records"] = static_cast<double>(season.lines.size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(season.lines.size()));
  state.SetBytesProcessed(state.iterations() * season.bytes);
}

// Races, runners, payouts and horses.
void BM_RegisterSeasonRacesAndHorses(benchmark::State& state) { RegisterSeason(state, true); }
// Every record of the season.
void BM_RegisterWholeSeason(benchmark::State& state) { RegisterSeason(state, false); }

// The season of `year` as one text file (every record with its CR LF).
std::string SeasonText(int year) {
  std::string text;
  for (const auto& file : zelq::devtools::GenerateSeason(year).files) text += file.records;
  return text;
}

// The text written to a file in the folder.
std::filesystem::path PutFile(const std::filesystem::path& dir, const std::string& name,
                              const std::string& text) {
  const std::filesystem::path p = dir / name;
  if (!zelq::WriteWholeFile(zelq::RealFileSystem(), p, text).ok()) std::abort();
  return p;
}

// Reads and registers the file as zelq-tool register does, and
// closes the store files; the records registered.
int RegisterFile(BenchStore& store, const std::filesystem::path& file) {
  const auto r = store.vlm->RegisterRecordFile(zelq::PathToSjis(file));
  store.vlm->CloseStoreFiles();
  return r.failed == 0 ? r.registered : -1;
}

// Wall and processor time of a piece of work, in seconds.
struct Times {
  double wall = 0, cpu = 0;
};

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

template <typename Work>
Times Measure(Work&& work) {
  const auto wall = std::chrono::steady_clock::now();
  const double cpu = ProcessCpuSeconds();
  work();
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count(),
          ProcessCpuSeconds() - cpu};
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The medians of the rounds of two pieces of work and their ratios (named
// `ratio`_wall_ratio and `ratio`_cpu_ratio when `ratio` is given).
void ReportPair(benchmark::State& state, const std::string& a, const std::vector<Times>& as,
                const std::string& b, const std::vector<Times>& bs, const std::string& ratio = "") {
  auto median = [](const std::vector<Times>& ts, double Times::*field) {
    std::vector<double> v;
    for (const Times& t : ts) v.push_back(t.*field);
    return Median(v);
  };
  const double aw = median(as, &Times::wall), ac = median(as, &Times::cpu);
  const double bw = median(bs, &Times::wall), bc = median(bs, &Times::cpu);
  state.counters[a + "_s"] = aw;
  state.counters[a + "_cpu_s"] = ac;
  state.counters[b + "_s"] = bw;
  state.counters[b + "_cpu_s"] = bc;
  const std::string prefix = ratio.empty() ? "" : ratio + "_";
  state.counters[prefix + "wall_ratio"] = bw > 0 ? aw / bw : 0;
  state.counters[prefix + "cpu_ratio"] = bc > 0 ? ac / bc : 0;
}

// Runs the program with its arguments as a process of its own, its output
// dropped; its wall and processor time, or a wall time below 0 when it
// failed.
Times RunProcess(std::vector<std::string> args) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return {-1, 0};
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {-1, 0};
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6; };
  return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
          seconds(usage.ru_utime) + seconds(usage.ru_stime)};
}

// The zelq-tool the processes run: this build's, or the one named by
// ZELQ_BENCH_TOOL (another build's, to set two programs side by side).
std::string ToolPath() {
  const char* other = std::getenv("ZELQ_BENCH_TOOL");
  return other != nullptr && *other != '\0' ? other : ZELQ_TOOL_PATH;
}

// `zelq-tool register` of the file into the folder.
Times RegisterInProcess(const std::filesystem::path& folder, const std::filesystem::path& file) {
  return RunProcess({ToolPath(), "register", "--data-folder", folder.string(), file.string()});
}

// A plain copy: `cp` to a new file and, when `durable`, the copy and its
// folder's name synced as a commit syncs its files (one step).
Times CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool durable) {
  std::filesystem::remove(to);
  const double cpu = ProcessCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  Times t = RunProcess({"cp", from.string(), to.string()});
  if (t.wall < 0) return t;
  if (durable && !zelq::RealFileSystem().SyncAll({to}, {to.parent_path()}).ok()) return {-1, 0};
  t.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  t.cpu += ProcessCpuSeconds() - cpu;
  return t;
}

// A plain read of the file: read() in pieces of 128 KB into one buffer, as
// `cat` reads; the bytes read, or -1 when the file could not be read.
int64_t PlainRead(const std::filesystem::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  std::vector<char> piece(size_t{128} << 10);
  int64_t total = 0;
  ssize_t got = 0;
  while ((got = ::read(fd, piece.data(), piece.size())) > 0) total += got;
  ::close(fd);
  return got < 0 ? -1 : total;
}

void BM_SeasonAgainstCopy(benchmark::State& state) {
  const std::string text = SeasonText(2024);
  const bool durable = state.range(0) != 0;
  zelq::RegistrationBatch::DurableCommits() = durable;
  std::vector<Times> seasons, copies;
  int registered = 0;
  for (auto _ : state) {
    BenchStore store(kSeasonEnd);
    store.vlm->UpdateToday();
    const std::filesystem::path file = PutFile(store.dir, "season.txt", text);
    seasons.push_back(Measure([&] { registered = RegisterFile(store, file); }));
    copies.push_back(CopyFile(file, store.dir / "copy.txt", durable));
    if (copies.back().wall < 0) state.SkipWithError("the copy failed");
  }
  zelq::RegistrationBatch::DurableCommits() = true;
  if (registered != Season(false).dispatched) state.SkipWithError("a record was not registered");
  ReportPair(state, "season", seasons, "copy", copies);
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_SecondRegistrationAgainstRead(benchmark::State& state) {
  const std::string text = SeasonText(2024);
  BenchStore store(kSeasonEnd);
  store.vlm->UpdateToday();
  const std::filesystem::path file = PutFile(store.dir, "season.txt", text);
  if (RegisterFile(store, file) <= 0) state.SkipWithError("the season was not registered");
  std::vector<Times> agains, reads, walks;
  for (auto _ : state) {
    agains.push_back(Measure([&] {
      if (RegisterFile(store, file) <= 0) state.SkipWithError("the season was not registered again");
    }));
    reads.push_back(Measure([&] {
      if (PlainRead(file) != static_cast<int64_t>(text.size())) state.SkipWithError("the read failed");
    }));
    walks.push_back(Measure([&] {
      // Walked once, as a registration reads it.
      zelq::LineFileReader reader(zelq::RealFileSystem(), file);
      reader.Open();
      std::string_view line;
      size_t bytes = 0;
      while (reader.Next(&line)) bytes += line.size();
      benchmark::DoNotOptimize(bytes);
    }));
  }
  ReportPair(state, "again", agains, "read", reads);
  ReportPair(state, "again", agains, "line_walk", walks, "line_walk");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// Bytes of the files under a folder.
int64_t FolderBytes(const std::filesystem::path& folder) {
  int64_t bytes = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(folder)) {
    if (e.is_regular_file()) bytes += static_cast<int64_t>(e.file_size());
  }
  return bytes;
}

// A year's registration against the floor program (bench/registration_floor.cpp:
// the store's files written through one reused buffer, synced as the commits sync),
// and a second registration of the year against one read of its file, every
// one a process of its own as a user runs them. A round registers the year
// into an empty folder with `zelq-tool register`, has the floor write that
// store's files into a new folder, registers the year again into the first
// folder, and reads the file with `cat`.
void BM_YearAgainstFloor(benchmark::State& state) {
  const std::string text = SeasonText(2024);
  std::vector<Times> firsts, floors, agains, reads;
  for (auto _ : state) {
    BenchStore store(kSeasonEnd);
    const std::filesystem::path file = PutFile(store.dir, "season.txt", text);
    const std::filesystem::path folder = store.dir / "YEAR", copy = store.dir / "FLOOR";
    std::filesystem::create_directories(folder);
    firsts.push_back(RegisterInProcess(folder, file));
    floors.push_back(RunProcess({ZELQ_FLOOR_PATH, folder.string(), copy.string()}));
    agains.push_back(RegisterInProcess(folder, file));
    reads.push_back(RunProcess({"cat", file.string()}));
    for (const auto* t : {&firsts, &floors, &agains, &reads}) {
      if (t->back().wall < 0) state.SkipWithError("a process failed");
    }
    state.PauseTiming();
    state.counters["store_mb"] = static_cast<double>(FolderBytes(folder)) / 1e6;
    state.ResumeTiming();
  }
  ReportPair(state, "first", firsts, "floor", floors, "floor");
  ReportPair(state, "again", agains, "read", reads, "read");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

// The figures of consecutive seasons' registrations, their names begun
// with `prefix`.
void ReportSeasons(benchmark::State& state, const std::string& prefix, const std::vector<Times>& times) {
  const int count = static_cast<int>(times.size());
  double wall = 0, cpu = 0;
  for (const Times& t : times) wall += t.wall, cpu += t.cpu;
  state.counters[prefix + "total_s"] = wall;
  state.counters[prefix + "total_cpu_s"] = cpu;
  state.counters[prefix + "per_season_s"] = wall / count;
  state.counters[prefix + "per_season_cpu_s"] = cpu / count;
  // The first season fills an empty folder; from the second on, each season
  // adds to a store that grows. A single registration moves by a fifth with
  // the machine's load, so each figure is the median of three neighbouring
  // seasons (the 2nd-4th, the 9th-11th, the 28th-30th).
  auto around = [&](int n, double Times::*field) {
    const int from = std::clamp(n - 1, 2, std::max(2, count - 2));
    std::vector<double> v;
    for (int i = from; i < from + 3 && i <= count; ++i) v.push_back(times[static_cast<size_t>(i - 1)].*field);
    return Median(v);
  };
  const double secondWall = around(2, &Times::wall), secondCpu = around(2, &Times::cpu);
  for (const int n : {2, 10, 30}) {
    if (n > count) continue;
    std::string name = prefix + "season";
    name += std::to_string(n);
    state.counters[name + "_s"] = around(n, &Times::wall);
    state.counters[name + "_cpu_s"] = around(n, &Times::cpu);
    if (n == 2) continue;
    state.counters[name + "_to_2nd"] = around(n, &Times::wall) / secondWall;
    state.counters[name + "_to_2nd_cpu"] = around(n, &Times::cpu) / secondCpu;
  }
}

// Whether two folders hold the same files with the same bytes.
bool SameFolders(const std::filesystem::path& a, const std::filesystem::path& b) {
  std::map<std::filesystem::path, std::filesystem::path> files;
  for (const auto& e : std::filesystem::recursive_directory_iterator(a)) {
    if (e.is_regular_file()) files[std::filesystem::relative(e.path(), a)] = e.path();
  }
  size_t seen = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(b)) {
    if (!e.is_regular_file()) continue;
    ++seen;
    const auto it = files.find(std::filesystem::relative(e.path(), b));
    std::string x, y;
    if (it == files.end() || !zelq::ReadWholeFile(zelq::RealFileSystem(), it->second, &x).ok() ||
        !zelq::ReadWholeFile(zelq::RealFileSystem(), e.path(), &y).ok() || x != y) {
      return false;
    }
  }
  return seen == files.size();
}

// With ZELQ_BENCH_BESIDE naming another build's zelq-tool, each season is
// registered by both programs, each into a folder of its own, in turns (the
// first to go alternates), so that two programs are weighed under the same
// load: its figures are named beside_..., this program's totals against
// its are the ratios *_to_beside, and same_stores is 1 when the two
// folders end byte for byte the same.
void BM_SeasonsAsSeparateProcesses(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int first = 2025 - count;
  const char* besideTool = std::getenv("ZELQ_BENCH_BESIDE");
  const bool beside = besideTool != nullptr && *besideTool != '\0';
  std::vector<Times> times(static_cast<size_t>(count)), besideTimes(static_cast<size_t>(count));
  int64_t input = 0, stored = 0;
  for (auto _ : state) {
    BenchStore store(kSeasonEnd);
    const std::filesystem::path folder = store.dir / "SEASONS", besideFolder = store.dir / "BESIDE";
    std::filesystem::create_directories(folder);
    if (beside) std::filesystem::create_directories(besideFolder);
    // The seasons of one world: a horse's history grows across them.
    zelq::devtools::SeasonSpan span(first, 2024);
    zelq::devtools::GeneratedSeason season;
    input = 0;
    for (int i = 0; i < count; ++i) {
      state.PauseTiming();
      span.Next(&season);
      std::string text;
      for (const auto& file : season.files) text += file.records;
      input += static_cast<int64_t>(text.size());
      const std::filesystem::path file = PutFile(store.dir, "season.txt", text);
      state.ResumeTiming();
      auto& mine = times[static_cast<size_t>(i)];
      auto& other = besideTimes[static_cast<size_t>(i)];
      auto registerOther = [&] {
        other = RunProcess({besideTool, "register", "--data-folder", besideFolder.string(), file.string()});
      };
      if (beside && i % 2 == 1) registerOther();
      mine = RegisterInProcess(folder, file);
      if (beside && i % 2 == 0) registerOther();
      if (mine.wall < 0 || (beside && other.wall < 0)) {
        state.SkipWithError("a season was not registered");
        return;
      }
    }
    state.PauseTiming();
    stored = FolderBytes(folder);
    if (beside) state.counters["same_stores"] = SameFolders(folder, besideFolder) ? 1 : 0;
    state.ResumeTiming();
  }
  state.counters["input_mb"] = static_cast<double>(input) / 1e6;
  state.counters["store_mb"] = static_cast<double>(stored) / 1e6;
  state.counters["store_to_input"] = input > 0 ? static_cast<double>(stored) / static_cast<double>(input) : 0;
  ReportSeasons(state, "", times);
  if (!beside) return;
  ReportSeasons(state, "beside_", besideTimes);
  state.counters["total_to_beside"] = state.counters["total_s"] / state.counters["beside_total_s"];
  state.counters["total_cpu_to_beside"] = state.counters["total_cpu_s"] / state.counters["beside_total_cpu_s"];
}

BENCHMARK(BM_RegisterSeasonRacesAndHorses)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterWholeSeason)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SeasonAgainstCopy)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SecondRegistrationAgainstRead)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_YearAgainstFloor)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SeasonsAsSeparateProcesses)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
