#pragma once
// The aggregation kinds that group runs by what the user loaded into the
// list: the external index value (62), its rank (63), the difference to the
// race's comparison value (64) and the range scale (65); the work texts
// (90, 91), the work texts read as ranks (94, 95) and the two work texts
// together (118, 141). Without the data they need they build nothing and
// leave a panel message.

#include "screens/racelist/dlog_sum_horse_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

bool IsLoadedSumKind(int kind);

// The groups row `index` joins in `kind`, before the aggregation filters:
// group numbers for the fixed scales (63, 65, 94, 95), keys for the others.
SumRowGroups LoadedGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The grouping routines.
void SumIndexValue(const SumBuildInput& in, SumGroups& groups);             // 62
void SumIndexRank(const SumBuildInput& in, SumGroups& groups);              // 63
void SumIndexDiff(const SumBuildInput& in, SumGroups& groups);              // 64
void SumIndexRange(const SumBuildInput& in, SumGroups& groups);             // 65
void SumWorkText(int list, const SumBuildInput& in, SumGroups& groups);     // 90, 91
void SumWorkRank(int list, const SumBuildInput& in, SumGroups& groups);     // 94, 95
void SumWorkPair(int order, const SumBuildInput& in, SumGroups& groups);    // 118, 141

bool BuildLoadedSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
