#pragma once
// Import lines for the batch bet list's tests: races of 2024-06-02 with 12
// runners, handed over as the race-day menu hands them.

#include <string>
#include <vector>

#include "bets/fo_read.h"

namespace zelq::test {

inline FoReadRace FoRace(const std::string& key) {
  FoReadRace race;
  race.RaceKey = key;
  race.Month = "06";
  race.Day = "02";
  race.RunnerCount = 12;
  return race;
}

inline constexpr const char* kRaceA = "05243111";  // 東京11R
inline constexpr const char* kRaceB = "05243112";  // 東京12R
inline constexpr const char* kRaceC = "08243101";  // 京都1R

inline FoReadRequest FoRequest(int mode, const std::vector<std::string>& lines) {
  FoReadRequest r;
  r.mode = mode;
  r.raceDate = "20240602";
  r.lines = lines;
  for (const std::string& l : lines) r.races.push_back(FoRace(l.substr(0, 8)));
  return r;
}

// An import line: key and mmdd, then area, type, horses, yen, mark, odds.
inline std::string FoLine(const std::string& key, const std::string& rest) { return key + "0602" + rest; }

}  // namespace zelq::test
