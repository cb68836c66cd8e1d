#pragma once
// The facts of a race that the rate and sale rules need, from what callers
// hold: a 16-character race id (date, racecourse, race number), a race key
// (racecourse, year and race number; the date from the racing calendar
// when it holds the meeting day) or a bare date "yyyymmdd".

#include <string_view>

#include "intake/odds/payout_rate_table.h"

namespace zelq {

// A text of 14 or more characters that begins with a valid date is taken
// as a race id, one of 8 digits as a date, anything else as a race key.
// REQUIRES: Intake() is set (the calendar and the current year).
RaceFacts RaceFactsOf(std::string_view keyIdOrDate, char grade = '\0', int raceKind = 0);

// True when the switch "JRAプレミアムを反映しない" ([ODDS_FILE] OddsFileFlag
// character 21) is off, so the raised-rate list applies.
bool PremiumTablesOn();

}  // namespace zelq
