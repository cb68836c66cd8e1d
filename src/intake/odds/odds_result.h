#pragma once
// The result part of an odds record (bit kOddsResult) from the race's stored
// records: the race record (RA: data kind, going, lap times), the runner
// records (SE: confirmed and arrival orders, abnormality codes, times, last
// three furlongs, corner positions, final win odds, body weights) and the
// payout record (HR: every paid combination of the eight bet types).
//
// Arrival places: the runners with a confirmed order, by that order (equal
// orders are a dead heat, the later place carries the dead-heat flag), then
// the runners without one (scratched, excluded, stopped) by their
// abnormality code; places 1 to 27.

#include <string_view>

#include "intake/odds/odds_record.h"
#include "intake/odds/odds_sources.h"

namespace zelq {

// Fills the result part; true (and the result bit) when the race has a
// result: a confirmed order, or the race is void. Up to 27 runners.
bool LoadOddsResult(const OddsRaceRef& race, TOddsData& odds);

// Fills what the odds sources left out from the stored runner records: the
// final win odds and popularity of a runner without win odds, and the body
// weight of a runner without one. Gives the number of runners that still
// lack win odds while they run.
int CompleteOddsFromResult(const OddsRaceRef& race, TOddsData& odds);

}  // namespace zelq
