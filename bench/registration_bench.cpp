// Registration from a JV-Data text file: a whole generated season (about
// 3,500 races, 48,000 runners, their payouts and vote counts, and the masters
// of every horse, jockey, trainer, owner, breeder and breeding horse) goes
// line by line through the record dispatch into an empty data folder.
//
// BM_RegisterSeasonFile does what `zelq-tool register` does with the season
// as one text file: reads it and registers its lines, and
// BM_CopySeasonFile copies the same file (read, written, not synced, as a
// plain copy does), the yardstick it is measured against. Its argument
// says whether the commits are synced (1, the default of every run: a
// power loss leaves the store as of a commit) or not (0, the figure before
// the syncs). Measured one after the other on a busy shared virtual
// machine (Release, one core): 4.9 s synced, 1.5 s not synced (CPU 1.8 s
// and 1.2 s); the difference is the wait for the disk to take the
// season's files, their folders and each commit point.
// BM_RegisterSeasonAgain registers the same file into the store that holds
// it already (nothing changes), beside BM_ReadSeasonFile, which only reads
// it line by line as the registration does. BM_RegisterFourSeasons
// registers four seasons one after another into one folder and reports
// each season's time: a store that grows must not make the next season
// slower.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "bench_store.h"
#include "devtools/season_generator.h"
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

void BM_RegisterSeasonFile(benchmark::State& state) {
  const std::string text = SeasonText(2024);
  // Argument 1: commits synced to the disk (the default); 0: not synced.
  zelq::RegistrationBatch::DurableCommits() = state.range(0) != 0;
  int registered = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      BenchStore store(kSeasonEnd);
      store.vlm->UpdateToday();
      const std::filesystem::path file = PutFile(store.dir, "season.txt", text);
      state.ResumeTiming();
      registered = RegisterFile(store, file);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  zelq::RegistrationBatch::DurableCommits() = true;
  if (registered != Season(false).dispatched) state.SkipWithError("a record was not registered");
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_CopySeasonFile(benchmark::State& state) {
  const std::string text = SeasonText(2024);
  BenchStore store(kSeasonEnd);
  const std::filesystem::path file = PutFile(store.dir, "season.txt", text);
  for (auto _ : state) {
    zelq::ByteBuffer bytes;
    std::unique_ptr<zelq::RandomAccessFile> copy;
    zelq::FileSystem& fs = zelq::RealFileSystem();
    fs.Remove(store.dir / "copy.txt");
    if (!zelq::ReadWholeFile(fs, file, &bytes).ok() ||
        !fs.OpenRandomAccess(store.dir / "copy.txt", zelq::AccessMode::kCreate, &copy).ok() ||
        !copy->WriteAt(0, bytes.view()).ok() || !copy->Close().ok()) {
      state.SkipWithError("the copy failed");
    }
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_RegisterSeasonAgain(benchmark::State& state) {
  const std::string text = SeasonText(2024);
  BenchStore store(kSeasonEnd);
  store.vlm->UpdateToday();
  const std::filesystem::path file = PutFile(store.dir, "season.txt", text);
  if (RegisterFile(store, file) <= 0) state.SkipWithError("the season was not registered");
  for (auto _ : state) {
    if (RegisterFile(store, file) <= 0) state.SkipWithError("the season was not registered again");
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_ReadSeasonFile(benchmark::State& state) {
  const std::string text = SeasonText(2024);
  BenchStore store(kSeasonEnd);
  const std::filesystem::path file = PutFile(store.dir, "season.txt", text);
  for (auto _ : state) {
    // Counted, then walked, as a registration walks it.
    int lines = 0;
    zelq::CountFileLines(zelq::RealFileSystem(), file, &lines);
    zelq::LineFileReader reader(zelq::RealFileSystem(), file);
    reader.Open();
    std::string_view line;
    size_t bytes = 0;
    while (reader.Next(&line)) bytes += line.size();
    benchmark::DoNotOptimize(bytes);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}

void BM_RegisterFourSeasons(benchmark::State& state) {
  std::vector<std::string> texts;
  for (int year = 2021; year <= 2024; ++year) texts.push_back(SeasonText(year));
  std::vector<double> seconds(texts.size());
  for (auto _ : state) {
    BenchStore store(kSeasonEnd);
    store.vlm->UpdateToday();
    for (size_t i = 0; i < texts.size(); ++i) {
      const std::filesystem::path file = PutFile(store.dir, "season.txt", texts[i]);
      const auto start = std::chrono::steady_clock::now();
      if (RegisterFile(store, file) <= 0) state.SkipWithError("a season was not registered");
      seconds[i] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
  }
  state.counters["first_s"] = seconds.front();
  state.counters["fourth_s"] = seconds.back();
  state.counters["fourth_to_first"] = seconds.back() / seconds.front();
}

BENCHMARK(BM_RegisterSeasonRacesAndHorses)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterWholeSeason)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RegisterSeasonFile)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CopySeasonFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RegisterSeasonAgain)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ReadSeasonFile)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_RegisterFourSeasons)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
