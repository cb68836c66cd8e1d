#pragma once
// The race list's period search around the search range dialog: what the
// window hands the dialog, the check of the dates it hands back, and what
// the window takes for each range kind. Kind 5 (meetings) and kinds 6 and 9
// (a race-id list file) need the window's choosers in between.

#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_range_dialogs.h"

namespace zelq {

// The title of the race-id list file chooser.
std::string RaceIdListFileTitle();

// A place or month filter makes gaps of three months normal: kind 0 becomes
// 1; then the window's range is handed in.
void PrepareRangeDialog(RaceSearch& s, DlogS1Model& d);

// "日付の指定が不正です．" for a start date, or a kind 2 end date, that is not
// a real date; empty when the search may read.
std::string CheckRangeDates(const DlogS1Model& d);

// The accepted dialog's kind, start and the value of its kind taken into
// the window (the lists of kinds 5, 6 and 9 are the caller's).
void TakeRange(RaceSearch& s, const DlogS1Model& d);

// The lines of a race-id list file, one entry per line (blank lines
// skipped); false, with the message, when it cannot be read.
bool LoadRaceIdListFile(std::string_view file, std::vector<std::string>* list, std::string* message);

}  // namespace zelq
