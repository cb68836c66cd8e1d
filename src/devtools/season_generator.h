#pragma once
// A synthetic but well-formed racing season as JV-Data records, for tests,
// benchmarks and sample data. The same year and seed always give the same
// bytes.
//
// A full season has 36 meetings of eight days at the ten central racecourses
// (two or three racecourses each weekend), 12 races a day: about 3,500 races
// and 48,000 runners, with a payout record per race and vote counts for the
// main race (race 11) of each day. The masters cover every horse that ran
// (with its breeding horses and offspring record), every jockey, trainer,
// owner and breeder involved, and the schedule covers every racing day.
// Each Sunday from the first WIN5 day (2011-04-24) has its WIN5 record.
// The small season is the first two weekends at two racecourses.
//
// Data kinds: races and runners "7" (results), payouts "2", vote counts "5",
// WIN5 "7", masters and breeding horses "1" (a horse's master "4" from the
// age of 3), schedule "1". Make dates are the Monday after the race, and for the masters
// the Monday after the last racing day.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zelq::devtools {

struct SeasonOptions {
  uint64_t seed = 1;
  bool small = false;
  // Also the final odds records O1-O6 of every race with vote counts (data
  // kind "5", the odds its votes give), one RACE file per kind and day.
  bool odds = false;
  // The race number of every racing day whose vote counts (and odds
  // records) are written: the main race by default; 5 gives a 2-year-old
  // race from June on.
  int votesRace = 11;
  // The last weekend of the first block of meetings also races on its
  // Monday, a holiday (weekday code 3): a ninth day of each of its meetings.
  bool holidayMonday = false;
  // A span also sends the offspring records (SK) of its two crops that do
  // not race yet, the yearlings and two-year-olds without a run, so that a
  // list of young offspring finds them.
  bool youngCrops = false;
  // A span also sends the hill-training runs (HC, data spec "SLOP") of its
  // runners on the Wednesday before each race and of one in eight of its
  // horses every Wednesday of the year, and an international race abroad
  // (RA and SE of data kind "B") every fourth racing weekend.
  bool hillTraining = false;
  bool overseas = false;

  // Whole options compared, so that a cache of seasons keyed on them can
  // never hand out a season made with other options.
  auto operator<=>(const SeasonOptions&) const = default;
};

// One stored file as the data service hands it out: records of one kind.
struct JvDataFile {
  std::string dataSpec;  // "RACE", "DIFF", "BLOD" or "YSCH"
  std::string kind;      // record kind
  std::string name;      // kind and period, e.g. "RA20240106", "UM2024"
  std::string stamp;     // "yyyymmddhhmmss"; files are delivered in this order
  std::string records;   // whole records, each ending with CR LF
  size_t count = 0;
};

struct GeneratedSeason {
  int year = 0;
  std::vector<JvDataFile> files;  // in time-stamp order
  // Empty unless a record could not be laid out (a fault of the generator).
  std::string problem;

  // Number of records of a kind over all files.
  size_t Count(std::string_view kind) const;
};

// REQUIRES: 1990 <= year <= 2099.
GeneratedSeason GenerateSeason(int year, const SeasonOptions& options = {});

// Calls fn(record) for every record of a file, CR LF included.
template <typename Fn>
void ForEachRecord(const JvDataFile& file, Fn&& fn) {
  std::string_view rest = file.records;
  while (!rest.empty()) {
    const size_t end = rest.find("\r\n");
    const size_t len = end == std::string_view::npos ? rest.size() : end + 2;
    fn(rest.substr(0, len));
    rest.remove_prefix(len);
  }
}

}  // namespace zelq::devtools
