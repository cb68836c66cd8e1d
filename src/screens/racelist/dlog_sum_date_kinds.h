#pragma once
// The aggregation kinds over time and races: 18 "年・年月別履歴" (years and
// months of the range, fixed), 85 "年・開催", 92 "週別履歴" (the Sunday of
// the racing week), 93 "日別履歴", 144 "個別レース", 46 "レース名" and 47
// "世代" (one group per key, in the order of the first rows), and the
// running totals 98 "年・年月別累積", 99 "週別累積" and 100 "日別累積", in
// which a period's group holds every row up to and including that period
// (its key text not above the group's).

#include <optional>
#include <string>

#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_membership.h"
#include "store/os_ud.h"

namespace zelq {

// True for the kinds of this family.
bool IsDateSumKind(int kind);

// The key text of a row in the kinds keyed by one row alone (46, 47, 85,
// 92, 93, 144; for 99 and 100 the key of the row's own week or day);
// nullopt for the other kinds.
std::optional<std::string> DateRowKey(int kind, const SumBuildInput& in, const OS_UD& row);
// The keys of a row's year ("2024年") and month in kind 18 ("2024年２月",
// "2023年12月") and in kind 98 ("2024年 2月").
std::string YearGroupKey(const OS_UD& row);
std::string MonthGroupKey(const OS_UD& row);
std::string MonthRunningKey(const OS_UD& row);

// The drill-down's membership: kind 18 compares the row's year with a key
// of 6 bytes and its month with one of 10 bytes; 98 the same by its own
// keys, a row belonging when its key is not above the group's; 99 and 100
// hold the rows whose period key is not above the group's; the others
// compare the row's key with the group's.
bool DateRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group);

// The grouping routines.
void SumYearMonth(const SumBuildInput& in, SumGroups& groups);         // 18
void SumYearMonthRunning(const SumBuildInput& in, SumGroups& groups);  // 98
// 46, 47, 85, 92, 93, 144: one group per key; 144 keeps the index of the
// group's first row as its number and the race id as its second key.
void SumByDateKey(int kind, const SumBuildInput& in, SumGroups& groups);
// 99 (weeks) and 100 (days): the periods in the order of their first rows,
// each holding the rows of its period and of every earlier one.
void SumPeriodRunning(int kind, const SumBuildInput& in, SumGroups& groups);

// Builds any kind of the family; false for other kinds.
bool BuildDateSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
