#pragma once
// The odds store's part of the intake state (IntakeState::Odds()): what the
// odds and vote routines keep between calls.

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/file_system.h"
#include "intake/votes/hyosu_record.h"

namespace zelq {

// The place votes of the last race asked (votes/place_by_votes.h): kept
// while the race, its runner count and its group-1 file (size and time)
// stay the same.
struct PlaceVoteCache {
  std::string raceId;
  int runners = 0;
  std::string path;
  FileStat stat;
  bool statKnown = false;  // false: read while the files were steady, without a look
  bool found = false;
  bool rateKnown = false;  // the record's return-rate class is set
  std::unique_ptr<HyosuRecord> rec = std::make_unique<HyosuRecord>();
  int steady = 0;  // SteadyPlaceVotes scopes open
};

// The win and place odds of one race kept for list screens (odds_cache.h).
struct OddsCacheSlot {
  std::string raceKey;  // 8 characters, empty = free
  std::array<int16_t, 29> tan{}, fukuLow{}, fukuHigh{};  // tenths, by horse number 0-28
  std::array<uint8_t, 29> tanNinki{}, fukuNinki{};
};

struct OddsState {
  PlaceVoteCache placeVotes;
  // Odds sources switched off in memory (odds_sources.h), by number 0-22.
  std::array<bool, 23> sourceOff{};
  // Slots 1-4 of the odds cache ([0] unused), the slot filled last and the
  // time of that fill in minutes.
  std::array<OddsCacheSlot, 5> cache;
  int cacheLastSlot = 0;
  int cacheLastMinutes = 0;
};

}  // namespace zelq
