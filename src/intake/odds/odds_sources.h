#pragma once
// The odds sources of the odds loader, by their numbers (odds_texts.h):
//   1  final odds computed from the stored vote counts (HY_DATA)
//   2  the real-time files of the race, one O1-O6 record each (RtOddsFilePath)
//   3  the time-series files: the last usable line of the JT and JU files
//   7  the extended MJH file of the day (mjh_odds.h) in MJHOddsDir
//   10 the odds CSV files "OD" + yymmdd + ".CSV" (odds_csv.h) in the CSV
//      folder (CsvOutputDir), else in HY_DATA
//   15 the pseudo PAT V50 files of the race (pat_v50_odds.h) in PatV50Dir
//   17-21 the series snapshot of odds timing condition 0-4
//      (foundation/odds_timing.h); a condition naming another source
//      (method 8) loads that source. Groups loaded so carry source code 22.
// The other numbers name outside tools whose files have no known layout:
// they load nothing.
//
// Switches: 1 needs character 7 of OddsFileFlag, 7 character 1, 15
// character 15, 10 character 24 of WindowFlag of [MAIN_WINDOW]; 2, 3 and
// 17-21 are always on. Besides them every source has a switch in memory
// (the intake state's odds part) that writers turn off while they write
// into the folder the source reads.

#include <cstdint>
#include <string>
#include <string_view>

#include "intake/odds/odds_record.h"

namespace zelq {

// The race the sources are asked for.
struct OddsRaceRef {
  std::string raceKey;   // 8 characters
  std::string mmdd;
  std::string raceId;    // 16 characters
  int runners = 0;
  std::string postTime;  // "hhmm" of the stored race record, blanks when unknown
};
OddsRaceRef MakeOddsRaceRef(std::string_view raceKey, std::string_view mmdd, int runners);

// The settings switch of a source (true for the sources without one).
bool OddsSourceSwitchedOn(int source);
// The in-memory switch; sources 0-22.
void SetOddsSourceEnabled(int source, bool on);
bool OddsSourceEnabled(int source);

// Loads the odds groups of `want` (bits of odds_record.h) that the record
// does not hold yet from one source; gives the groups it filled. `depth`
// guards the sources that name another one.
uint8_t LoadOddsSource(int source, const OddsRaceRef& race, TOddsData& odds, uint8_t want,
                       int depth = 0);

// The body weights of the race's WH record (BataijuTempPath): weight, change
// (999 unknown) and state per horse, and the body-weight bit; false when
// the file is missing or holds another race.
bool LoadBodyWeights(const OddsRaceRef& race, TOddsData& odds);

}  // namespace zelq
