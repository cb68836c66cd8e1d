#pragma once
// The header cells of the results grid's HTML image: the catalogue title of
// each item, with the averages of a jump race, the horse marks' own symbols
// and the timed-odds items spanning their two cells under the timing they
// were taken at.

#include <string>

#include "screens/results/race/results_s_sd.h"

namespace zelq {

// REQUIRES: the shared state (Shared()) is set.
std::string GridImageTitle(int item, const S_SD& sd);
// " COLSPAN=2 " for the timed-odds items, else empty.
std::string GridImageTitleAttributes(int item);

}  // namespace zelq
