// The table of membership rules by family of kinds.
#include "screens/racelist/sum_member_kinds.h"

#include "screens/racelist/sum_date_kinds.h"
#include "screens/racelist/sum_market.h"
#include "screens/racelist/sum_pace_kinds.h"
#include "screens/racelist/sum_race_kinds.h"
#include "screens/racelist/sum_runner_kinds.h"

namespace zelq {

namespace {

bool IsPersonSumKind(int kind) { return kind == 1 || kind == 2; }

// Kinds 1 and 2: the row's jockey or trainer code as its key.
bool PersonRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  const auto key = SumRowKey(kind, (*in.rows)[static_cast<size_t>(index)]);
  return key && *key == group.key;
}

std::vector<int> MarketGroupsOfIndex(int kind, const SumBuildInput& in, int index) {
  return MarketGroupsOfRow(kind, in, (*in.rows)[static_cast<size_t>(index)]);
}

struct Family {
  bool (*has)(int kind);
  SumMemberRule rule;
};

// One line per family whose grouping is built.
constexpr Family kFamilies[] = {
    {IsPersonSumKind, PersonRowInGroup},
    {IsRaceAttrSumKind, ByGroupNumber<RaceAttrGroupsOfRow>},
    {IsRunnerSumKind, ByGroupNumber<RunnerGroupsOfRow>},
    {IsPaceSumKind, ByGroupNumber<PaceGroupsOfRow>},
    {IsMarketSumKind, ByGroupNumber<MarketGroupsOfIndex>},
    {IsDateSumKind, DateRowInGroup},
};

}  // namespace

SumMemberRule SumMemberRuleOf(int kind) {
  for (const Family& f : kFamilies) {
    if (f.has(kind)) return f.rule;
  }
  return nullptr;
}

}  // namespace zelq
