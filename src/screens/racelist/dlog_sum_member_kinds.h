#pragma once
// The membership rule of each family of aggregation kinds, as one table
// (dlog_sum_member_kinds.cpp): a family whose grouping is built adds one line
// there, naming its kinds and its rule. A fixed-scale family gives the
// group numbers of a row (ByGroupNumber); an open family tests the row
// against the group's keys itself.

#include <vector>

#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_membership.h"

namespace zelq {

using SumMemberRule = bool (*)(int kind, const SumBuildInput& in, int index, const SumGroupRef& group);
using SumGroupNumbersOfRow = std::vector<int> (*)(int kind, const SumBuildInput& in, int index);

// A fixed-scale family's rule: the group's index is one of the row's group
// numbers.
template <SumGroupNumbersOfRow groupsOf>
bool ByGroupNumber(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  for (const int g : groupsOf(kind, in, index)) {
    if (g == group.index) return true;
  }
  return false;
}

// The rule of a kind; nullptr while its grouping is not built.
SumMemberRule SumMemberRuleOf(int kind);

}  // namespace zelq
