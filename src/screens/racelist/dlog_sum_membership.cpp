// The membership of a row in an aggregation group: the pre-tests, then the
// kind's rule from the family table.
#include "screens/racelist/dlog_sum_membership.h"

#include <utility>

#include "foundation/blank_text.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/text_case.h"
#include "foundation/text_regex.h"
#include "screens/racelist/dlog_sum_group.h"
#include "screens/racelist/dlog_sum_member_kinds.h"

namespace zelq {

namespace {

// The grouping of 23-27 and 155 skips the repeats that a horse-group list
// in several-owners mode adds; their drill-down takes them too.
bool MemberTakesRepeats(int kind) { return (kind >= 23 && kind <= 27) || kind == 155; }

// The code of a jockey or trainer key ("%5.5d"); -1 for a key no row has.
int PersonCode(std::string_view key) {
  const int code = StrToIntZ(key);
  return StrFormat("%5.5d", code) == key ? code : -1;
}

}  // namespace

bool SumMembershipBuilt(int kind) { return SumMemberRuleOf(kind) != nullptr; }

bool KindRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  if (in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) return false;
  const SumMemberRule rule = SumMemberRuleOf(kind);
  if (rule == nullptr) return false;
  SumBuildInput m = in;
  m.membership = true;
  return rule(kind, m, index, group);
}

bool SumTextKeyMatches(std::string_view key, std::string_view text) {
  if (TrimBlanks(key).empty()) return false;
  if (key.size() >= 4 && UpperCaseSjis(key.substr(0, 4)) == ";@SD") {
    // ";@SD" + items: the second item, or the only one, is the pattern.
    const std::string_view rest = key.substr(4);
    const size_t comma = rest.find(',');
    std::string_view pattern = rest;
    if (comma != std::string_view::npos) {
      pattern = rest.substr(comma + 1);
      if (const size_t next = pattern.find(','); next != std::string_view::npos) pattern = pattern.substr(0, next);
    }
    pattern = TrimBlanks(pattern);
    if (pattern.empty()) return false;
    const MatchResult r = RegexHelper(text, pattern, 0);
    return r.error.empty() && r.matched;
  }
  return text.find(key) != std::string_view::npos;
}

SumMembership::SumMembership(const SumBuildInput& in, int kind, int action, int finish, SumGroupRef group)
    : in_(in), kind_(kind), action_(action), finish_(finish), group_(std::move(group)) {
  in_.membership = true;
  in_.ctx.kind = kind;
  in_.ctx.repeatsPass = MemberTakesRepeats(kind);
  if (kind == 1 || kind == 2) personCode_ = PersonCode(group_.key);
}

bool SumMembership::RowInSumGroup(std::vector<OS_UD>& rows, int index) const {
  if (index < 0 || index >= static_cast<int>(rows.size())) return false;
  OS_UD& row = rows[static_cast<size_t>(index)];
  if (action_ == kDrillNarrowMarks) {
    if ((row.OSRowFlag & kRowFlagMarked) == 0) return false;
    row.OSRowFlag &= static_cast<uint8_t>(~kRowFlagMarked);
  }
  if (finish_ >= 1 && finish_ <= 3) {
    const int p = SumPosition(row, in_.ctx.tally);
    if (p < 1 || p > finish_) return false;
  }
  // The most drilled kinds compare the code without a key text per row,
  // before the filters: both tests only read the row, and most rows fail
  // the code.
  if (kind_ == 1 && row.OSKisi.KCCode != personCode_) return false;
  if (kind_ == 2 && row.OSChok.KCCode != personCode_) return false;
  if (!RowPassesSumFilter(in_.filters, in_.ctx, row)) return false;
  if (kind_ == 0) return (row.OSRowFlag & kRowFlagMarked) != 0;
  if (kind_ == 1 || kind_ == 2) return true;
  if (kind_ < 0 || kind_ >= kSumKindCount) return false;
  const SumMemberRule rule = SumMemberRuleOf(kind_);
  if (rule == nullptr || in_.rows != &rows) return false;
  return rule(kind_, in_, index, group_);
}

}  // namespace zelq
