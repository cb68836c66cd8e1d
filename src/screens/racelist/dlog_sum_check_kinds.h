#pragma once
// The aggregation kinds that group runs by the user's check lists: the
// check type of the sire and the broodmare sire (54, 55), both together
// (56 "チェックニックス"), the check horses (57), the types' colours (70, 71,
// 76), the owner now and at the time of the race (115, 116) and the breeder
// (146). All but 57 and 116 read the horse data.

#include "screens/racelist/dlog_sum_horse_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

bool IsCheckSumKind(int kind);

// The groups row `index` joins in `kind`, as the build gives them, before
// the aggregation filters; empty for none and for other kinds.
SumRowGroups CheckGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The grouping routines; `bms` takes the broodmare sire for the sire.
void SumCheckKetto(bool bms, const SumBuildInput& in, SumGroups& groups);       // 54, 55
void SumCheckNicks(const SumBuildInput& in, SumGroups& groups);                 // 56
void SumCheckHorse(const SumBuildInput& in, SumGroups& groups);                 // 57
void SumCheckKettoColor(bool bms, const SumBuildInput& in, SumGroups& groups);  // 70, 71
void SumCheckColorNicks(const SumBuildInput& in, SumGroups& groups);            // 76
void SumCheckOwner(const SumBuildInput& in, SumGroups& groups);                 // 115
void SumCheckRaceOwner(const SumBuildInput& in, SumGroups& groups);             // 116
void SumCheckBreeder(const SumBuildInput& in, SumGroups& groups);               // 146

bool BuildCheckSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
