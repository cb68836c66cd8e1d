#pragma once
// The aggregation kinds that group runs by the user's marks: the horse
// marks of the run (28, 72, 73, 101-105 "馬印1".."馬印8") and of the previous
// run (40, 74, 75, 106-110), the race marks of the run (61, 111, 112
// "レース印１".."レース印３") and of the previous run (79, 113, 114).

#include "screens/racelist/dlog_sum_horse_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

bool IsMarkSumKind(int kind);

// The groups row `index` joins in `kind`, as the build gives them, before
// the aggregation filters; empty for none and for other kinds.
SumRowGroups MarkGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The grouping routines of a mark set: horse marks 1-8 (any other set counts
// as set 1), race marks 1-3 (the previous-run routine builds nothing for
// another set).
void SumUmaMark(int set, const SumBuildInput& in, SumGroups& groups);
void SumPrevUmaMark(int set, const SumBuildInput& in, SumGroups& groups);
void SumRaceMark(int set, const SumBuildInput& in, SumGroups& groups);
void SumPrevRaceMark(int set, const SumBuildInput& in, SumGroups& groups);

bool BuildMarkSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
