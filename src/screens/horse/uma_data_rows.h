#pragma once
// The past-run grid's cells until the item layout of the tabs is built: a
// fixed set of columns (date, racecourse, race name, course, finish) over the
// current horse's runs, each run completed from the store on first use.

#include <array>
#include <string>

#include "store/os_ud.h"

namespace zelq {

inline constexpr int kUmaBasicColumns = 5;
std::array<std::string, kUmaBasicColumns> UmaBasicTitles();
// The run's cells; a run whose race is not stored shows its key only.
std::array<std::string, kUmaBasicColumns> UmaBasicCells(const OS_UD& run);

}  // namespace zelq
