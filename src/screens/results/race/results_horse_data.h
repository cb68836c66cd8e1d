#pragma once
// What the results grid knows about each runner beyond the race's own
// records, loaded on demand once per runner and kind (a loaded bit of
// SU_SD::ExtraFlags is set before the work, so a failed lookup is not
// repeated): the horse master data through the store's decoding of the
// horse record, and the horse's previous, next and latest runs through the
// store's race rows. Missing records leave the fields empty or 0; nothing
// is shown and nothing is written.

#include <cstdint>
#include <string>
#include <string_view>

#include "screens/results/race/results_s_sd.h"

namespace zelq {

inline constexpr uint16_t kExtraMaster = 1 << 0;
inline constexpr uint16_t kExtraPrevSummary = 1 << 1;
inline constexpr uint16_t kExtraPrevDetail = 1 << 2;
inline constexpr uint16_t kExtraNextSummary = 1 << 3;
inline constexpr uint16_t kExtraNextDetail = 1 << 4;
inline constexpr uint16_t kExtraLatestSummary = 1 << 5;
inline constexpr uint16_t kExtraLatestDetail = 1 << 6;

// Names, breeder, birthplace, birthday, coat colour and status from the
// horse record; the owner from it (and the owner file) only when the race
// record named none.
void LoadHorseMasterData(SU_SD& r);
// The previous and second-previous run, the career before this race, the
// weeks since the previous run and its race's marks; with `detail` also the
// previous run itself, its horse marks and the change flags.
void LoadPrevRaceData(const S_SD& sd, SU_SD& r, bool detail);
// The next run and its details, whatever `detail` says. Without a run after
// this race, and with "次走項目を出馬表からも検索する" on, the race cards of
// the coming days are searched for an entry of the horse.
void LoadNextRaceData(const S_SD& sd, SU_SD& r, bool detail);
// The newest run after this race, the runs since and their details,
// whatever `detail` says.
void LoadLatestRaceData(const S_SD& sd, SU_SD& r, bool detail);
// Forgets the next run of every runner, so the next paint looks again.
void ClearNextRaceData(S_SD& sd);

// Loads what `item` of the grid needs for a runner.
void LoadItemData(const S_SD& sd, SU_SD& r, int item);

// The placed-horse text of a run's race for the horse (the winner, or the
// second for the winner): the name, blanks removed; "-" when none.
std::string PlacedHorseText(std::string_view runnerId, std::string_view horseKey);

// Weeks between two "yymmdd" dates: (days + 2) div 7, -1 when below 1.
int WeeksBetween(std::string_view earlier6, std::string_view later6);

// The pedigree name that items 29-31, 53, 54 and 213-217 show from the
// master data: sire, dam, dam's sire and the second generation.
const std::string& PedigreeItemName(const SU_SD& r, int item);

// A record's text without the half-width and full-width blanks at its end.
std::string WithoutTrailingBlanks(std::string_view s);

// A next run known only from a race card (a 16-character race id).
inline bool IsCardEntry(const SuNextRun& next) { return next.NextId.size() == 16; }

}  // namespace zelq
