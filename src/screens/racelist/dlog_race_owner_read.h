#pragma once
// "レース当時の馬主の読込み" of the race list: each row's race-time owner
// text (owner code in its first six characters, the name after it) from the
// runner record of its run. Headless: the wait window's stop comes through
// a poll.

#include <functional>
#include <string>

#include "screens/racelist/dlog_race_search.h"
#include "store/os_ud.h"

namespace zelq {

// The text stored for a run whose runner record names no owner: the mark
// of "looked for, nothing found".
inline constexpr const char* kNoRaceOwner = "000000";

// True when the row's owner text was read before (a non-zero code, or the
// not-found mark); such rows are not read again.
bool RaceOwnerRead(const OS_UD& row);

// The owner code and name of the run's runner record, normalised to at most
// 76 bytes; kNoRaceOwner when the record is missing or names nobody.
std::string RaceTimeOwnerText(const OS_UD& row);

// The reading over all rows not read yet. `stop` (row number from 1, row
// count) is asked after each row and ends the reading when it answers true;
// what was read stays. The rows then count as read (OwnersLoaded).
void ReadRaceOwners(RaceSearch& s, const std::function<bool(int, int)>& stop);

}  // namespace zelq
