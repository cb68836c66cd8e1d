#pragma once
// The race-data CSV lines of the race a results window shows, with the
// items of the user's item set 1 ([SEISEKI] "RaceFieldFlag").

#include <string>

namespace zelq {

class ResultsScreen;

// mode 0 the names line, mode 1 the values line; empty when no item is on.
// The values line loads the race's vote counts first when an item needs
// them.
std::string BuildRaceCsv(ResultsScreen& screen, int mode, char separator);

}  // namespace zelq
