#pragma once
// Hand-made runs for the tables of cases of the fixed-scale kinds, and the
// captions of the groups one run is counted in.

#include <set>
#include <string>

#include "screens/racelist/dlog_sum_ranges.h"
#include "store/os_ud.h"

namespace zelq::test {

// A central flat run made by hand: 東京 2024-08-03 R1, turf 1600 m, horse 1
// of 16 registered and started, finished first; a colt born 2020 (five in
// the older counting), 56.0 kg carried on 480 kg, no weight change, bracket
// 1, fine weather, no race kind (so no weight for age).
OS_UD HandRun();

// The captions of the groups holding the run when `kind` is built over a
// list of that run alone, `prev` its loaded previous-run entry when given;
// the kind's group count is checked against `groupCount`.
std::set<std::string> KindCaptionsOf(int kind, const OS_UD& row, size_t groupCount, const OS_UD* prev = nullptr,
                                     const SumRanges& ranges = {});

}  // namespace zelq::test
