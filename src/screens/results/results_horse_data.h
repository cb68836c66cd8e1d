#pragma once
// What the results grid knows about each runner beyond the race's own
// records, loaded on demand once per runner and kind (a loaded bit of
// SU_SD::ExtraFlags is set before the work, so a failed lookup is not
// repeated): the horse master data through the store's decoding of the
// horse record, and the runs before this race.

#include <cstdint>

#include "screens/results/s_sd.h"

namespace zelq {

inline constexpr uint16_t kExtraMaster = 1 << 0;
inline constexpr uint16_t kExtraPrevSummary = 1 << 1;

// Names, breeder, birthplace, birthday, coat colour and status from the
// horse record; the owner from it (and the owner file) only when the race
// record named none.
void LoadHorseMasterData(SU_SD& r);
// The previous and second-previous run, the career before this race, the
// weeks since the previous run and its race's marks.
void LoadPrevRaceSummary(const S_SD& sd, SU_SD& r);

// Loads what `item` of the grid needs for a runner.
void LoadItemData(const S_SD& sd, SU_SD& r, int item);

// Weeks between two "yymmdd" dates: (days + 2) div 7, -1 when below 1.
int WeeksBetween(std::string_view earlier6, std::string_view later6);

}  // namespace zelq
