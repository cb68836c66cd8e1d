#pragma once
// The aggregation kinds that group runs by the betting market: popularity
// (9, 124-127 at a time-series point, 129 place popularity by votes,
// 130-133 at a point), the change of popularity between two points (138,
// 139), win odds (19, 120-123), place lower odds (128, 134-137) and the win
// and place payouts (83, 82). All are fixed scales: their groups stand in
// the order below, and a group's number is its position.
//
// Values at a time-series point n come from the odds cache read with the
// timing of condition n ([ODDS_FILE] JikeiCond<n>); place values by votes
// from the race's stored place votes. A value a service cannot give reads
// 0: the popularity kinds add the row to no group, the odds kinds to
// "データ無し", the trend kinds skip it.

#include <vector>

#include "screens/racelist/dlog_sum_kinds.h"
#include "store/os_ud.h"

namespace zelq {

// True for the kinds of this family.
bool IsMarketSumKind(int kind);

// Value sources of the popularity routine: 0 the final win popularity, 1-4
// the win popularity at point n, 50 the place popularity by votes, 51-54
// the place popularity at point n - 50.
inline constexpr int kNinkiByVotes = 50;

// The row's popularity from a source; 0 when not available.
int SumNinkiValue(int source, const OS_UD& row);
// Win odds x 10 at point n (0: the row's own odds, rounded half to even).
int SumTanOddsValue(int point, const OS_UD& row);
// Place lower odds x 10 at point n (0: estimated from the place votes).
int SumFukuOddsValue(int point, const OS_UD& row);

// The two points of trend item 0-15 ("指定時系列１→確定" ..): the first point
// 1-4 and the second, 0 for the final values. False for no item.
bool NinkiTrendPoints(int item, int& first, int& second);

// The group numbers a row belongs to in `kind` (empty for none), in
// ascending order; the same answer the kind's build gives the row.
std::vector<int> MarketGroupsOfRow(int kind, const SumBuildInput& in, const OS_UD& row);

// The grouping routines. Each creates its groups, walks the range adding
// each row that passes the filters, and drives the progress bar.
void SumNinki(int source, const SumBuildInput& in, SumGroups& groups);     // 9, 124-127, 129, 130-133
void SumNinkiTrend(int place, const SumBuildInput& in, SumGroups& groups); // 138 (0), 139 (1)
void SumTanOdds(int point, const SumBuildInput& in, SumGroups& groups);    // 19 (0), 120-123
void SumFukuOdds(int point, const SumBuildInput& in, SumGroups& groups);   // 128 (0), 134-137
void SumTanPay(const SumBuildInput& in, SumGroups& groups);                // 83
void SumFukuPay(const SumBuildInput& in, SumGroups& groups);               // 82

// Builds any kind of the family; false for other kinds.
bool BuildMarketSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
