#pragma once
// The aggregation kinds that group runs by an attribute of the race itself,
// all fixed scales: 4 "月" (month, quarter, season), 5 "クラス", 6 "場所"
// (racecourse and its areas), 7 "距離" (distance and corners), 11 "馬場状態",
// 17 "競走番号", 20 "頭数" (field size, full gate), 21 "日次・曜日・他" and
// 42 "前走頭数" (the previous run's field against this one). Each creates
// its groups before it reads a row; a group's number is its position, and a
// row often counts in several groups of one kind (a month and its quarter).
// Kinds 5, 6 and 21 take central races only, 7 flat races with a track
// code, 42 rows whose previous run is loaded and passes its track filter
// (`SumBuildInput::prevRuns`).

#include <vector>

#include "screens/racelist/dlog_sum_kinds.h"
#include "store/os_ud.h"

namespace zelq {

// True for the kinds of this family.
bool IsRaceAttrSumKind(int kind);

// The group numbers row `index` of `in.rows` belongs to in `kind`, in the
// order the kind adds them; the same answer the kind's build gives the row
// (without the aggregation filters).
std::vector<int> RaceAttrGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The grouping routines: each creates its groups and walks the range,
// adding each row that passes the filters to its groups.
void SumMonth(const SumBuildInput& in, SumGroups& groups);          // 4
void SumClass(const SumBuildInput& in, SumGroups& groups);          // 5
void SumPlace(const SumBuildInput& in, SumGroups& groups);          // 6
void SumDistance(const SumBuildInput& in, SumGroups& groups);       // 7
void SumGoing(const SumBuildInput& in, SumGroups& groups);          // 11
void SumRaceNumber(const SumBuildInput& in, SumGroups& groups);     // 17
void SumFieldSize(const SumBuildInput& in, SumGroups& groups);      // 20
void SumMeetingDay(const SumBuildInput& in, SumGroups& groups);     // 21
void SumPrevFieldSize(const SumBuildInput& in, SumGroups& groups);  // 42

// Builds any kind of the family; false for other kinds.
bool BuildRaceAttrSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
