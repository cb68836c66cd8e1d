#pragma once
// The odds loaders: a race's odds from the best source there is. A load
// clears the record (keeping the caller's odds-kind mask), stores the race
// id, the race attributes, the eight return rates and the return-rate
// class, then fills each odds group once, from the first source that has
// it, in the order 1 (votes), 2 (real-time files), 3 (time series),
// 15, 7, 10 (the outside files), then the body weights, the result part
// from the stored race (odds_result.h) and the ranks of popularity. Fields
// of more than 18 runners load no odds.

#include <cstdint>
#include <string_view>

#include "intake/odds/odds_record.h"

namespace zelq {

// The three attributes of a race that decide its return rates.
struct RaceAttributes {
  uint8_t raceKind = 0;   // race-kind (age-limit) code
  char grade = ' ';       // grade code
  uint8_t classCode = 0;  // class (condition) code
};

// True when this call loaded any odds group or the body weights.
bool LoadRaceOdds(std::string_view raceKey, std::string_view mmdd, TOddsData& odds,
                  const RaceAttributes& race, int runners);

// Source 0: as LoadRaceOdds; 1-21 that source alone (the settings switch
// is not asked, the in-memory switch is). 0 when odds were loaded, 1 when
// nothing was.
int LoadRaceOddsFromSource(int source, std::string_view raceKey, std::string_view mmdd,
                           const RaceAttributes& race, int runners, TOddsData& odds);

// As LoadRaceOdds, ignoring the mask; a field of more than 18 runners gets
// its result (no odds).
bool LoadRaceOddsAllTypes(std::string_view raceKey, std::string_view mmdd, TOddsData& odds,
                          const RaceAttributes& race, int runners);

// As LoadRaceOddsAllTypes, then a runner the sources left without win odds
// gets the final odds and popularity of its stored runner record (and its
// body weight when the race has none). True when something was loaded and
// every runner that runs has win odds.
bool LoadRaceOddsCompleting(std::string_view raceKey, std::string_view mmdd, TOddsData& odds,
                            const RaceAttributes& race, int runners);

}  // namespace zelq
