#pragma once
// The header of the simulation's reports: the search period, the race
// conditions in use and the bet conditions of the run, one line each, as
// the summary and tab reports begin. Texts are code page 932.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/simulation/simx_conditions.h"

namespace zelq {

struct SimxReportPeriod {
  std::string from, to;  // "yymmdd": the dates of the last and the first row shown
};

// The header's lines, its empty last line included. `markSets` are the
// horse-mark sets of A..E; `allRaces` is the distribution tab's "全レース",
// whose header ends after the bet kind.
std::vector<std::string> SimxReportHeader(const SimxReportPeriod& period, const TSrSimxRace& race,
                                          const TSrSimxBet& bet, const std::array<int, 5>& markSets,
                                          bool allRaces = false);

}  // namespace zelq
