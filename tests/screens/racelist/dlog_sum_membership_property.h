#pragma once
// The property behind the drill-down: for every started row of a range and
// every group the whole build makes, RowInSumGroup answers as the build
// over that row alone, except where `mayAdd(row index, group)` lets the
// drill-down take a row that the grouping left out.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_membership.h"
#include "store/os_ud.h"

namespace zelq::test {

// Returns the number of rows tested. `in` covers the whole list `rows`.
template <class MayAdd>
int ExpectMembersAsGrouped(int kind, const SumBuildInput& in, std::vector<OS_UD>& rows, MayAdd mayAdd) {
  SumGroups all;
  BuildSumKindGroups(kind, in, all);
  const int n = static_cast<int>(rows.size());
  int tested = 0;
  for (int i = 0; i < n; ++i) {
    // The runs that did not start add nothing to a group.
    if (RunDidNotStart(rows[static_cast<size_t>(i)])) continue;
    // The groups the grouping put row i in: those it counts over i alone.
    SumBuildInput one = in;
    one.first = one.last = i;
    SumGroups own;
    BuildSumKindGroups(kind, one, own);
    std::set<std::string> ownKeys;
    std::set<int> ownIndexes;
    for (size_t g = 0; g < own.size(); ++g) {
      if (own[g].Runs() > 0) {
        ownKeys.insert(own[g].key + '\t' + own[g].key2);
        ownIndexes.insert(static_cast<int>(g));
      }
    }
    const bool open = own.size() != all.size() || IsOpenSumKind(kind) || kind == 18;
    for (size_t g = 0; g < all.size(); ++g) {
      const TDLDosu& group = all[g];
      const bool grouped = open ? ownKeys.count(group.key + '\t' + group.key2) > 0
                                : ownIndexes.count(static_cast<int>(g)) > 0;
      const SumGroupRef ref{static_cast<int>(g), group.key, group.key2, group.keyNum};
      const bool member = SumMembership(in, kind, 0, 0, ref).RowInSumGroup(rows, i);
      if (member == grouped) continue;
      EXPECT_TRUE(member && mayAdd(i, ref)) << "kind " << kind << " row " << i << " group " << g << " member " << member;
    }
    ++tested;
  }
  return tested;
}

}  // namespace zelq::test
