#pragma once
// The aggregation kinds that group runs by the runner's own attributes in
// the race, all fixed scales (a group's number is its position): 8 "年齢"
// (age, also by quarter of the year), 13 "斤量" (weight carried, apprentice
// allowance, weight against body weight and against the weight for age),
// 14 "馬体重" and 145 "前走馬体重" (body weight and its change), 15 "枠番" and
// 86 "前走枠番", 16 "馬番" and 87 "前走馬番", and 44 "ブリンカー他" (blinker,
// sex, horse symbol, row mark, weather and the blinker against the previous
// run). The previous-run kinds read the previous-run entry of a row when it
// is read, loaded and passes the previous-run track filter.

#include <vector>

#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

// True for the kinds of this family.
bool IsRunnerSumKind(int kind);

// The group numbers row `index` of the list belongs to in `kind` (empty for
// none), ascending; the same answer the kind's build gives the row, before
// the aggregation filters.
std::vector<int> RunnerGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The weight band (groups 0-6 of "斤量") of a weight in tenths of a
// kilogram; -1 outside the bands.
int FutanBand(int w);

// The grouping routines. Each creates its groups and walks the range.
void SumUmaAge(const SumBuildInput& in, SumGroups& groups);                // 8
void SumFutan(const SumBuildInput& in, SumGroups& groups);                 // 13
void SumBataiju(bool prev, const SumBuildInput& in, SumGroups& groups);    // 14, 145
void SumWakuban(bool prev, const SumBuildInput& in, SumGroups& groups);    // 15, 86
void SumUmaban(const SumBuildInput& in, SumGroups& groups);                // 16
void SumPrevUmaban(const SumBuildInput& in, SumGroups& groups);            // 87
void SumBlinkerEtc(const SumBuildInput& in, SumGroups& groups);            // 44

// Builds any kind of the family; false for other kinds.
bool BuildRunnerSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
