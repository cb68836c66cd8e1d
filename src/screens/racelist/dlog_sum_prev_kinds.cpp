// The frame of the previous-run kinds: which entry a kind reads, the
// grouping routines and the groups of a single row.
#include "screens/racelist/dlog_sum_prev_kinds.h"

#include <algorithm>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_prev_kinds_parts.h"

namespace zelq {

namespace prev_kinds {

// Null has two meanings here: the list holds no entry at i, or the track filter rejects the one it
// holds; BeyondList tells them apart. OSStatus is not looked at, so a kind that needs a loaded
// entry must test that itself. The pointer aims into prevRuns and holds only while that list is
// unchanged.
const OS_UD* FilteredEntry(const SumBuildInput& in, int i) {
  if (in.prevRuns == nullptr || i < 0 || i >= static_cast<int>(in.prevRuns->size())) return nullptr;
  const OS_UD& prev = (*in.prevRuns)[static_cast<size_t>(i)];
  return RowPassesPrevTdsFilter(in.filters, prev) ? &prev : nullptr;
}

// With 3 entries, i = 2 gives false and i = 3 gives true. i must not be negative: with a list
// read, -1 would come out as false.
bool BeyondList(const SumBuildInput& in, int i) {
  return in.prevRuns == nullptr || i >= static_cast<int>(in.prevRuns->size());
}

std::string Relabel(const SumBuildInput& in, const std::string& caption) {
  return RelabelPrevRunText(caption, in.prevRunMode, in.listMode);
}

std::vector<std::string> Captions(std::initializer_list<const char8_t*> texts) {
  std::vector<std::string> out;
  out.reserve(texts.size());
  for (const char8_t* t : texts) out.push_back(detail::SjisFromU8(t));
  return out;
}

}  // namespace prev_kinds

namespace {

// Whatever is not a run-scale kind is taken as a race-scale one, so the caller must turn named
// kinds away first. `areas` reaches the race scales alone; a call for a single row leaves it null.
void FixedHitsOf(int kind, const SumBuildInput& in, int i, SumHits& hits, MeetingAreaMemo* areas = nullptr) {
  if (prev_kinds::IsRunScaleKind(kind)) {
    prev_kinds::RunScaleHits(kind, in, i, hits);
  } else {
    prev_kinds::RaceScaleHits(kind, in, i, hits, areas);
  }
}

// The groups must stand before the walk, because a hit is a group number and not a key.
void BuildFixed(int kind, const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(prev_kinds::IsRunScaleKind(kind) ? prev_kinds::RunScaleCaptions(kind, in)
                                                  : prev_kinds::RaceScaleCaptions(kind),
                 groups);
  // Declared outside the lambda so that what it remembers lasts from row to row and ends with this
  // build.
  MeetingAreaMemo areas;
  WalkFixedKind(kind, in, groups, [&](int i, SumHits& hits) { FixedHitsOf(kind, in, i, hits, &areas); });
}

}  // namespace

bool IsPrevRunSumKind(int kind) {
  return prev_kinds::IsRunScaleKind(kind) || prev_kinds::IsRaceScaleKind(kind) ||
         prev_kinds::IsNamedKind(kind);
}

// Fixed kinds take their numbers straight from the row's hits. A named kind with any hit runs its
// whole build, so calling this for many rows repeats that walk each time.
std::vector<int> PrevRunGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  if (!IsPrevRunSumKind(kind) || in.rows == nullptr || index < 0 ||
      index >= static_cast<int>(in.rows->size())) {
    return {};
  }
  if (!prev_kinds::IsNamedKind(kind)) {
    SumHits hits;
    FixedHitsOf(kind, in, index, hits);
    std::vector<int> out = hits.Sorted();
    // unique drops only equal neighbours, which is enough because the hits are sorted: 2, 4, 4
    // leaves 2, 4.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
  }
  prev_kinds::NamedHits hits;
  prev_kinds::NamedRowHits(kind, in, index, nullptr, hits);
  // Leaving here spares the build for a row that belongs to no group.
  if (hits.fixed.empty() && hits.keys.empty()) return {};
  // A key's group number depends on the rows met before it.
  SumGroups groups;
  prev_kinds::BuildNamed(kind, in, groups);
  // Fixed numbers need no lookup, since the build creates those groups ahead of the keyed ones in
  // a list that starts empty.
  std::vector<int> out = hits.fixed;
  for (const prev_kinds::NamedKey& k : hits.keys) {
    // A key may have no group, for the build applies the aggregation filters and this row's hits
    // do not; such a key is left out.
    const int g = FindSumGroup(groups, k.key);
    if (g >= 0) out.push_back(g);
  }
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

// Turns fixed group numbers into their captions and adds the row's own keys after them, without a
// build. The texts stay in the order of the hits, neither sorted nor cleared of repeats, unlike
// the numbers from PrevRunGroupsOfRow.
std::vector<std::string> PrevRunRowKeys(int kind, const SumBuildInput& in, int index) {
  if (!prev_kinds::IsNamedKind(kind) || in.rows == nullptr || index < 0 ||
      index >= static_cast<int>(in.rows->size())) {
    return {};
  }
  prev_kinds::NamedHits hits;
  prev_kinds::NamedRowHits(kind, in, index, nullptr, hits);
  const std::vector<std::string> fixed = prev_kinds::NamedFixedCaptions(kind);
  std::vector<std::string> out;
  for (int g : hits.fixed) {
    if (g >= 0 && g < static_cast<int>(fixed.size())) out.push_back(fixed[static_cast<size_t>(g)]);
  }
  for (const prev_kinds::NamedKey& k : hits.keys) out.push_back(k.key);
  return out;
}

bool PrevRunGroupKeptAtMinimum(int kind, const TDLDosu& group) {
  // Group keys are code page 932 text, so the mark is converted before the comparison. Kind 53
  // also has fixed groups, yet gets false here.
  return (kind == 36 || kind == 37) && group.key.starts_with(SJ(u8"◆"));
}

void SumInterval(const SumBuildInput& in, SumGroups& groups) { BuildFixed(29, in, groups); }
void SumPrevChaku(bool kakutei, const SumBuildInput& in, SumGroups& groups) {
  BuildFixed(kakutei ? 140 : 30, in, groups);
}
void SumPrevNinki(const SumBuildInput& in, SumGroups& groups) { BuildFixed(31, in, groups); }
void SumPrevClass(const SumBuildInput& in, SumGroups& groups) { BuildFixed(32, in, groups); }
void SumPrevPlace(const SumBuildInput& in, SumGroups& groups) { BuildFixed(33, in, groups); }
void SumPrevDistance(const SumBuildInput& in, SumGroups& groups) { BuildFixed(34, in, groups); }
void SumPrevGoing(const SumBuildInput& in, SumGroups& groups) { BuildFixed(38, in, groups); }
void SumPrevFutan(const SumBuildInput& in, SumGroups& groups) { BuildFixed(39, in, groups); }
void SumPrevMargin(const SumBuildInput& in, SumGroups& groups) { BuildFixed(43, in, groups); }
// From here on the kinds are named ones: keyed groups appear as rows are met, so their numbers
// depend on the range and the filters, unlike those of the fixed scales above.
void SumPrevRaceName(const SumBuildInput& in, SumGroups& groups) {
  prev_kinds::BuildNamed(35, in, groups);
}
void SumPrevRace(const SumBuildInput& in, SumGroups& groups) {
  prev_kinds::BuildNamed(68, in, groups);
}
void SumPrevJockey(const SumBuildInput& in, SumGroups& groups) {
  prev_kinds::BuildNamed(36, in, groups);
}
void SumJockeyChange(const SumBuildInput& in, SumGroups& groups) {
  prev_kinds::BuildNamed(52, in, groups);
}
void SumJockeyChangeFlags(const SumBuildInput& in, SumGroups& groups) {
  prev_kinds::BuildNamed(53, in, groups);
}
void SumPrevCourse(const SumBuildInput& in, SumGroups& groups) {
  prev_kinds::BuildNamed(37, in, groups);
}

// False leaves `groups` untouched. A kind added to IsPrevRunSumKind needs a case here too, or it
// would be claimed by the family and never built.
bool BuildPrevRunSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindInterval:
      SumInterval(in, groups);
      return true;
    case kSumKindPrevNyusen:
      SumPrevChaku(false, in, groups);
      return true;
    case kSumKindPrevKakutei:
      SumPrevChaku(true, in, groups);
      return true;
    case kSumKindPrevNinki:
      SumPrevNinki(in, groups);
      return true;
    case kSumKindPrevClass:
      SumPrevClass(in, groups);
      return true;
    case kSumKindPrevPlace:
      SumPrevPlace(in, groups);
      return true;
    case kSumKindPrevDistance:
      SumPrevDistance(in, groups);
      return true;
    case kSumKindPrevGoing:
      SumPrevGoing(in, groups);
      return true;
    case kSumKindPrevKinryo:
      SumPrevFutan(in, groups);
      return true;
    case kSumKindPrevMargin:
      SumPrevMargin(in, groups);
      return true;
    case kSumKindPrevRaceName:
      SumPrevRaceName(in, groups);
      return true;
    case kSumKindPrevEachRace:
      SumPrevRace(in, groups);
      return true;
    case kSumKindPrevJockey:
      SumPrevJockey(in, groups);
      return true;
    case kSumKindJockeyChange1:
      SumJockeyChange(in, groups);
      return true;
    case kSumKindJockeyChange2:
      SumJockeyChangeFlags(in, groups);
      return true;
    case kSumKindPrevCourse:
      SumPrevCourse(in, groups);
      return true;
    default:
      return false;
  }
}

}  // namespace zelq
