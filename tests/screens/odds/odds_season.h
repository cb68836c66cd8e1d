#pragma once
// A small generated season of 2024 with its vote counts and final odds
// records, registered in the running state as a registration run stores
// it. The main race of each racing day has votes and therefore odds.

#include <string>

namespace zelq::test {

// Registers the season; returns its first racing day ("yymmdd").
std::string RegisterOddsSeason();
// The generated odds record of a kind ("O1".."O6") of a race id; empty when
// the race has none.
std::string GeneratedOddsRecord(const std::string& raceId, const std::string& kind);

}  // namespace zelq::test
