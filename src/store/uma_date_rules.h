#pragma once
// A horse as it was on an earlier date: its class earnings, prize money and
// placing counts (O_UD tallies, which the horse record holds as of its make
// date OUMakeDate) with the runs after the date taken out, so an old race
// card shows each runner as it was then.
//
// Units: a run's prize money and the class earnings a run adds are in 10,000
// yen; the horse's OUHonsho, OUShutoku and OUShutokuJ hold ten times that.
// A counted run (one that the horse record's tallies include) has no
// abnormality code 1 to 3, a racecourse code 1 to 10 and a date not after
// OUMakeDate. The placing slot of a run is its confirmed order 1 to 4, any
// other order slot 4. Dates are compared as day numbers (DateNumYymmdd).
//
// The class rules read the east/west affiliation of the horse's trainer
// (OUChok.KCArea), which decides whether a win at a local racecourse counts.

#include <cstdint>
#include <string_view>

#include "store/horse_row_source.h"
#include "store/o_ud.h"
#include "store/os_ud.h"

namespace zelq {

// The class earnings that the run adds (ClassEarningsOf of its values);
// `currentEarnings` is the horse's class earnings before the run, 10,000 yen.
int RunClassEarnings(const OS_UD& run, std::uint8_t trainerEastWest, int currentEarnings);

// Subtracts the runs from the day before `date6` ("yymmdd") on from the
// horse's tallies and removes them from its run list, walking from the
// newest; a halving of the earnings by age that the older runs did not yet
// see is undone. Runs not loaded are loaded first through `rows`. Nothing
// happens when `skip` is set or `date6` is no date. Returns 1.
int TrimUmaRunsAfterDate(O_UD& horse, std::string_view date6, bool skip, HorseRowSource& rows);

// Recounts the horse's tallies from its oldest run up to the day before
// `date6` and removes the later runs; runs after the deregistration date
// are left out of the counts. Returns 1; nothing happens when `skip` is set
// or `date6` is no date.
int RebuildUmaRunsToDate(O_UD& horse, std::string_view date6, bool skip, HorseRowSource& rows);

}  // namespace zelq
