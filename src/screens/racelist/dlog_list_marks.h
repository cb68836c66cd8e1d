#pragma once
// RefreshMarks of the race list: after a mark store changed (refresh code
// kRefreshMarks with the changed race key and slot), the rows of that race
// (every row for an empty key) take the stored mark again. Slots 1-8 are
// horse-mark sets (only those in use), 51-53 race marks 1-3.

#include <string_view>
#include <vector>

#include "store/os_ud.h"

namespace zelq {

// True when a row was written. Previous-run entries (zenRows, when
// zenLoaded is not 0) holding a run are written only for a given key.
// The mark records hold 18 horses: a horse number above 18 reads no mark.
bool RefreshListMarks(std::vector<OS_UD>& rows, std::vector<OS_UD>* zenRows, int zenLoaded,
                      std::string_view raceKey, int slot);

}  // namespace zelq
