#pragma once
// The frame of the on-demand kinds keyed by a row's texts: the frame walks
// the aggregation range and adds each row that passes the filters to the
// group of its key (and second key), made the first time the key is met,
// so the groups stand in the order of their first rows.

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "screens/racelist/dlog_sum_key_index.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "store/os_ud.h"

namespace zelq {

// The keys of a new group: key text, second key text, key number.
struct SumKeyedRow {
  std::string key, key2;
  int32_t keyNum = 0;
};

// Walks the range: `keyOf(i, k)` puts row i's keys into `k` (reused from
// row to row, so a key met before costs no allocation) and returns false
// for none; the row goes to the group with both texts equal, the same
// answer as FindSumGroupByKeys without a walk of the groups per row.
template <class KeyOf>
void WalkKeyedKind(int kind, const SumBuildInput& in, SumGroups& groups, KeyOf keyOf) {
  if (in.rows == nullptr) return;
  const std::vector<OS_UD>& rows = *in.rows;
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  SumKeyIndex<std::string> index;
  SumKeyedRow k;
  std::string joined;
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    k.key.clear();
    k.key2.clear();
    k.keyNum = 0;
    if (!keyOf(i, k)) continue;
    // A NUL never stands in a key text: the two texts join without doubt.
    joined.assign(k.key).append(1, '\0').append(k.key2);
    size_t g = 0;
    if (const uint32_t* at = index.Find(joined)) {
      g = *at;
    } else {
      g = groups.size();
      index.Insert(joined, static_cast<uint32_t>(g));
      TDLDosu& made = groups.emplace_back();
      made.key = k.key;
      made.key2 = k.key2;
      made.keyNum = k.keyNum;
    }
    AddRowToSum(groups[g], row, ctx.tally);
  }
}

}  // namespace zelq
