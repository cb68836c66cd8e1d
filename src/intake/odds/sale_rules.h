#pragma once
// Which bet types a race sold. The race is given by its race key (or race
// id); years come from its characters 3-4, and for a year in which a bet
// type was first sold the date (from the racing calendar) decides, with the
// racecourses of the trial sales (payout_rates.txt). A race whose date is
// unknown in such a year counts as not sold.

#include <string_view>

#include "intake/odds/payout_rate_table.h"

namespace zelq {

// Bracket quinella: race year before 2005, or more than 8 runners.
bool IsWakurenSold(std::string_view raceKey, int runners);
// Quinella: on sale by date, at least 3 runners, and 2005 or later or more
// than 8 runners.
bool IsUmarenSold(std::string_view raceKey, int runners);
// Wide: on sale by date (trial meetings of 1999, every race from 2000), and
// 2005 or later or more than 8 runners.
bool IsWideSold(std::string_view raceKey, int runners);
// Exacta and trio, the bet types of 2002.
bool IsUmatanSold(std::string_view raceKey);
// Trifecta: from 2004 (the trial meetings of that year first), on the last
// four races of a day until the extension of 2008.
bool IsSanrentanSold(std::string_view raceKey);
// Both brackets 1-8 hold runners in a field of `runners`; an equal pair only
// when that bracket holds two or more.
bool IsWakuPairValid(int a, int b, int runners);
// Runners in bracket b (1-8) of a field: horses 1-8 each their own bracket,
// the horses beyond 8 filling the brackets from 8 downwards.
int WakuRunnerCount(int bracket, int runners);
// The bracket of a horse in a field (0 outside the field).
int HorseBracket(int horse, int runners);

// The same rules over ready facts.
bool IsWakurenSoldOf(const RaceFacts& race, int runners);
bool IsUmarenSoldOf(const PayoutRateTable& table, const RaceFacts& race, int runners);
bool IsWideSoldOf(const PayoutRateTable& table, const RaceFacts& race, int runners);
bool IsUmatanSoldOf(const PayoutRateTable& table, const RaceFacts& race);
bool IsSanrentanSoldOf(const PayoutRateTable& table, const RaceFacts& race);

}  // namespace zelq
