#pragma once
// The aggregation kinds that group each run by the horse's previous run: the
// entry of the same index in the previous-run list (with next runs read, the
// next run; in interval lists, the starting race). Fixed scales: 29 "間隔"
// (interval and runs after a layoff), 30 "前走着順(入線)" and 140
// "前走着順(確定)", 31 "前走人気", 32 "前走クラス", 33 "前走場所", 34
// "前走距離", 38 "前走馬場状態", 39 "前走斤量" and 43 "前走着差". Named groups
// (one per key, in the order of the first rows met): 35 "前走レース名", 68
// "前走個別レース", 36 "前走騎手" (six "◆" groups first), 52 "騎手乗替１", 53
// "騎手乗替2" (169 check-flag pairs first) and 37 "前走コース" ("◆同コース"
// first).
//
// Which entries a kind takes:
// - loaded and passing the previous-run track filter: 33, 34, 36-39, 43, 52, 53;
// - passing the filter, loaded or not (an entry not loaded has no position,
//   popularity or class): 30, 140, 31, 32;
// - 29: rows beyond the list, and rows whose entry passes the filter;
// - 35, 68: an entry that passes the filter, and one not loaded, which goes
//   to "(不明・他)".

#include <string>
#include <vector>

#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

// True for the kinds of this family.
bool IsPrevRunSumKind(int kind);

// The group numbers row `index` of the list belongs to in `kind` (empty for
// none), ascending; the same answer the kind's build gives the row, before
// the aggregation filters. For the named kinds the numbers are those of the
// build over `in` before the minimum race count (the build runs for it; the
// keys alone come cheaper from PrevRunRowKeys).
std::vector<int> PrevRunGroupsOfRow(int kind, const SumBuildInput& in, int index);
// The key texts of the groups row `index` belongs to in a named kind (35,
// 68, 36, 52, 53, 37), "◆" groups included; empty for the fixed kinds.
std::vector<std::string> PrevRunRowKeys(int kind, const SumBuildInput& in, int index);

// The minimum race count keeps this group of the kind ("◆" groups of 36
// and 37).
bool PrevRunGroupKeptAtMinimum(int kind, const TDLDosu& group);

// The grouping routines. Each creates its groups and walks the range.
void SumInterval(const SumBuildInput& in, SumGroups& groups);                 // 29
void SumPrevChaku(bool kakutei, const SumBuildInput& in, SumGroups& groups);  // 30, 140
void SumPrevNinki(const SumBuildInput& in, SumGroups& groups);                // 31
void SumPrevClass(const SumBuildInput& in, SumGroups& groups);                // 32
void SumPrevPlace(const SumBuildInput& in, SumGroups& groups);                // 33
void SumPrevDistance(const SumBuildInput& in, SumGroups& groups);             // 34
void SumPrevGoing(const SumBuildInput& in, SumGroups& groups);                // 38
void SumPrevFutan(const SumBuildInput& in, SumGroups& groups);                // 39
void SumPrevMargin(const SumBuildInput& in, SumGroups& groups);               // 43
void SumPrevRaceName(const SumBuildInput& in, SumGroups& groups);             // 35
void SumPrevRace(const SumBuildInput& in, SumGroups& groups);                 // 68
void SumPrevJockey(const SumBuildInput& in, SumGroups& groups);               // 36
void SumJockeyChange(const SumBuildInput& in, SumGroups& groups);             // 52
void SumJockeyChangeFlags(const SumBuildInput& in, SumGroups& groups);        // 53
void SumPrevCourse(const SumBuildInput& in, SumGroups& groups);               // 37

// Builds any kind of the family; false for other kinds.
bool BuildPrevRunSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
