#pragma once
// Race-search rows over generated seasons for the race list's benchmarks:
// one store per program, grown to the seasons asked for (up to 2024), and
// the rows of the default search kept per size and list mode.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "bench_store.h"
#include "screens/racelist/dlog_race_search.h"

namespace zelq::bench {

struct NeverStop : SearchHost {
  bool PollWait(std::string_view) override { return false; }
  bool AskGoOn(std::string_view) override { return true; }
};

// The store holding at least `seasons` seasons up to 2024, with the records
// the race list's benchmarks read (races, runners, payouts, votes, people).
inline BenchStore& SeasonsStore(int seasons) {
  static std::unique_ptr<BenchStore> store;
  static int held = 0;
  if (!store) store = std::make_unique<BenchStore>(DateTime{2025, 1, 1, 10, 0, 0, 0});
  if (seasons > held) {
    store->RegisterSeasons(2025 - seasons, 2024 - held, {"RA", "SE", "HR", "H1", "KS", "CH"});
    held = seasons;
  }
  return *store;
}

// Every file of the store's data folder read from memory in 1 MB reads
// (a first pass brings them into the page cache); gives the bytes.
inline int64_t ReadStoreFiles(const std::filesystem::path& data) {
  static std::vector<char> buffer(1 << 20);
  int64_t bytes = 0;
  for (const auto& e : std::filesystem::recursive_directory_iterator(data)) {
    if (!e.is_regular_file()) continue;
    std::FILE* f = std::fopen(e.path().c_str(), "rb");
    if (f == nullptr) continue;
    for (size_t got; (got = std::fread(buffer.data(), 1, buffer.size(), f)) > 0;) {
      bytes += static_cast<int64_t>(got);
    }
    std::fclose(f);
  }
  return bytes;
}

// The rows of a search in list mode `listMode` (4 winners, 5 every runner)
// over the store as it is, range kind 1 back from 2025 unless `set`
// changes the search's conditions.
inline std::vector<OS_UD> SearchRows(int listMode,
                                     const std::function<void(RaceSearch&)>& set = {}) {
  RaceSearch s(std::make_shared<NoSearchLookups>());
  s.ListMode = listMode;
  s.Create();
  s.InitListMode();
  s.RangeKind = 1;
  if (set) set(s);
  NeverStop host;
  std::string message;
  s.Continue(host, &message);
  return std::move(s.Rows);
}

// The rows of the default search in list mode `listMode` over `seasons`
// seasons, read once.
inline std::vector<OS_UD>& SearchRowsOf(int seasons, int listMode) {
  static std::map<std::pair<int, int>, std::vector<OS_UD>> rows;
  const std::pair<int, int> key{seasons, listMode};
  if (auto it = rows.find(key); it != rows.end()) return it->second;
  SeasonsStore(seasons);
  return rows[key] = SearchRows(listMode);
}

// Every runner of the last `seasons` seasons up to 2024 (one list at a time;
// the store grows to the largest asked for).
inline const std::vector<OS_UD>& RunnerRowsOf(int seasons) {
  static int held = 0;
  static std::vector<OS_UD> rows;
  if (seasons != held) {
    SeasonsStore(seasons);
    held = seasons;
    rows = SearchRows(5, [seasons](RaceSearch& s) {
      s.RangeKind = 2;
      s.ReadFrom = "20241231";
      s.ReadTo = std::to_string(2025 - seasons) + "0101";
    });
  }
  return rows;
}

}  // namespace zelq::bench
