#pragma once
// Which list rows belong to one aggregation group: the test behind every
// drill-down into a summary row. Each kind answers with its grouping's own
// rule (the families' ...GroupsOfRow and row keys), run with
// SumBuildInput::membership set, so that the few places where the
// drill-down parts from the grouping are flags beside the rule itself.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "screens/racelist/dlog_sum_kinds.h"
#include "store/os_ud.h"

namespace zelq {

// One group as the aggregation stored it.
struct SumGroupRef {
  int index = -1;  // position in the group list
  std::string key, key2;
  int32_t keyNum = 0;
};

// The drill-down's actions (the tens digit of its command code) that the
// test itself reads.
inline constexpr int kDrillNarrowMarks = 4;

// The test of one kind for one row. Returns false for a kind whose
// grouping is not built.
bool KindRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group);
// True when the membership of `kind` is answered (its grouping is built).
bool SumMembershipBuilt(int kind);

// Kinds 147-154: the row's text holds the key text; a key beginning with
// ";@SD" (any case) is a list of comma-separated items whose second item
// (the only one when there is one) is matched as a regular expression. A
// blank key, or a pattern that fails, answers false.
bool SumTextKeyMatches(std::string_view key, std::string_view text);

// The test for every row of one group: the kind, the drill-down's action
// and finishing range and the group are fixed once, the rows then asked in
// any order.
class SumMembership {
 public:
  // `in` as the kind's build reads it (rows, previous runs, range, filters).
  SumMembership(const SumBuildInput& in, int kind, int action, int finish, SumGroupRef group);

  // RowInSumGroup: row `index` of `rows` (the list `in.rows` points at)
  // belongs to the group. Action 4 clears the row's mark first and admits
  // only rows that were marked; a finishing range 1-3 needs the counted
  // position 1..range; the row must pass the aggregation filters; kind 0
  // is the mark itself.
  bool RowInSumGroup(std::vector<OS_UD>& rows, int index) const;

 private:
  SumBuildInput in_;
  int kind_, action_, finish_;
  SumGroupRef group_;
  int personCode_ = -1;  // kinds 1 and 2: the group's code, -1 for a key no row has
};

}  // namespace zelq
