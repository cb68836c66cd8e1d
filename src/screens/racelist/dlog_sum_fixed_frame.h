#pragma once
// The frame shared by the fixed-scale kinds of the runner and of how the
// race was run: a kind names the group numbers of a row (its hits), and the
// frame walks the aggregation range, adding each row that passes the
// filters to every group it hits. The drill-down can ask the same hits of a
// single row.

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "store/os_ud.h"

namespace zelq {

// The group numbers of one row in a kind; a kind hits at most 31 groups.
struct SumHits {
  std::array<int, 32> at{};
  int n = 0;
  void Add(int g) {
    if (n < static_cast<int>(at.size())) at[static_cast<size_t>(n++)] = g;
  }
  std::vector<int> Sorted() const {
    std::vector<int> v(at.begin(), at.begin() + n);
    std::sort(v.begin(), v.end());
    return v;
  }
};

// Appends one group per caption, in order (group numbers are positions).
void AddFixedGroups(const std::vector<std::string>& captions, SumGroups& groups);

// A central race: racecourse code 01-10.
bool SumCentralRace(const OS_UD& row);
// A jump race (jump bit of the course flags).
inline bool SumJumpRace(const OS_UD& row) { return (row.OSCourseFlags & kCourseJump) != 0; }

// The previous-run entry of row i when it meets the previous-run condition:
// the list is read and holds entry i, the entry is loaded and passes the
// previous-run track filter; else null.
const OS_UD* SumPrevEntry(const SumBuildInput& in, int i);

// Walks the range: for each row i that passes the filters, `hitsOf(i, hits)`
// names its groups and the row is added to each.
template <class HitsOf>
void WalkFixedKind(int kind, const SumBuildInput& in, SumGroups& groups, HitsOf hitsOf) {
  if (in.rows == nullptr) return;
  const std::vector<OS_UD>& rows = *in.rows;
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    SumHits hits;
    hitsOf(i, hits);
    for (int h = 0; h < hits.n; ++h) {
      const int g = hits.at[static_cast<size_t>(h)];
      if (g >= 0 && g < static_cast<int>(groups.size())) AddRowToSum(groups[static_cast<size_t>(g)], row, ctx.tally);
    }
  }
}

}  // namespace zelq
