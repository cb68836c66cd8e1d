// The table of membership rules by family of kinds.
#include "screens/racelist/dlog_sum_member_kinds.h"

#include <string>
#include <string_view>

#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"

#include "screens/racelist/dlog_sum_check_kinds.h"
#include "screens/racelist/dlog_sum_course_kinds.h"
#include "screens/racelist/dlog_sum_date_kinds.h"
#include "screens/racelist/dlog_sum_horse_kinds.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_loaded_kinds.h"
#include "screens/racelist/dlog_sum_mark_kinds.h"
#include "screens/racelist/dlog_sum_market.h"
#include "screens/racelist/dlog_sum_pace_kinds.h"
#include "screens/racelist/dlog_sum_person_kinds.h"
#include "screens/racelist/dlog_sum_prev_kinds.h"
#include "screens/racelist/dlog_sum_race_kinds.h"
#include "screens/racelist/dlog_sum_runner_kinds.h"
#include "screens/racelist/dlog_sum_word_kinds.h"

namespace zelq {

namespace {

bool IsPersonCodeKind(int kind) { return kind == 1 || kind == 2; }

// Kinds 1 and 2: the row's jockey or trainer code as its key.
bool PersonRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  const auto key = SumRowKey(kind, (*in.rows)[static_cast<size_t>(index)]);
  return key && *key == group.key;
}

std::vector<int> MarketGroupsOfIndex(int kind, const SumBuildInput& in, int index) {
  return MarketGroupsOfRow(kind, in, (*in.rows)[static_cast<size_t>(index)]);
}

// Kinds 3, 45, 81: the row's key texts; 58, 59: the fixed classes.
bool PersonKindRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  if (kind == 58 || kind == 59) return ByGroupNumber<PersonGroupsOfRow>(kind, in, index, group);
  const auto keys = PersonRowKey(kind, in, index);
  return keys && keys->key == group.key && keys->key2 == group.key2;
}

// Kinds 12, 60: the course key; 117, 119: the course groups as now defined.
bool CourseKindRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  if (kind == 117 || kind == 119) return ByGroupNumber<CourseGroupsOfRow>(kind, in, index, group);
  const auto key = CourseRowKey(kind, in, index);
  return key && *key == group.key;
}

// The named previous-run kinds compare keys (their groups are re-sorted);
// the fixed ones their group numbers.
bool PrevRunKindRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  if (!IsOpenSumKind(kind)) return ByGroupNumber<PrevRunGroupsOfRow>(kind, in, index, group);
  for (const std::string& key : PrevRunRowKeys(kind, in, index)) {
    if (key == group.key) return true;
  }
  return false;
}

// The check types of a sire, dam sire, check horse, owner or breeder (999
// for none): two types may share a caption, so their number decides.
bool ComparesCheckType(int kind) {
  switch (kind) {
    case kSumKindCheckSire: case kSumKindCheckDamSire: case kSumKindCheckHorse:
    case kSumKindCheckOwner: case kSumKindCheckRaceOwner: case kSumKindCheckBreeder: return true;
    default: return false;
  }
}

// The horse, check-list and mark kinds name both numbers and keys: a fixed
// scale keeps its positions, an open one is re-sorted and compares keys.
template <SumRowGroups (*groupsOf)(int, const SumBuildInput&, int)>
bool ByRowGroups(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  const SumRowGroups g = groupsOf(kind, in, index);
  if (ComparesCheckType(kind)) {
    for (const int32_t n : g.keyNums) {
      if (n == group.keyNum) return true;
    }
    return false;
  }
  if (!IsOpenSumKind(kind)) {
    for (const int n : g.numbers) {
      if (n == group.index) return true;
    }
    return false;
  }
  for (const std::string& key : g.keys) {
    if (key == group.key) return true;
  }
  return false;
}

// The loaded-data and word kinds: a fixed scale (63, 65, 94, 95, the word
// list) keeps its positions; the others are sorted and compare keys.
template <SumRowGroups (*groupsOf)(int, const SumBuildInput&, int)>
bool ByScaleOrKey(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  const SumRowGroups g = groupsOf(kind, in, index);
  const bool fixed = kind == 63 || kind == 65 || kind == 94 || kind == 95 || IsWordSumKind(kind);
  if (fixed) {
    for (const int n : g.numbers) {
      if (n == group.index) return true;
    }
    return false;
  }
  for (const std::string& key : g.keys) {
    if (key == group.key) return true;
  }
  return false;
}

// Kinds 62 and 64: the group's trimmed key text read as a number against
// the row's value; "(無し)" against the row's own "(無し)".
bool IndexValueRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  const SumRowGroups g = LoadedGroupsOfRow(kind, in, index);
  const std::string_view key = TrimView(group.key);
  const bool none = key == SJ(u8"(無し)");
  for (size_t k = 0; k < g.keys.size(); ++k) {
    const bool rowNone = TrimView(g.keys[k]) == SJ(u8"(無し)");
    if (none ? rowNone : (!rowNone && StrToIntZ(key) == g.keyNums[k])) return true;
  }
  return false;
}

bool LoadedRowInGroup(int kind, const SumBuildInput& in, int index, const SumGroupRef& group) {
  if (kind == 62 || kind == 64) return IndexValueRowInGroup(kind, in, index, group);
  return ByScaleOrKey<LoadedGroupsOfRow>(kind, in, index, group);
}

struct Family {
  bool (*has)(int kind);
  SumMemberRule rule;
};

// One line per family whose grouping is built.
constexpr Family kFamilies[] = {
    {IsPersonCodeKind, PersonRowInGroup},
    {IsPersonSumKind, PersonKindRowInGroup},
    {IsCourseSumKind, CourseKindRowInGroup},
    {IsPrevRunSumKind, PrevRunKindRowInGroup},
    {IsHorseSumKind, ByRowGroups<HorseGroupsOfRow>},
    {IsCheckSumKind, ByRowGroups<CheckGroupsOfRow>},
    {IsMarkSumKind, ByRowGroups<MarkGroupsOfRow>},
    {IsRaceAttrSumKind, ByGroupNumber<RaceAttrGroupsOfRow>},
    {IsRunnerSumKind, ByGroupNumber<RunnerGroupsOfRow>},
    {IsPaceSumKind, ByGroupNumber<PaceGroupsOfRow>},
    {IsMarketSumKind, ByGroupNumber<MarketGroupsOfIndex>},
    {IsDateSumKind, DateRowInGroup},
    {IsLoadedSumKind, LoadedRowInGroup},
    {IsWordSumKind, ByScaleOrKey<WordGroupsOfRow>},
};

}  // namespace

SumMemberRule SumMemberRuleOf(int kind) {
  for (const Family& f : kFamilies) {
    if (f.has(kind)) return f.rule;
  }
  return nullptr;
}

}  // namespace zelq
