#pragma once
// The races of the listed horses that fit a pattern, over their stored race
// histories (18-character race ids with the horse number, newest first, as
// GetUmaRaceKeys gives them): the last n races, the first n, races after a
// rest, back-to-back runs, the central debut after a local one, the race
// after an overseas run, the races of an age and season, and the races
// since a check horse's check date. A race is central when its course code
// (characters 9 and 10) is 1 to 10.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_list.h"

namespace zelq {

// The patterns of "近～走一覧" and its neighbours: the menu tag div 2.
enum class SumaRacePattern {
  kLastRaces = 0,        // the newest n ids, central ones taken
  kDebutRaces = 1,       // the oldest n ids, central ones taken
  kAfterRest = 2,        // (d - e + 2) div 7 above 9 days after the run before
  kBackToBack = 3,       // fewer than 12 days after the run before
  kSameCourseBackToBack = 4,
  kLocalDebutFirstCentral = 5,
  kAfterOverseas = 6,
};

// The ids of one history that the pattern takes, appended to `out` as they
// stand (18 characters), in the order of the history. `n` counts ids for the
// first two patterns.
void CollectPatternRaces(std::string_view ids, SumaRacePattern pattern, int n, std::vector<std::string>& out);

// True when a central race id was run at the age and season of the tag of
// "特定時期のレース一覧" (age x 10 + season: 0 any, 1 spring, 2 summer, 3
// autumn) by a horse born in `birthYear`. Tag 69 ("６歳以降") takes age 6
// and older in any season.
bool IsAgeSeasonRace(std::string_view raceId, int birthYear, int tag);

// The check horse's races from `date6` on (ids oldest first, as
// GetUmaRaceKeysAfter gives them): the first n; with `days` above 0 only
// those within `days` days from the date. Race keys with the horse number.
std::vector<std::string> CheckDateRaces(std::string_view idsAfter, std::string_view date6, int n, int days);

// ---- scans over the list ----

// Called after each horse with the number of horses done; true stops the
// scan.
using SumaScanPoll = std::function<bool(int done)>;

// The pattern's races of every horse in list order (only the marked ones
// with `markedOnly`). A stop empties the result and sets *stopped.
std::vector<std::string> ScanPatternRaces(SumaList& list, SumaRacePattern pattern, int n, bool markedOnly,
                                          const SumaScanPoll& poll, bool* stopped);
// The race keys of "特定時期のレース一覧" over the horses in display order
// whose keys are 8 characters beginning with a digit; `progress` is told of
// each horse (its answer is not heeded).
std::vector<std::string> ScanAgeSeasonRaces(const SumaList& list, int tag, const SumaScanPoll& progress = {});
// "チェック馬のチェック日以降…" over the check horses in display order: each
// one's CheckDateRaces from its check date (the day after with `nextDay`;
// a date that is not valid then is passed over), as CR LF terminated race
// keys.
std::string ScanCheckHorseRaces(const SumaList& list, bool nextDay, int n, int days);

}  // namespace zelq
