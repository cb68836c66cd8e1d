#pragma once
// A run of a horse's race history: the 18-character runner id of the
// history (race id and horse number: year 4, month 2, day 2, racecourse 2,
// meeting 2, day of the meeting 2, race 2, horse 2) becomes a run with its
// key fields set and OSStatus 0, ready for the race-row loaders.

#include <string_view>

#include "store/os_ud.h"

namespace zelq {

// The run of a runner id; every other field zero. An id shorter than 18
// characters gives the fields it holds.
OS_UD MakeRunOfRunnerId(std::string_view runnerId);

}  // namespace zelq
