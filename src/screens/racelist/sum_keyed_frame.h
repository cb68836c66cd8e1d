#pragma once
// The frame of the on-demand kinds keyed by a row's texts: the frame walks
// the aggregation range and adds each row that passes the filters to the
// group of its key (and second key), made the first time the key is met,
// so the groups stand in the order of their first rows.

#include <algorithm>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "screens/racelist/sum_kinds.h"
#include "store/os_ud.h"

namespace zelq {

// The keys of a new group: key text, second key text, key number.
struct SumKeyedRow {
  std::string key, key2;
  int32_t keyNum = 0;
};

// Walks the range: `keyOf(i)` gives row i's keys (nullopt for none); the
// row goes to the group with both texts equal, the same answer as
// FindSumGroupByKeys without a walk of the groups per row.
template <class KeyOf>
void WalkKeyedKind(int kind, const SumBuildInput& in, SumGroups& groups, KeyOf keyOf) {
  if (in.rows == nullptr) return;
  const std::vector<OS_UD>& rows = *in.rows;
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  std::unordered_map<std::string, size_t> index;
  std::string joined;
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    std::optional<SumKeyedRow> k = keyOf(i);
    if (!k) continue;
    // A NUL never stands in a key text: the two texts join without doubt.
    joined.assign(k->key).append(1, '\0').append(k->key2);
    auto [at, added] = index.try_emplace(joined, groups.size());
    if (added) {
      TDLDosu& g = groups.emplace_back();
      g.key = std::move(k->key);
      g.key2 = std::move(k->key2);
      g.keyNum = k->keyNum;
    }
    AddRowToSum(groups[at->second], row, ctx.tally);
  }
}

}  // namespace zelq
