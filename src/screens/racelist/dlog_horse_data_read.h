#pragma once
// "馬データ読込" (F11) of the race list: one horse-data entry (TUList) per
// horse of the rows read into the window's horse group, and each row's
// place in its horse's career (run number, runs, the previous and next race
// ids, the interval code and the runs since the last rest). Headless: the
// wait window's stop comes through a poll.

#include <functional>
#include <string_view>

#include "screens/racelist/dlog_race_search.h"
#include "store/os_ud.h"

namespace zelq {

// The horse's entry from its stored horse record, added to the group (kept
// unsorted; the caller sorts). Nothing is added in list mode 3, whose group
// the group opener made, nor for a horse that is not stored.
void AddUmaGroupEntry(RaceSearch& s, std::string_view horseKey, int sexCode);

// The row's career fields from its horse's race history.
void FillRunCareer(OS_UD& row);

// The reading over all rows. `stop` (horse number from 1, horse count) is
// asked after each horse and ends the reading when it answers true; what was
// read stays. Returns true when horse data is now loaded (GroupLoaded).
bool ReadUmaData(RaceSearch& s, const std::function<bool(int, int)>& stop);

// The same for one new row (sire lists and searches with horse conditions):
// its horse read when it has a valid key and is not in the group yet.
void EnsureRowHorseData(RaceSearch& s, OS_UD& row);

}  // namespace zelq
