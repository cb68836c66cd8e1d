#pragma once
// An application state over a data folder of its own for the store
// benchmarks, removed at the end.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/plain_services.h"
#include "app/tvlm.h"
#include "devtools/season_generator.h"
#include "devtools/season_span.h"
#include "foundation/clock.h"
#include "foundation/cp932.h"
#include "foundation/str_format.h"

namespace zelq::bench {

struct BenchStore {
  std::filesystem::path dir;
  FixedClock clock;
  RecordingProgress progress;
  RecordingMessenger messenger;
  std::unique_ptr<TVLM> vlm;
  // What RegisterSeasons generates (a holiday Monday, ...).
  devtools::SeasonOptions seasonOptions;

  explicit BenchStore(DateTime now = DateTime{2024, 6, 1, 10, 0, 0, 0}) : clock(now) {
    std::string tmpl = (std::filesystem::temp_directory_path() / "zelq-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data()) == nullptr) std::abort();
    dir = tmpl;
    vlm = std::make_unique<TVLM>(clock, progress, messenger);
    SetVlm(vlm.get());
    vlm->InitPlaces(PathToSjis(dir / "config"), PathToSjis(dir / "DATA"));
  }
  ~BenchStore() {
    SetVlm(vlm.get());  // another store may be the current one at exit
    vlm->CloseStoreFiles();
    SetVlm(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  // Registers a generated season record by record and loads the jockey and
  // trainer tables as the program's start does; gives the days (yymmdd) of
  // its race-card files in order.
  std::vector<std::string> RegisterGeneratedSeason(int year) {
    vlm->UpdateToday();
    std::vector<std::string> days;
    const devtools::GeneratedSeason season = devtools::GenerateSeason(year);
    for (const auto& f : season.files) {
      devtools::ForEachRecord(f, [&](std::string_view r) { vlm->DispatchRecord(r); });
      if (f.kind == "RA") days.push_back(f.name.substr(4, 6));
    }
    vlm->CloseStoreFiles();
    vlm->ReloadStoredKCTables();
    return days;
  }

  // Registers the records of `kinds` of the generated seasons `from` to `to`
  // and loads the calendar; `seen` is shown each record after it is stored.
  void RegisterSeasons(
      int from, int to, std::initializer_list<std::string_view> kinds,
      const std::function<void(std::string_view kind, std::string_view record)>& seen = nullptr) {
    vlm->UpdateToday();
    devtools::SeasonSpan span(from, to, seasonOptions);
    devtools::GeneratedSeason season;
    while (span.Next(&season)) {
      for (const devtools::JvDataFile& f : season.files) {
        if (std::find(kinds.begin(), kinds.end(), f.kind) == kinds.end()) continue;
        devtools::ForEachRecord(f, [&](std::string_view r) {
          vlm->DispatchRecord(r);
          if (seen) seen(f.kind, r);
        });
      }
    }
    vlm->CloseStoreFiles();
    vlm->LoadCalendar();
  }

  // Bytes of every file in the data folder.
  int64_t DataBytes() const {
    int64_t bytes = 0;
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir / "DATA")) {
      if (e.is_regular_file()) bytes += static_cast<int64_t>(e.file_size());
    }
    return bytes;
  }
};

// The first-day keys of every meeting the seasons up to 2024 could hold
// (racecourses 01 to 10, meetings 1 to 9), as a list of chosen meetings
// would name them.
// A store holding at least `seasons` seasons up to 2024 with the records a
// meeting's results are read from: races, runners, payouts, people, horses.
// One store for the program; it grows as a benchmark asks for more.
inline BenchStore& ResultsStoreUpTo2024(int seasons) {
  static std::unique_ptr<BenchStore> store;
  static int held = 0;
  if (!store) store = std::make_unique<BenchStore>(DateTime{2025, 1, 1, 10, 0, 0, 0});
  if (seasons > held) {
    store->RegisterSeasons(2025 - seasons, 2024 - held, {"RA", "SE", "HR", "KS", "CH", "UM"});
    held = seasons;
  }
  return *store;
}

inline std::vector<std::string> MeetingKeysUpTo2024(int seasons) {
  std::vector<std::string> keys;
  for (int year = 2025 - seasons; year <= 2024; ++year) {
    for (int place = 1; place <= 10; ++place) {
      for (int kaiji = 1; kaiji <= 9; ++kaiji)
        keys.push_back(StrFormat("%2.2d%2.2d%d1", place, year % 100, kaiji));
    }
  }
  return keys;
}

}  // namespace zelq::bench
