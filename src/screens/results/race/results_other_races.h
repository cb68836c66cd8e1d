#pragma once
// The other races the results window switches to in place: the races of the
// shown race's meeting day that have full results (the other-race menu),
// and the meeting days of the other racecourses of the same day (the
// racecourse buttons).

#include <string>
#include <vector>

#include "screens/results/race/results_s_sd.h"

namespace zelq {

struct OtherRaceItem {
  int raceNo = 0;
  std::string text;   // "11R　芝　1600m　" + the short race name
  bool current = false;
};

// The races of the meeting day with full results (data kind 6 or 7), in
// race order; the title "【　5東2　】" is set when the first record of the
// day qualifies.
std::vector<OtherRaceItem> OtherRaceItems(const S_SD& sd, std::string* title);

// The 6-character meeting-day keys held on the race's day, racecourses 1 to
// 10 in ascending order, three at most; empty with one meeting or none.
std::vector<std::string> SameDayPlaceKeys(const S_SD& sd);

}  // namespace zelq
