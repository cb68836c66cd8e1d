#pragma once
// Whether a run's additional prize is known: the flag character the row
// keeps beside the amount (the race's grade character) is set, or the
// amount is above 0. A graded race shows its added money even when it is 0.

#include "store/os_ud.h"

namespace zelq {

inline bool RunHasAddedPrize(const OS_UD& r) { return (r.OSGrade != ' ' && r.OSGrade != '\0') || r.OSFuka > 0; }

}  // namespace zelq
