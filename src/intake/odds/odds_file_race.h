#pragma once
// What the odds files of other programs (mjh_odds.h, pat_v50_odds.h) carry
// about a race beside its odds: the facts of the race-day list and of its
// runner lines.

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

struct OddsFileRunner {
  char frame = ' ';          // bracket number character
  std::string name;          // horse name, 18 bytes of the runner line
  int futan = 0;             // carried weight in tenths of a kilogram
  bool blinker = false;
  std::string jockey;        // short name, 8 bytes
  int apprentice = 0;        // apprentice code 0-3
};

struct OddsFileRace {
  std::string raceKey;       // 8 characters
  std::string mm, dd;        // month and day of the race
  CourseFlags courseFlags = 0;
  int distance = 0;
  int runners = 0;           // runner count of the day list
  std::string postTime;      // "hh:mm"
  std::uint8_t raceKind = 0; // race kind code of the race record
  ClassCode classCode = 0;
  std::string raceName;      // race record positions 33-92 (60 bytes)
  std::vector<OddsFileRunner> entries;  // runner h at h - 1
};

}  // namespace zelq
