#pragma once
// External indexes on the results window: results index 1..4 of a runner
// ([SEISEKI] "IndexNo", "IndexNo2".."IndexNo4" name the definitions; 0 or
// below the data service's mining index), shown while the sixth character
// of [SEISEKI] "WindowFlag" is on; and the access check that reports
// whether the file of an index can be found and read for the shown race.
// Lookups borrow slot 2 of the external-index reader, as the race card does.

#include <cstdint>
#include <string>

#include "screens/results/race/results_s_sd.h"
#include "userdata/external_index_access.h"

namespace zelq {

inline constexpr int kResultExtIndexes = 4;
inline constexpr int kResultExtSlot = 2;

// What the window keeps of a results index: its title and the two format
// flags (the value type and, for the grid's ranks, the ranking kind).
struct ResultExtIndexInfo {
  std::string title;
  int valueType = 0;
  int rankType = 0;
};

// The results index (1..4) of a grid item: 23/183 1, 106/184 2, 127/185 3,
// 128/186 4, any other 1.
int ResultsIndexOfItem(int item);

// The value of results index k (1..4) for horse number h, or -999999 when
// there is none (the setting is off, the definition cannot be loaded, h is
// no runner); -999998 when the index file's race line is short of the
// runner. *found is the runner's rank (the mining rank for the mining
// index); a value counts as read when *found is above 0 and the value is
// -999996 or more. *info gets the index's title and format flags.
int32_t GetRunnerExtIndex(const S_SD& sd, int h, int k, int* found, ResultExtIndexInfo* info);

// The access check of results index k (1..4) for the race
// ("mmCheckExtIdxFileClick"): the shared report with the results window's
// switch, runners and hints; its title is ExtIndexAccessTitle().
std::string ResultsExtIndexAccessReport(const S_SD& sd, int k,
                                        const SystemNameSource& system = HostSystemName());

}  // namespace zelq
