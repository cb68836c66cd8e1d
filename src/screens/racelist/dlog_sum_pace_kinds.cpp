// Running style, pace and corner kinds of the aggregation.
#include "screens/racelist/dlog_sum_pace_kinds.h"

#include <cmath>
#include <iterator>
#include <string>

#include "foundation/pace_index.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

namespace {

// What a build reads once: the PCI thresholds and the developer mode.
struct PaceSettings {
  PciRange pci;
  bool developer = false;
};

// Read once per build, so the captions and every row's class come from the same thresholds.
PaceSettings CurrentPaceSettings() { return {MainPciRange(), Shared().DeveloperMode}; }

// Upper bound of class j in whole points, for j 0-5. With low 40 and step 3 the bounds run 40, 43,
// 46, 49, 52, 55.
int PaceThreshold(const PciRange& r, int j) { return r.low + j * r.step; }

// Captions of seven classes: the first after `first`, the others after
// `next`, each followed by "%2d" of its threshold and `mark`; the last by
// `lastTail` alone.
void ClassCaptions(const PciRange& r, const std::string& first, const std::string& next, const char* mark,
                   const std::string& lastTail, std::vector<std::string>& out) {
  // Six bounded classes and the open one after the loop make seven captions, the same seven that
  // ValueRangeClass numbers 0-6; the two must change together.
  for (int j = 0; j <= 5; ++j) {
    out.push_back((j == 0 ? first : next) + StrFormat("%2d", PaceThreshold(r, j)) + mark);
  }
  out.push_back(next + lastTail);
}

// ---- 10 脚質・上り・PCI, 41 前走脚質・上り・PCI (fixed 30; 31 in developer mode) ----

std::vector<std::string> StyleCaptions(const PaceSettings& s, bool prev, const SumRange& rank) {
  // A caption's position is its group number, which StyleHits writes as a literal: 0-4 flat
  // styles, 5-9 last-3F ranks, 10 the user's rank range, 11-17 starred PCI classes, 18-24 plain
  // PCI classes, 25-29 jump styles, 30 unknown style. Inserting a caption shifts every number
  // after it.
  std::vector<std::string> out;
  for (const char8_t* t : {u8"平地・逃げ", u8"平地・先行", u8"平地・中団", u8"平地・後方", u8"平地・ﾏｸﾘ", u8"3F  １位",
                           u8"3F  ２位", u8"3F  ３位", u8"3F ～５位", u8"3F ６位～"}) {
    out.push_back(detail::SjisFromU8(t));
  }
  out.push_back(StrFormat(SJ(u8"指%2d～%2d位").c_str(), rank.low, rank.high));
  const std::string& head = SJ(u8"PCI ～ ");
  const std::string& more = SJ(u8"    ～ ");
  ClassCaptions(s.pci, head, more, "*", "  *", out);
  ClassCaptions(s.pci, head, more, "", "", out);
  for (const char8_t* t : {u8"障害・逃げ", u8"障害・先行", u8"障害・中団", u8"障害・後方", u8"障害・ﾏｸﾘ"}) {
    out.push_back(detail::SjisFromU8(t));
  }
  // The extra group stands last, so groups 0-29 keep their numbers in either mode.
  if (!prev && s.developer) out.push_back(SJ(u8"平障・不明"));
  return out;
}

// Maps a last-3F rank to its caption: ranks 1, 2, 3 give 5, 6, 7; ranks 4 and 5 share 8; 6-30
// share 9. A rank of 0 or above 30 gives -1 and counts nowhere.
int RankGroup(int rank) {
  if (rank >= 1 && rank <= 3) return 4 + rank;
  if (rank >= 4 && rank <= 5) return 8;
  if (rank >= 6 && rank <= 30) return 9;
  return -1;
}

// The groups of a run (the row's own or its previous run).
void StyleHits(const PaceSettings& s, const SumRange& rankRange, const OS_UD& run, bool developerGroup,
               SumHits& hits) {
  const int style = run.OSKyakusitu;
  // Flat runs can land in several groups at once (style, rank, range, PCI); a jump run gets its
  // style group alone, plus group 30 when that applies.
  if (!SumJumpRace(run)) {
    if (style <= 4) hits.Add(style);
    const int rank = run.OSAgariRank;
    if (const int g = RankGroup(rank); g >= 0) hits.Add(g);
    if (rankRange.Holds(rank)) hits.Add(10);
    // A PCI of 0 counts as no value. Otherwise the value is in tenths, the unit ValueRangeClass
    // expects.
    if (run.OSPci != 0) {
      const int c = ValueRangeClass(s.pci, run.OSPci);
      if (c >= 0) {
        // The starred classes are a subset of the plain ones: a run that passes IsGoodLast3F is
        // counted in 11 + c and again in 18 + c.
        if (IsGoodLast3F(run.OSTorokuTosu, run.OSNyusen, rank, run.OSTimeSa, run.OSPci)) hits.Add(11 + c);
        hits.Add(18 + c);
      }
    }
  } else if (style <= 4) {
    hits.Add(25 + style);
  }
  // Style 5 fits neither style block, so without the developer group such a run has no style
  // group. The caller may pass true only when StyleCaptions added the 31st caption.
  if (developerGroup && style == 5) hits.Add(30);
}

// ---- 80 PCI 3, 96 前走PCI3, 84 RPCI, 97 前走RPCI (fixed 8) ----

std::vector<std::string> IndexCaptions(const PciRange& pci, const char8_t* prefix, const SumRange& range) {
  // Seven classes at 0-6, then the user's own range at 7, the number that Pci3Hits and RpciHits
  // add for it.
  std::vector<std::string> out;
  ClassCaptions(pci, detail::SjisFromU8(prefix), SJ(u8"    ～"), "", "  ", out);
  out.push_back(StrFormat(SJ(u8"指%2d～%2d").c_str(), range.low, range.high));
  return out;
}

// PCI3 in hundredths: classed at tenths rounded half to even.
void Pci3Hits(const PciRange& pci, const SumRange& range, int v, SumHits& hits) {
  if (v <= 0) return;
  // Rounding to tenths comes first because ValueRangeClass takes tenths: 4005 becomes 400 and 4015
  // becomes 402. A tiny value such as 4 rounds to 0 and has no class.
  const int c = ValueRangeClass(pci, static_cast<int>(std::nearbyint(v / 10.0)));
  if (c != -1) hits.Add(c);
  // The range is tested on the unrounded value, so class and range can differ at an edge: 4505
  // rounds to 450 and classes as 45, yet lies outside a range of 40-45, which ends at 4500.
  if (range.low * 100 <= v && v <= range.high * 100) hits.Add(7);
}

// RPCI in tenths.
void RpciHits(const PciRange& pci, const SumRange& range, int v, SumHits& hits) {
  if (v == 0) return;
  const int c = ValueRangeClass(pci, v);
  if (c != -1) hits.Add(c);
  // The range is in whole points and both ends count: 45-50 takes 450 to 500.
  if (range.low * 10 <= v && v <= range.high * 10) hits.Add(7);
}

// ---- 88 上3F地点差 (fixed 55) ----

struct GapBand {
  const char8_t* caption;
  int low, high;  // tenths of a second
};
// A bound above real gaps, so open-ended bands pass through the same low/high test as the others.
constexpr int kGapOpen = 1 << 30;
// Several scales of different width lie side by side and overlap, so one gap hits several bands.
// The position in the table is the group number.
constexpr GapBand kGapBands[] = {
    {u8"0.0～0.1", 0, 1},   {u8"0.2～0.3", 2, 3},     {u8"0.4～0.5", 4, 5},   {u8"0.6～0.7", 6, 7},
    {u8"0.8～0.9", 8, 9},   {u8"1.0～1.2", 10, 12},   {u8"1.3～1.5", 13, 15}, {u8"1.6～1.9", 16, 19},
    {u8"2.0～2.4", 20, 24}, {u8"2.5～2.9", 25, 29},   {u8"3.0～", 30, kGapOpen},
    {u8"0.0～0.2", 0, 2},   {u8"0.3～0.6", 3, 6},     {u8"0.7～1.0", 7, 10},  {u8"1.1～1.5", 11, 15},
    {u8"1.6～2.0", 16, 20}, {u8"0.0～0.4", 0, 4},     {u8"0.5～0.9", 5, 9},   {u8"1.0～1.9", 10, 19},
    {u8"2.0～", 20, kGapOpen}, {u8"0.0～0.9", 0, 9},  {u8"1.0～", 10, kGapOpen}, {u8"0.0～1.9", 0, 19},
    {u8"4.0～", 40, kGapOpen},
};
// Derived from the table size (24 bands now), so the single-tenth groups move along when a band is
// added; the family's total of 55 is these 24 plus 31 tenths.
constexpr int kGapTenths = static_cast<int>(std::size(kGapBands));  // "0.0" .. "3.0" follow

std::vector<std::string> GapCaptions() {
  std::vector<std::string> out;
  for (const GapBand& b : kGapBands) out.push_back(detail::SjisFromU8(b.caption));
  for (int b = 0; b <= 30; ++b) out.push_back(StrFormat("%d.%d", b / 10, b % 10));
  return out;
}

void GapHits(int b, SumHits& hits) {
  if (b < 0) return;
  for (int g = 0; g < kGapTenths; ++g) {
    if (kGapBands[g].low <= b && b <= kGapBands[g].high) hits.Add(g);
  }
  if (b <= 30) hits.Add(kGapTenths + b);
}

// ---- corner kinds (fixed 29) ----

const SumRange& CornerRange(const SumRanges& r, int corner) {
  switch (corner) {
    case kCornerNo2:
      return r.corner2;
    case kCornerNo3:
      return r.corner3;
    case kCornerNo4:
      return r.corner4;
    default: return r.corner1;
  }
}

std::string CornerPrefix(int corner) {
  switch (corner) {
    case kCornerFirstMet:
      return SJ(u8"初");
    case kCornerNo2:
      return SJ(u8"２");
    case kCornerNo3:
      return SJ(u8"３");
    case kCornerNo4:
      return SJ(u8"４");
    default: return SJ(u8"？");
  }
}

// The order fixes the numbers CornerHits uses: 0 the leader, 1-9 "within", 10-16 exact places and
// bands from 2nd, 17-24 "or lower", 25-27 outside a share of the field, 28 the user's range.
std::vector<std::string> CornerCaptions(int corner, const SumRanges& ranges) {
  std::vector<std::string> out{CornerPrefix(corner) + SJ(u8"角1番手")};
  for (const char8_t* t :
       {u8" 2番手以内", u8" 3番手以内", u8" 4番手以内", u8" 5番手以内", u8" 7番手以内", u8" 10番手以内", u8" 1/3頭以内",
        u8" 1/2頭以内", u8" 2/3頭以内", u8" 2番手", u8" 3番手", u8" 2～3番手", u8" 2～5番手", u8" 2～1/4頭内",
        u8" 2～1/3頭内", u8" 2～1/2頭内", u8" 2番手以下", u8" 3番手以下", u8" 4番手以下", u8" 5番手以下",
        u8" 7番手以下", u8" 10番手以下", u8" 13番手以下", u8" 16番手以下", u8" 1/3頭外", u8" 1/2頭外",
        u8" 2/3頭外"}) {
    out.push_back(detail::SjisFromU8(t));
  }
  const SumRange& r = CornerRange(ranges, corner);
  out.push_back(StrFormat(SJ(u8"指 %1d～%1d番").c_str(), r.low, r.high));
  return out;
}

// The position at corner 2-4, or for 0 the first corner met.
int CornerPosition(const OS_UD& run, int corner) {
  switch (corner) {
    case kCornerFirstMet:
      // Corners without a recorded position hold 0 and are passed over: positions 0, 0, 5, 3 give
      // 5. If all four are 0, the result 0 makes CornerHits count nothing.
      for (int c : {run.OSCorner1, run.OSCorner2, run.OSCorner3, run.OSCorner4}) {
        if (c != 0) return c;
      }
      return 0;
    case kCornerNo2:
      return run.OSCorner2;
    case kCornerNo3:
      return run.OSCorner3;
    case kCornerNo4:
      return run.OSCorner4;
    default: return 0;
  }
}

// c is the position, f the field size; shares use integer division. With f = 14 the thirds and
// half end at 4, 7 and 9, so c = 5 hits 4, 5, 6 (within 5, 7, 10), 8, 9, 13, 15, 16, 17-20 and 25.
void CornerHits(const SumRange& range, int c, int f, SumHits& hits) {
  if (c <= 0) return;
  if (c == 1) hits.Add(0);
  const int within[] = {2, 3, 4, 5, 7, 10};
  for (int k = 0; k < 6; ++k) {
    if (c <= within[k]) hits.Add(1 + k);
  }
  if (c <= f / 3) hits.Add(7);
  if (c <= f / 2) hits.Add(8);
  if (c <= (2 * f) / 3) hits.Add(9);
  if (c == 2) hits.Add(10);
  if (c == 3) hits.Add(11);
  if (c >= 2 && c <= 3) hits.Add(12);
  if (c >= 2 && c <= 5) hits.Add(13);
  // These three bands leave out the leader and reach one place beyond the plain share: with 14
  // runners a third ends at 4 in group 7 but at 5 in group 15.
  if (c >= 2 && c <= f / 4 + 1) hits.Add(14);
  if (c >= 2 && c <= f / 3 + 1) hits.Add(15);
  if (c >= 2 && c <= f / 2 + 1) hits.Add(16);
  const int below[] = {2, 3, 4, 5, 7, 10, 13, 16};
  for (int k = 0; k < 8; ++k) {
    if (c >= below[k]) hits.Add(17 + k);
  }
  // Exact complements of groups 7-9, so a known position falls on one side of each share.
  if (c > f / 3) hits.Add(25);
  if (c > f / 2) hits.Add(26);
  if (c > (2 * f) / 3) hits.Add(27);
  if (range.Holds(c)) hits.Add(28);
}

// ---- the family ----

bool PrevCornerKind(int kind) { return kind == 50 || kind == 143 || kind == 67 || kind == 51; }

// Shared by the build and the drill-down, so both class a row alike; in.membership only loosens
// the race tests. Kinds on the row's own run return early, and what remains reads the previous
// run.
void PaceHits(int kind, const PaceSettings& s, const SumBuildInput& in, int i, SumHits& hits) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  // Every kind of the family takes central races; the previous-run kinds
  // test the row's own race except 96 and 97, which test the previous run.
  // Membership takes rows of any racecourse.
  if (kind != 96 && kind != 97 && !SumCentralRace(row) && !in.membership) return;
  // The flat-only kinds; membership takes jump races too.
  const bool flat = !SumJumpRace(row) || in.membership;
  const SumRanges& r = in.ranges;
  switch (kind) {
    case kSumKindRunningStyle:
      if (!RunDidNotStart(row)) StyleHits(s, r.agariRank, row, s.developer, hits);
      return;
    case kSumKindPci3:
      if (flat) Pci3Hits(s.pci, r.pci3, row.OSPci3, hits);
      return;
    case kSumKindRpci:
      if (flat) RpciHits(s.pci, r.rpci, row.OSRpci, hits);
      return;
    case kSumKindLast3fPointDiff:
      if (flat) GapHits(row.OSZenhanSa, hits);
      return;
    default: break;
  }
  // The previous-run corner kinds map to the same corner numbers, so they must be held back here
  // or they would be classed by the row's own positions.
  if (const int corner = CornerOfSumKind(kind); corner >= 0 && !PrevCornerKind(kind)) {
    if (flat) {
      CornerHits(CornerRange(r, corner), CornerPosition(row, corner), RowFieldSize(row, in.ctx.tally), hits);
    }
    return;
  }
  const OS_UD* prev = SumPrevEntry(in, i);
  // A row without a previous run belongs to no group of these kinds.
  if (prev == nullptr) return;
  if (kind == 41) {
    // False even in developer mode: the captions of kind 41 stop at 29, so group 30 would have no
    // entry.
    StyleHits(s, r.agariRank, *prev, false, hits);
  } else if (kind == 96 || kind == 97) {
    // Membership takes any previous run.
    if ((!SumCentralRace(*prev) || SumJumpRace(*prev)) && !in.membership) return;
    if (kind == 96) Pci3Hits(s.pci, r.pci3, prev->OSPci3, hits);
    else RpciHits(s.pci, r.rpci, prev->OSRpci, hits);
  } else if (PrevCornerKind(kind)) {
    const int corner = CornerOfSumKind(kind);
    // The field size must come from the previous run too, since the share groups relate its
    // position to its own field.
    CornerHits(CornerRange(r, corner), CornerPosition(*prev, corner), RowFieldSize(*prev, in.ctx.tally), hits);
  }
}

void PaceWalk(int kind, const SumBuildInput& in, SumGroups& groups, const PaceSettings& s) {
  WalkFixedKind(kind, in, groups, [&](int i, SumHits& hits) { PaceHits(kind, s, in, i, hits); });
}

}  // namespace

// A kind added here also needs a branch in PaceHits and a case in BuildPaceSumKind.
bool IsPaceSumKind(int kind) {
  switch (kind) {
    case kSumKindRunningStyle: case kSumKindPrevRunningStyle: case kSumKindPci3:
    case kSumKindPrevPci3: case kSumKindRpci: case kSumKindPrevRpci: case kSumKindLast3fPointDiff:
    case kSumKindCorner1: case kSumKindCorner2: case kSumKindCorner3: case kSumKindCorner4:
    case kSumKindPrevCorner1: case kSumKindPrevCorner2: case kSumKindPrevCorner3:
    case kSumKindPrevCorner4:
      return true;
    default: return false;
  }
}

// The kinds whose captions and classes move with the PCI thresholds; corner and gap kinds have
// scales of their own.
bool ClassesByPciRange(int kind) {
  switch (kind) {
    case kSumKindRunningStyle: case kSumKindPrevRunningStyle: case kSumKindPci3: case kSumKindRpci:
    case kSumKindPrevPci3: case kSumKindPrevRpci: return true;
    default: return false;
  }
}

int ValueRangeClass(const PciRange& range, int v) {
  // Rounds tenths up to whole points, so a bound belongs to its class: with low 40, 400 is class 0
  // and 401 becomes 41, class 1. Zero and negative values give -1.
  const int a = (v + 9) / 10;
  if (a <= 0) return -1;
  for (int k = 0; k <= 5; ++k) {
    if (a <= PaceThreshold(range, k)) return k;
  }
  return 6;
}

int CornerOfSumKind(int kind) {
  switch (kind) {
    case kSumKindCorner1:
    case kSumKindPrevCorner1:
      return kCornerFirstMet;
    case kSumKindCorner2:
    case kSumKindPrevCorner2:
      return kCornerNo2;
    case kSumKindCorner3:
    case kSumKindPrevCorner3:
      return kCornerNo3;
    case kSumKindCorner4:
    case kSumKindPrevCorner4:
      return kCornerNo4;
    default:
      return kCornerNone;
  }
}

// Reads the settings anew on each call, so for the PCI kinds the numbers fit a built list only
// while the thresholds are as they were at its build. A foreign kind or a bad index gives an empty
// list.
std::vector<int> PaceGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  if (!IsPaceSumKind(kind) || in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) {
    return {};
  }
  SumHits hits;
  PaceHits(kind, CurrentPaceSettings(), in, index, hits);
  return hits.Sorted();
}

void SumRunStyle(const SumBuildInput& in, SumGroups& groups) {
  const PaceSettings s = CurrentPaceSettings();
  // The groups must exist before the walk, because the hits refer to them by position.
  AddFixedGroups(StyleCaptions(s, false, in.ranges.agariRank), groups);
  PaceWalk(10, in, groups, s);
}

void SumPrevRunStyle(const SumBuildInput& in, SumGroups& groups) {
  const PaceSettings s = CurrentPaceSettings();
  AddFixedGroups(StyleCaptions(s, true, in.ranges.agariRank), groups);
  PaceWalk(41, in, groups, s);
}

void SumPci3(bool prev, const SumBuildInput& in, SumGroups& groups) {
  const PaceSettings s = CurrentPaceSettings();
  AddFixedGroups(IndexCaptions(s.pci, u8"PCI3～", in.ranges.pci3), groups);
  PaceWalk(prev ? 96 : 80, in, groups, s);
}

void SumRpci(bool prev, const SumBuildInput& in, SumGroups& groups) {
  const PaceSettings s = CurrentPaceSettings();
  AddFixedGroups(IndexCaptions(s.pci, u8"RPCI～", in.ranges.rpci), groups);
  PaceWalk(prev ? 97 : 84, in, groups, s);
}

void SumAgari3FGap(const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(GapCaptions(), groups);
  PaceWalk(88, in, groups, CurrentPaceSettings());
}

void SumCorner(int corner, const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(CornerCaptions(corner, in.ranges), groups);
  // Indexed by corner number; slot 1 is unused because the first corner met is asked for as 0. For
  // a corner without a kind the captions are added but no rows are walked.
  const int kinds[] = {48, -1, 142, 66, 49};
  if (corner >= 0 && corner <= 4 && kinds[corner] > 0) PaceWalk(kinds[corner], in, groups, CurrentPaceSettings());
}

void SumPrevCorner(int corner, const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(CornerCaptions(corner, in.ranges), groups);
  // The same layout as in SumCorner; these four kinds must stay the ones PrevCornerKind lists, or
  // PaceHits would read the wrong run.
  const int kinds[] = {50, -1, 143, 67, 51};
  if (corner >= 0 && corner <= 4 && kinds[corner] > 0) PaceWalk(kinds[corner], in, groups, CurrentPaceSettings());
}

// Returns false with the groups untouched for a kind outside the family, so a caller can tell that
// nothing was built.
bool BuildPaceSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindRunningStyle: SumRunStyle(in, groups); return true;
    case kSumKindPrevRunningStyle: SumPrevRunStyle(in, groups); return true;
    case kSumKindPci3: SumPci3(false, in, groups); return true;
    case kSumKindPrevPci3: SumPci3(true, in, groups); return true;
    case kSumKindRpci: SumRpci(false, in, groups); return true;
    case kSumKindPrevRpci: SumRpci(true, in, groups); return true;
    case kSumKindLast3fPointDiff: SumAgari3FGap(in, groups); return true;
    case kSumKindCorner1: case kSumKindCorner2: case kSumKindCorner3: case kSumKindCorner4:
      SumCorner(CornerOfSumKind(kind), in, groups); return true;
    case kSumKindPrevCorner1: case kSumKindPrevCorner2: case kSumKindPrevCorner3:
    case kSumKindPrevCorner4: SumPrevCorner(CornerOfSumKind(kind), in, groups); return true;
    default: return false;
  }
}

}  // namespace zelq
