#pragma once
// The aggregation kinds that group runs by how the race was run, all fixed
// scales of central races (a group's number is its position): 10
// "脚質・上り・PCI" (running style, last-3-furlong rank, PCI class) and its
// previous-run twin 41; 80 "PCI 3" and 84 "RPCI" with their twins 96 and 97;
// 88 "上3F地点差" (the gap at the 3-furlong point); and the corner positions
// 48 "初角位置", 142 "２角位置", 66 "３角位置", 49 "４角位置" with their twins
// 50, 143, 67, 51. The PCI classes take the lower bound and step of the
// main window's PCI range at each build.

#include <vector>

#include "foundation/pci_range.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

// True for the kinds of this family.
bool IsPaceSumKind(int kind);
// True for the kinds whose groups are PCI classes of the main window's PCI
// range (10, 41, 80, 84, 96, 97): a new range changes their groups.
bool ClassesByPciRange(int kind);

// ValueRangeClass: the class 0-6 of a value in tenths against the
// thresholds Tj = low + j x step: a = the value rounded up to a whole number
// ((v + 9) div 10); a <= T0 class 0, T(k-1) < a <= T(k) class k (k 1-5),
// above T5 class 6; -1 when a is 0 or below.
int ValueRangeClass(const PciRange& range, int v);

// The corner number of a corner kind (48, 50 -> 0, the first corner met;
// 142, 143 -> 2; 66, 67 -> 3; 49, 51 -> 4); -1 for other kinds.
int CornerOfSumKind(int kind);
enum SumCornerNo : int {
  kCornerNone = -1,
  kCornerFirstMet = 0,
  kCornerNo2 = 2,
  kCornerNo3 = 3,
  kCornerNo4 = 4
};

// The group numbers row `index` belongs to in `kind` (empty for none),
// ascending; the same answer the kind's build gives the row, before the
// aggregation filters.
std::vector<int> PaceGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The grouping routines. Each creates its groups and walks the range.
void SumRunStyle(const SumBuildInput& in, SumGroups& groups);              // 10
void SumPrevRunStyle(const SumBuildInput& in, SumGroups& groups);          // 41
void SumPci3(bool prev, const SumBuildInput& in, SumGroups& groups);       // 80, 96
void SumRpci(bool prev, const SumBuildInput& in, SumGroups& groups);       // 84, 97
void SumAgari3FGap(const SumBuildInput& in, SumGroups& groups);            // 88
void SumCorner(int corner, const SumBuildInput& in, SumGroups& groups);    // 48, 142, 66, 49
void SumPrevCorner(int corner, const SumBuildInput& in, SumGroups& groups); // 50, 143, 67, 51

// Builds any kind of the family; false for other kinds.
bool BuildPaceSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
