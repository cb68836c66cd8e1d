#pragma once
// Counts taken straight from the stored records of races, for the meeting
// analysis window's tests to compare its cells with (kept apart from the Qt
// headers).

#include <map>
#include <string>
#include <vector>

#include "foundation/place_tallies.h"

namespace zelq::test {

struct DrnkStoredCounts {
  std::map<int, Dosu> jockeys;  // by jockey code, by final position
  Dosu all{};                   // every runner
  int races = 0;
  std::array<int, 6> winBands{};  // races by the win payout's band
};
DrnkStoredCounts CountStoredRaces(const std::vector<std::string>& raceKeys);

}  // namespace zelq::test
