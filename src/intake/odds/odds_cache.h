#pragma once
// The odds cache of list screens: four slots, each holding the win and
// place odds and popularity of every horse of one race at the odds timing
// in force when it was filled (foundation/odds_timing.h), so that the
// runners of one race cost one read of its series file or one odds load.
// A slot is refilled when asked for another race key, or after
// ClearOddsCache.

#include <array>
#include <string_view>

namespace zelq {

struct CachedOdds {
  int value = 0;  // odds in tenths
  int ninki = 0;  // popularity
};

// The cached odds of a horse (1-28) of a race on slot 1-4: item 0 win odds
// with the win popularity, 1 the lowest and 2 the highest place odds with
// the place popularity. Slot 0 shows its arguments (date, race key, time
// joined by "/") and gives 0; other slots, horse numbers and invalid race
// keys give 0. `timeText` ("hhmm") is kept as the time of the fill.
CachedOdds GetTanFukuOdds(std::string_view raceKey, std::string_view mmdd, int slot, int horse,
                          int item, int runners, std::string_view timeText);

// The cached odds of a horse at time-series condition n (1-4), on slot n,
// for a race starting at `startTime` ("hhmm" or "hh:mm"): condition n and
// the race's start are put in force for the lookup and the user's timing
// choice put back afterwards, as every column of a condition reads it.
CachedOdds GetTanFukuOddsAtCondition(std::string_view raceKey, std::string_view mmdd, int n, int horse,
                                     int item, int runners, std::string_view startTime);

// GetTanFukuOddsAtCondition for every horse of a race at once, by horse
// number (0 and numbers above 28 give 0): one look-up for all its runners.
using RaceCachedOdds = std::array<CachedOdds, 29>;
RaceCachedOdds GetRaceOddsAtCondition(std::string_view raceKey, std::string_view mmdd, int n, int item,
                                      int runners, std::string_view startTime);

// Empties every slot.
void ClearOddsCache();

}  // namespace zelq
