// The external index and work-data kinds of the aggregation.
#include "screens/racelist/dlog_sum_loaded_kinds.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_replace.h"
#include "foundation/text_trim.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_loaded.h"
#include "screens/racelist/dlog_sum_ranges.h"

namespace zelq {

namespace {

// Turns the external index values and work texts loaded into the list into summary groups. A build
// first checks that the kind's data is loaded, then prepares a scale and walks the rows, asking
// one shared routine which groups each row joins. The drill-down lookup for a single row uses that
// same routine and scale, so a change to the hit rules reaches both paths. Fixed-scale kinds
// report group numbers, which must agree with the order in which the captions were added; the
// other kinds report key texts. The membership flag changes how missing values and blank texts are
// treated.
constexpr int32_t kNoValueBelow = -999995;   // 62, 64: below this no value
constexpr int32_t kRangeValueFrom = -999996;  // 65 takes values from here
// The drill-down's "(無し)" of 62 and 64 starts one lower: -999996 itself
// belongs to no group there.
constexpr int32_t kMemberNoValueFrom = -999997;

// With nothing loaded this yields a default-constructed record: index kind 0 and both work lists
// marked unloaded, so MissingDataMessage reports the data as missing. The record is static because
// callers keep the returned reference.
const SumLoadedData& LoadedOf(const SumBuildInput& in) {
  static const SumLoadedData none;
  return in.loaded != nullptr ? *in.loaded : none;
}

// Writes only on failure; a message text left by an earlier build stays unless the caller clears
// it.
void SetLoadedMessage(const SumBuildInput& in, const std::string& text) {
  if (in.message != nullptr) *in.message = text;
}

// An unset text source reads as an empty text, which the work kinds group as "(無し)" and the rank
// kinds skip.
std::string WorkText(const SumBuildInput& in, int list, int index) {
  const SumLoadedData& d = LoadedOf(in);
  return d.workText ? d.workText(list, index) : std::string();
}

// ---- the shared rank scale of 63, 94 and 95 (fixed 41) ----

HorseScale RankScale(const std::string& group18) {
  // Groups 0-17 are the single ranks, 18 the caller's caption and 19-40 the overlapping bands.
  // RankBands hits the bands by number, so their captions must stay in the order of its two
  // tables.
  HorseScale s;
  s.fixed = true;
  for (int r = 1; r <= 18; ++r) s.Add(" " + ZenkakuNum2(r) + SJ(u8"位"), r - 1);
  s.Add(group18, 18);
  static const char8_t* const kBands[] = {
      u8"1～2位", u8"1～3位", u8"1～5位", u8"2～3位", u8"2～5位", u8"6～10",  u8"4～6位",
      u8"7～9位", u8"10～12", u8"13～15", u8"16～18", u8"19～",   u8" 1～位", u8" 2～位",
      u8" 3～位", u8" 4～位", u8" 5～位", u8" 6～位", u8" 7～位", u8"10～位", u8"11～位", u8"14～位"};
  int n = 19;
  for (const char8_t* b : kBands) s.Add(detail::SjisFromU8(b), n++);
  return s;
}

// The bands of a rank 1-28 (groups 19-40); 19 and above count in group 30.
void RankBands(int r, HorseHits& hits) {
  struct Band {
    int lo, hi, group;
  };
  static constexpr Band kBands[] = {{1, 2, 19},   {1, 3, 20},   {1, 5, 21},   {2, 3, 22},
                                    {2, 5, 23},   {6, 10, 24},  {4, 6, 25},   {7, 9, 26},
                                    {10, 12, 27}, {13, 15, 28}, {16, 18, 29}, {19, 28, 30}};
  for (const Band& b : kBands) {
    if (r >= b.lo && r <= b.hi) hits.Number(b.group);
  }
  static constexpr int kFrom[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 14};
  for (int k = 0; k < 10; ++k) {
    if (r >= kFrom[k]) hits.Number(31 + k);
  }
}

// ---- 65: the range scale (fixed 39) ----

HorseScale RangeScale(const SumLoadedData& d) {
  const int C = d.base, R = d.width, O = d.diffWidth;
  HorseScale s;
  s.fixed = true;
  // A caption's group number is the count of captions before it, so inserting or moving one add
  // call shifts the numbers that follow.
  auto add = [&s](std::string caption) { s.Add(std::move(caption), static_cast<int32_t>(s.captions.size())); };
  const std::string tilde = SJ(u8"～");
  const std::string sa = SJ(u8"差");
  add("    0");
  add("     " + tilde + StrFormat("%5d", C - 4 * R - 1));
  for (int k = 2; k <= 10; ++k) add(StrFormat("%5d", C + (k - 6) * R) + tilde + StrFormat("%5d", C + (k - 5) * R - 1));
  add(StrFormat("%5d", C + 5 * R) + tilde);
  // Double-width bands: with base 110 and width 5 they are 90-99, 100-109, 110-119 and 120-129.
  for (int k = 12; k <= 15; ++k) {
    add(StrFormat("%5d", C + (k - 14) * 2 * R) + tilde + StrFormat("%5d", C + (k - 13) * 2 * R - 1));
  }
  add(StrFormat("%5d", C + 4 * R) + tilde);
  add(StrFormat("%5d", C - 4 * R) + tilde + StrFormat("%5d", C - 1));
  add(StrFormat("%5d", C) + tilde + StrFormat("%5d", C + 4 * R - 1));
  for (const int b : {C - 2 * R - 1, C - 1, C + 2 * R - 1}) add("     " + tilde + StrFormat("%5d", b));
  for (const int b : {C - 2 * R, C, C + 2 * R}) add(StrFormat("%5d", b) + tilde);
  // From here on the groups measure the difference, not the value. With difference width 5 they
  // run up to -21, then -20 to -16 and so on to -5 to -1, 0 alone, 1-5 up to 26-30, and from 31.
  add(sa + "    " + tilde + StrFormat("%4d", -4 * O - 1));
  for (int k = 26; k <= 29; ++k) add(sa + StrFormat("%4d", (k - 30) * O) + tilde + StrFormat("%4d", (k - 29) * O - 1));
  add(sa + "   0");
  for (int k = 31; k <= 36; ++k) add(sa + StrFormat("%4d", (k - 31) * O + 1) + tilde + StrFormat("%4d", (k - 30) * O));
  add(sa + StrFormat("%4d", 6 * O + 1) + tilde);
  add(ShortRangeCaption(StrFormat("%1d", d.freeLo) + tilde + StrFormat("%1d", d.freeHi), 7, 10));
  return s;
}

// Takes the row's value v and the comparison value w. The groups overlap on purpose: with base
// 110, both widths 5 and the free range 0-100, v=112 and w=120 hit 6, 14, 18, 21, 22 and 23 by
// value and 32 by the difference 8.
void RangeHits(const SumLoadedData& d, int32_t v, int32_t w, HorseHits& hits) {
  // The bounds and the difference are computed in 64 bits, so large user settings or values cannot
  // overflow here.
  const int64_t C = d.base, R = d.width, O = d.diffWidth;
  const int64_t x = static_cast<int64_t>(w) - v;
  auto in = [](int64_t a, int64_t lo, int64_t hi) { return a >= lo && a <= hi; };
  // Zero has its own group but is still tested against the value bands; with base 110 and width 5
  // it also counts in group 1.
  if (v == 0) hits.Number(0);
  if (v <= C - 4 * R - 1) hits.Number(1);
  for (int k = 2; k <= 10; ++k) {
    if (in(v, C + (k - 6) * R, C + (k - 5) * R - 1)) hits.Number(k);
  }
  if (v >= C + 5 * R) hits.Number(11);
  for (int k = 12; k <= 15; ++k) {
    if (in(v, C + (k - 14) * 2 * R, C + (k - 13) * 2 * R - 1)) hits.Number(k);
  }
  if (v >= C + 4 * R) hits.Number(16);
  if (in(v, C - 4 * R, C - 1)) hits.Number(17);
  if (in(v, C, C + 4 * R - 1)) hits.Number(18);
  if (v <= C - 2 * R - 1) hits.Number(19);
  if (v <= C - 1) hits.Number(20);
  if (v <= C + 2 * R - 1) hits.Number(21);
  if (v >= C - 2 * R) hits.Number(22);
  if (v >= C) hits.Number(23);
  if (v >= C + 2 * R) hits.Number(24);
  if (x <= -4 * O - 1) hits.Number(25);
  for (int k = 26; k <= 29; ++k) {
    if (in(x, (k - 30) * O, (k - 29) * O - 1)) hits.Number(k);
  }
  if (x == 0) hits.Number(30);
  for (int k = 31; k <= 36; ++k) {
    if (in(x, (k - 31) * O + 1, (k - 30) * O)) hits.Number(k);
  }
  if (x >= 6 * O + 1) hits.Number(37);
  if (in(v, d.freeLo, d.freeHi)) hits.Number(38);
}

// ---- the hits of each kind ----

HorseScale LoadedScaleOf(int kind, const SumLoadedData& d) {
  switch (kind) {
    case kSumKindIndexRank: return RankScale(SJ(u8"無・他"));
    case kSumKindIndexRange: return RangeScale(d);
    case kSumKindWork1Rank: case kSumKindWork2Rank: return RankScale(SJ(u8"19位～"));
    default: return {};
  }
}

bool IsIndexKind(int kind) { return kind >= 62 && kind <= 65; }

// The work rank of a text: 1-28, else 0.
int WorkRank(std::string_view text) {
  std::string t(TrimView(text));
  ReplaceFirst(t, SJ(u8"位"), "");
  const int e = StrToIntZ(t);
  return e >= 1 && e <= 28 ? e : 0;
}

// The brackets keep a real text distinct from the bare "(無し)" and mark where each half of a pair
// key ends.
std::string PairPart(const SumLoadedData& d, std::string text, bool membership) {
  if (membership) return TrimView(text).empty() ? SJ(u8"(無し)") : "[" + text + "]";
  if (d.trimWork) text = std::string(TrimView(text));
  return text.empty() ? SJ(u8"(無し)") : "[" + text + "]";
}

// Expects i to be a valid row index, since it is used unchecked. Adding no hit means the row joins
// no group.
void LoadedHitsOf(int kind, const SumBuildInput& in, int i, HorseHits& hits) {
  const SumLoadedData& d = LoadedOf(in);
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  // The drill-down takes rows of any racecourse.
  if (IsIndexKind(kind) && ((!SumCentralRace(row) && !in.membership) || !RowInIndexRange(d.indexRanges, row))) return;
  const int32_t v = row.OSIndexValue;
  const int32_t w = row.OSIndexGap;
  switch (kind) {
    case kSumKindIndexValue:
      if (in.membership) {
        // The number given to "(無し)" lies beyond the normal values on the side that
        // SortByKeyNumber puts last: -999999 when larger values come first, 1000000 when smaller
        // ones do.
        if (v <= kMemberNoValueFrom) hits.Key(SJ(u8"  (無し)"), d.indexOrder != 0 ? 1000000 : -999999);
        else if (v != kRangeValueFrom) hits.Key(StrFormat(" %6d", static_cast<int>(v)), v);
        return;
      }
      if (v < kNoValueBelow) {
        hits.Key(SJ(u8"  (無し)"), d.indexOrder != 0 ? 1000000 : -999999);
      } else {
        hits.Key(StrFormat(" %6d", static_cast<int>(v)), v);
      }
      return;
    case kSumKindIndexRank: {
      const int r = row.OSIndexRank;
      if (r >= 1 && r <= 18) hits.Number(r - 1);
      // Rank 19 joins this group and the bands, 20-28 join only the bands, and 0 or anything above
      // 28 joins only this group.
      if (r == 19 || r == 0 || r > 28) hits.Number(18);
      if (r >= 1 && r <= 28) RankBands(r, hits);
      return;
    }
    case kSumKindIndexDiff:
      // Both membership tests must precede the general one, which would otherwise send -999996 to
      // "(無し)". Here the number for "(無し)" has the opposite sign to that of 62, so the sort puts
      // this group at the front.
      if (in.membership && (v <= kMemberNoValueFrom || w <= kMemberNoValueFrom)) {
        hits.Key(SJ(u8"(無し)"), d.indexOrder != 0 ? -999999 : 1000000);
      } else if (in.membership && (v == kRangeValueFrom || w == kRangeValueFrom)) {
        return;
      } else if (v < kNoValueBelow || w < kNoValueBelow) {
        hits.Key(SJ(u8"(無し)"), d.indexOrder != 0 ? -999999 : 1000000);
      } else {
        // Comparison value minus own value: 120 against 112 gives 8, and a row above the
        // comparison value gives a negative key.
        const int32_t x = w - v;
        hits.Key(StrFormat("%5d", static_cast<int>(x)), x);
      }
      return;
    case kSumKindIndexRange:
      // Both values must be present, so a row without a comparison value is left out of the plain
      // value bands too.
      if (v >= kRangeValueFrom && w >= kRangeValueFrom) RangeHits(d, v, w, hits);
      return;
    case kSumKindWork1: case kSumKindWork2: {
      std::string t = WorkText(in, kind - 90, i);
      // The drill-down compares the text as it stands; blank is "(無し)".
      if (in.membership) {
        hits.Key(TrimView(t).empty() ? SJ(u8"(無し)") : t);
        return;
      }
      // With trimming on, a text of spaces becomes empty and falls under "(無し)"; with it off, the
      // spaces form a key of their own.
      if (d.trimWork) t = std::string(TrimView(t));
      hits.Key(t.empty() ? SJ(u8"(無し)") : t);
      return;
    }
    case kSumKindWork1Rank: case kSumKindWork2Rank: {
      int e = WorkRank(WorkText(in, kind - 94, i));
      if (e == 0) return;
      // Ranks 19-28 fold into 19. A 25 therefore lands in group 18 ("19位～"), band 30 and all the
      // open-ended bands 31-40.
      if (e > 18) e = 19;
      hits.Number(e - 1);
      RankBands(e, hits);
      return;
    }
    case kSumKindWork1ByWork2: case kSumKindWork2ByWork1: {
      const std::string a = PairPart(d, WorkText(in, 0, i), in.membership);
      const std::string b = PairPart(d, WorkText(in, 1, i), in.membership);
      // The same two texts give "[A]x[B]" in 118 and "[B]x[A]" in 141.
      hits.Key(kind == 118 ? a + "x" + b : b + "x" + a);
      return;
    }
    default: return;
  }
}

// The panel message when the kind's data is missing; empty when it is there.
std::string MissingDataMessage(int kind, const SumLoadedData& d) {
  if (IsIndexKind(kind)) return d.indexKind == 0 ? SJ(u8"外部指数ファイルが読み込まれていません") : std::string();
  const std::string tail = SJ(u8"」にデータを読み込んで下さい(編集メニュー内等)");
  if (kind == 118 || kind == 141) {
    if (!d.workLoaded[0]) return SJ(u8"「ワーク１」及び「ワーク２") + tail;
    if (!d.workLoaded[1]) return SJ(u8"「ワーク２") + tail;
    return {};
  }
  const int list = (kind == 90 || kind == 94) ? 0 : 1;
  return d.workLoaded[static_cast<size_t>(list)] ? std::string() : SJ(u8"「ワーク") + std::to_string(list + 1) + tail;
}

// Kinds 62 and 64 come sorted by their key numbers as the order of the index
// asks (largest first, smallest first, smallest first with 0 last), so that
// the group without a value keeps its place whatever the user sorted by.
void SortByKeyNumber(int order, SumGroups& groups) {
  auto rank = [order](const TDLDosu& g) -> int64_t {
    // For order 2 a zero sorts behind even the 1000000 of "(無し)": values 5, 0 and none come out as
    // 5, none, 0. The 64-bit result leaves room for that.
    if (order == 2 && g.keyNum == 0) return INT64_MAX;
    return g.keyNum;
  };
  std::stable_sort(groups.begin(), groups.end(), [&](const TDLDosu& a, const TDLDosu& b) {
    return order == 0 ? rank(a) > rank(b) : rank(a) < rank(b);
  });
}

// Missing data leaves the groups untouched and sets the message. Sorting waits until the walk has
// collected all the groups.
void BuildLoaded(int kind, const SumBuildInput& in, SumGroups& groups) {
  const SumLoadedData& d = LoadedOf(in);
  const std::string message = MissingDataMessage(kind, d);
  if (!message.empty()) {
    SetLoadedMessage(in, message);
    return;
  }
  const bool progress = kind != 63 && kind != 65;
  WalkHorseScale(kind, in, LoadedScaleOf(kind, d), progress, groups,
                 [&](int i, HorseHits& hits) { LoadedHitsOf(kind, in, i, hits); });
  if (kind == 62 || kind == 64) SortByKeyNumber(d.indexOrder, groups);
}

}  // namespace

// The switched-on ranges must all hold, and both ends of each are included.
bool RowInIndexRange(const SumIndexRanges& r, const OS_UD& row) {
  if (row.OSRepeat != 0) return false;
  if (r.byValue && (row.OSIndexValue < r.valueLo || row.OSIndexValue > r.valueHi)) return false;
  if (r.byRank && (row.OSIndexRank < r.rankLo || row.OSIndexRank > r.rankHi)) return false;
  if (r.byTop) {
    // The leader is compared by its own value, other rows by the comparison value they carry.
    const int32_t top = row.OSIndexRank == 1 ? row.OSIndexValue : row.OSIndexGap;
    if (top < r.topLo || top > r.topHi) return false;
  }
  return true;
}

bool IsLoadedSumKind(int kind) {
  return IsIndexKind(kind) || kind == 90 || kind == 91 || kind == 94 || kind == 95 || kind == 118 || kind == 141;
}

// Returns no groups for a foreign kind, a bad index or missing data, and unlike the build it sets
// no message. The caller chooses the drill-down rules through the input's membership flag.
SumRowGroups LoadedGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  if (!IsLoadedSumKind(kind) || in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) return {};
  const SumLoadedData& d = LoadedOf(in);
  if (!MissingDataMessage(kind, d).empty()) return {};
  HorseHits hits;
  LoadedHitsOf(kind, in, index, hits);
  return RowGroupsOfHits(LoadedScaleOf(kind, d), hits);
}

void SumIndexValue(const SumBuildInput& in, SumGroups& groups) { BuildLoaded(62, in, groups); }
void SumIndexRank(const SumBuildInput& in, SumGroups& groups) { BuildLoaded(63, in, groups); }
void SumIndexDiff(const SumBuildInput& in, SumGroups& groups) { BuildLoaded(64, in, groups); }
void SumIndexRange(const SumBuildInput& in, SumGroups& groups) { BuildLoaded(65, in, groups); }
// The list must be 0 or 1, because it is added to the kind number and 92 is already a different
// kind.
void SumWorkText(int list, const SumBuildInput& in, SumGroups& groups) { BuildLoaded(90 + list, in, groups); }
void SumWorkRank(int list, const SumBuildInput& in, SumGroups& groups) { BuildLoaded(94 + list, in, groups); }
void SumWorkPair(int order, const SumBuildInput& in, SumGroups& groups) { BuildLoaded(order == 0 ? 118 : 141, in, groups); }

// True means the kind belongs here, not that groups were made: with its data missing it still
// returns true and the groups stay as they were.
bool BuildLoadedSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindIndexValue: SumIndexValue(in, groups); return true;
    case kSumKindIndexRank: SumIndexRank(in, groups); return true;
    case kSumKindIndexDiff: SumIndexDiff(in, groups); return true;
    case kSumKindIndexRange: SumIndexRange(in, groups); return true;
    case kSumKindWork1: case kSumKindWork2: SumWorkText(kind - 90, in, groups); return true;
    case kSumKindWork1Rank: case kSumKindWork2Rank: SumWorkRank(kind - 94, in, groups); return true;
    case kSumKindWork1ByWork2: SumWorkPair(0, in, groups); return true;
    case kSumKindWork2ByWork1: SumWorkPair(1, in, groups); return true;
    default: return false;
  }
}

}  // namespace zelq
