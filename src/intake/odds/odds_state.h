#pragma once
// The odds store's part of the intake state (IntakeState::Odds()): what the
// odds and vote routines keep between calls.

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
  bool found = false;
  std::unique_ptr<HyosuRecord> rec = std::make_unique<HyosuRecord>();
};

struct OddsState {
  PlaceVoteCache placeVotes;
};

}  // namespace zelq
