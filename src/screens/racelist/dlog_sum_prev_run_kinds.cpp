// The previous-run scales by how the horse ran: 29 "間隔", 30 and 140 the
// previous finishing position, 31 "前走人気", 39 "前走斤量", 43 "前走着差".
#include <cstdlib>
#include <string>
#include <vector>

#include "foundation/class_code.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_prev_kinds_parts.h"
#include "screens/racelist/dlog_sum_runner_kinds.h"

namespace zelq::prev_kinds {

namespace {

// ---- 29 間隔 (fixed 15) ----

constexpr int kFirstStart = -991;

// The captions in the middle and at the end are rewritten from the user's settings, so they must
// be built from the same input as the hits.
std::vector<std::string> IntervalCaptions(const SumBuildInput& in) {
  std::vector<std::string> c =
      Captions({u8"  連闘", u8"  ２週", u8"  ３週", u8"  ４週", u8" 5～ 9週", u8"10～半年",
                u8"半年以上", u8"初出走他", u8"不明・他", u8"明け２戦", u8"明け３戦", u8"明け４戦",
                u8"明け５戦", u8"明け６～", u8"週数指定"});
  const int s1 = in.layoffWeeks, s2 = in.longLayoffWeeks;
  // The limits are exclusive in IntervalBandHits, so the captions print one week less. With limits
  // of 10 and 26 weeks, group 4 reads 5 to 9 and group 5 reads 10 to 25.
  c[4] = StrFormat(SJ(u8" 5～%2d週").c_str(), s1 - 1);
  c[5] = StrFormat(SJ(u8"%2d～%2d週").c_str(), s1, s2 - 1);
  // At 26 weeks the ready-made half-year caption stays.
  if (s2 != 26) c[6] = StrFormat(SJ(u8"%2d週以上").c_str(), s2);
  const std::string range =
      StrFormat(SJ(u8"%1d-%1d週").c_str(), in.ranges.interval.low, in.ranges.interval.high);
  // The length is counted in bytes and decides how much of the prefix still fits. In Shift-JIS the
  // week sign takes two bytes: 1-4 gives five bytes and gets the prefix with a space, 5-12 gives
  // six and loses the space, 10-12 gives seven and stands alone.
  if (range.size() <= 5) {
    c[14] = SJ(u8"指 ") + range;
  } else if (range.size() == 6) {
    c[14] = SJ(u8"指") + range;
  } else {
    c[14] = range;
  }
  return c;
}

// Groups 0-6: the interval of `w` weeks.
void IntervalBandHits(const SumBuildInput& in, int w, SumHits& hits) {
  // The caller must keep 0 out, since it would slip past the first two tests and be taken for a
  // layoff in group 5. With limits of 10 and 26 weeks, 4 weeks joins group 3, 9 joins 4, 12 joins
  // 5 and 26 joins 6. The order of the tests matters, as the third has no lower limit of its own.
  if (w >= 1 && w <= 4) {
    hits.Add(w - 1);
  } else if (w > 4 && w < in.layoffWeeks) {
    hits.Add(4);
  } else if (w < in.longLayoffWeeks) {
    hits.Add(5);
  } else if (w < 990) {
    // The limit of 990 keeps the first-start mark, 991 once its sign is dropped, out of the long
    // layoffs.
    hits.Add(6);
  }
}

void IntervalHits(const SumBuildInput& in, int i, SumHits& hits) {
  // A row beyond the previous-run list goes on without a previous run, so prev below may be null.
  if (!BeyondList(in, i) && FilteredEntry(in, i) == nullptr) return;
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int e = row.OSKankaku;
  // The bands use the size of the interval without its sign, while the first-start test and the
  // user range below read the signed value.
  const int w = std::abs(e);
  const OS_UD* prev = FilteredEntry(in, i);
  if (in.membership) {
    // The drill-down tests the bands whatever the previous run, and takes
    // into "不明・他" every row without a loaded previous run, first starts too.
    if (e == kFirstStart) hits.Add(7);
    if (e != 0) IntervalBandHits(in, w, hits);
    if (e == 0 || prev == nullptr || prev->OSStatus != kRunLoaded) hits.Add(8);
  } else if (e == kFirstStart) {
    // Outside the drill-down these three branches exclude each other, so a row joins at most one
    // of the groups 0-8.
    hits.Add(7);
  } else if (e != 0 && prev != nullptr && prev->OSStatus == kRunLoaded) {
    IntervalBandHits(in, w, hits);
  } else {
    hits.Add(8);
  }
  // The user range and the runs since a rest are tested in both modes and come on top of the
  // interval group.
  if (in.ranges.interval.Holds(e)) hits.Add(14);
  const int r = row.OSRunsSinceRest;
  // The second run after a rest gives group 9 and the fifth gives 12; from the sixth on they share
  // 13. A count below 2 joins none.
  if (r >= 2 && r <= 5) hits.Add(r + 7);
  if (r >= 6) hits.Add(13);
}

// The class of a position or popularity: 1-5 its own, 6-9 and 10-28
// together; -1 for none.
int PlaceClass(int p) {
  // The result is an offset into a block of seven groups, so callers test for -1 before adding it
  // to the start of a block.
  if (p >= 1 && p <= 5) return p - 1;
  if (p >= 6 && p <= 9) return 5;
  if (p >= 10 && p <= 28) return 6;
  return -1;
}

// The comparisons below treat 0 as no rank and a larger number as a higher class.
int Rank5(uint8_t cls) { return ClassRank5(static_cast<ClassCode>(cls)); }

// ---- 30 前走着順(入線), 140 前走着順(確定) (fixed 48) ----

std::vector<std::string> ChakuCaptions(const SumBuildInput& in) {
  // Groups 0-6, 8-14, 15-21 and 22-28 are blocks of seven in the order of PlaceClass: all races,
  // then a previous race of the same, a lower and a higher class. Groups 32-44 are the single
  // positions 6-18, which is why the hits add 26 to the position.
  std::vector<std::string> c =
      Captions({u8"前走１着",   u8"前走２着",   u8"前走３着",   u8"前走４着",   u8"前走５着",
                u8"前走6～9着", u8"前走10着～", u8"",           u8"同級１着",   u8"同級２着",
                u8"同級３着",   u8"同級４着",   u8"同級５着",   u8"同級6～9着", u8"同級10着～",
                u8"下級１着",   u8"下級２着",   u8"下級３着",   u8"下級４着",   u8"下級５着",
                u8"下級6～9着", u8"下級10着～", u8"上級１着",   u8"上級２着",   u8"上級３着",
                u8"上級４着",   u8"上級５着",   u8"上級6～9着", u8"上級10着～", u8"同級2～5着",
                u8"同級2～3着", u8"同級4～6着", u8"前走６着",   u8"前走７着",   u8"前走８着",
                u8"前走９着",   u8"前走10着",   u8"前走11着",   u8"前走12着",   u8"前走13着",
                u8"前走14着",   u8"前走15着",   u8"前走16着",   u8"前走17着",   u8"前走18着",
                u8"取消除外",   u8"　失格",     u8"競走中止"});
  for (std::string& t : c) t = Relabel(in, t);
  // Made after the relabelling: it keeps "前".
  c[7] =
      StrFormat(SJ(u8"指 前%1d-%1d着").c_str(), in.ranges.prevChaku.low, in.ranges.prevChaku.high);
  return c;
}

// The drill-down's groups of kinds 30 and 140: the user range alone, the
// class groups also for a position outside 1-28 (14 down, 21 up a class),
// 29-31 also between two races without a class rank, the abnormal runs by
// their code alone.
void ChakuMemberHits(const SumBuildInput& in, const OS_UD& row, const OS_UD& prev, int p, SumHits& hits) {
  const int k = PlaceClass(p);
  const int a = prev.OSIjyo;
  // Tested whatever the position, so a run with both an abnormal code and a position joins groups
  // for both. Outside the drill-down the code counts only without a position.
  if (a >= 1 && a <= 3) hits.Add(45);
  if (a == 5) hits.Add(46);
  if (a == 4) hits.Add(47);
  if (in.ranges.prevChaku.Holds(p)) hits.Add(7);
  if (k >= 0) hits.Add(k);
  const int b = Rank5(prev.OSClass), c = Rank5(row.OSClass);
  // Ranks are compared only when both are known. A position of 3 between two races of rank 2 gives
  // k = 2, hence groups 2 and 10, and 29 and 30 by the tests further down.
  if (b * c > 0) {
    if (b == c && k >= 0) hits.Add(k + 8);
    if (b < c) hits.Add(k >= 0 ? k + 15 : 14);
    if (b > c) hits.Add(k >= 0 ? k + 22 : 21);
  }
  if ((b * c > 0 && b == c) || (b == 0 && c == 0)) {
    if (p >= 2 && p <= 5) hits.Add(29);
    if (p >= 2 && p <= 3) hits.Add(30);
    if (p >= 4 && p <= 6) hits.Add(31);
  }
  if (p >= 6 && p <= 18) hits.Add(p + 26);
}

// Both kinds share captions and groups; the flag alone chooses which of the two stored positions
// is read.
void ChakuHits(bool kakutei, const SumBuildInput& in, int i, SumHits& hits) {
  const OS_UD* prev = FilteredEntry(in, i);
  if (prev == nullptr) return;
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int p = kakutei ? prev->OSKakutei : prev->OSNyusen;
  if (in.membership) {
    ChakuMemberHits(in, row, *prev, p, hits);
    return;
  }
  const int k = PlaceClass(p);
  // Without a position in 1-28 the row can join just an abnormal group. The return also keeps -1
  // out of the sums below and skips the user range.
  if (k < 0) {
    const int a = prev->OSIjyo;
    if (a >= 1 && a <= 3) hits.Add(45);
    if (a == 4) hits.Add(47);
    if (a == 5) hits.Add(46);
    return;
  }
  hits.Add(k);
  const int b = Rank5(prev->OSClass), c = Rank5(row.OSClass);
  // Position 7 with rank 2 before and 3 now gives k = 5: group 5, then 20 as coming from a lower
  // class, and 33 for the single position.
  if (b * c > 0) {
    if (b == c) {
      hits.Add(k + 8);
      // These overlap on purpose of their captions: position 3 joins both 29 and 30, and position
      // 5 joins 29 and 31.
      if (p >= 2 && p <= 5) hits.Add(29);
      if (p >= 2 && p <= 3) hits.Add(30);
      if (p >= 4 && p <= 6) hits.Add(31);
    } else if (b < c) {
      hits.Add(k + 15);
    } else {
      hits.Add(k + 22);
    }
  }
  if (p >= 6 && p <= 18) hits.Add(p + 26);
  if (in.ranges.prevChaku.Holds(p)) hits.Add(7);
}

// ---- 31 前走人気 (fixed 38) ----

std::vector<std::string> NinkiCaptions(const SumBuildInput& in) {
  // Four blocks of seven again, but with no user group between them, so the same-class block
  // starts at 7 and not at 8 as for the positions. Groups 28-33 are comparisons and 34-37 the user
  // range.
  std::vector<std::string> c =
      Captions({u8"前走１人気", u8"前走２人気", u8"前走３人気", u8"前走４人気", u8"前走５人気",
                u8"前走6～9人", u8"前走10人～", u8"同級１人気", u8"同級２人気", u8"同級３人気",
                u8"同級４人気", u8"同級５人気", u8"同級6～9人", u8"同級10人～", u8"下級１人気",
                u8"下級２人気", u8"下級３人気", u8"下級４人気", u8"下級５人気", u8"下級6～9人",
                u8"下級10人～", u8"上級１人気", u8"上級２人気", u8"上級３人気", u8"上級４人気",
                u8"上級５人気", u8"上級6～9人", u8"上級10人～", u8"今人>前人",  u8"今人<前人",
                u8"今人=前人",  u8"前人>前着",  u8"前人<前着",  u8"前人=前着",  u8"",
                u8"同・同級",   u8"同・下級",   u8"同・上級"});
  // Filled in before the relabelling, so unlike the user caption of the positions this one passes
  // through Relabel too.
  c[34] =
      StrFormat(SJ(u8"指 %1d-%1d人").c_str(), in.ranges.prevNinki.low, in.ranges.prevNinki.high);
  for (std::string& t : c) t = Relabel(in, t);
  return c;
}

// Groups 28-33 of kind 31: the popularity now against the previous one and
// the previous popularity against the previous arrival.
void NinkiCompareHits(const OS_UD& row, const OS_UD& prev, SumHits& hits) {
  const int b = prev.OSNinki, c = row.OSNinki;
  // A popularity of 0 on either side makes the product 0 and skips the comparison.
  if (b * c != 0) {
    if (b < c) hits.Add(28);
    if (b > c) hits.Add(29);
    if (b == c) hits.Add(30);
  }
  // This part needs just the previous popularity. A horse third favourite before, fifth now and
  // first home last time joins 28 above and 31 here.
  if (b != 0) {
    const int d = prev.OSNyusen;
    if (d < b) hits.Add(31);
    if (d > b) hits.Add(32);
    if (d == b) hits.Add(33);
  }
}

// The drill-down's groups of kind 31: 28-37 without the previous-run track
// filter, 13 and 20 also for a popularity outside 1-28 between classes, the
// user range alone for 34-37.
void NinkiMemberHits(const SumBuildInput& in, int i, SumHits& hits) {
  // The list is read directly with its own bounds check because FilteredEntry would drop rows that
  // groups 28-37 still need.
  if (in.prevRuns == nullptr || i < 0 || i >= static_cast<int>(in.prevRuns->size())) return;
  const OS_UD& prev = (*in.prevRuns)[static_cast<size_t>(i)];
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int b = prev.OSNinki;
  const int k = PlaceClass(b);
  const int c1 = Rank5(prev.OSClass), c2 = Rank5(row.OSClass);
  // The filter governs the groups 0-27 alone; the user range and the comparisons follow outside
  // this block.
  if (RowPassesPrevTdsFilter(in.filters, prev)) {
    if (k >= 0) hits.Add(k);
    if (c1 * c2 > 0) {
      if (c1 == c2 && k >= 0) hits.Add(k + 7);
      if (c1 < c2) hits.Add(k >= 0 ? k + 14 : 13);
      if (c1 > c2) hits.Add(k >= 0 ? k + 21 : 20);
    }
  }
  if (in.ranges.prevNinki.Holds(b)) {
    hits.Add(34);
    // The ranks are compared here without the product test, so two races without a rank count as
    // the same class.
    if (c1 == c2) hits.Add(35);
    if (c1 < c2) hits.Add(36);
    if (c1 > c2) hits.Add(37);
  }
  NinkiCompareHits(row, prev, hits);
}

void NinkiHits(const SumBuildInput& in, int i, SumHits& hits) {
  if (in.membership) {
    NinkiMemberHits(in, i, hits);
    return;
  }
  const OS_UD* prev = FilteredEntry(in, i);
  if (prev == nullptr) return;
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int b = prev->OSNinki;
  const int k = PlaceClass(b);
  const int c1 = Rank5(prev->OSClass), c2 = Rank5(row.OSClass);
  // A previous popularity outside 1-28 skips the blocks and the user range, but the row still
  // reaches NinkiCompareHits at the end.
  if (k >= 0) {
    hits.Add(k);
    if (c1 * c2 > 0) {
      if (c1 == c2) hits.Add(k + 7);
      if (c1 < c2) hits.Add(k + 14);
      if (c1 > c2) hits.Add(k + 21);
    }
    if (in.ranges.prevNinki.Holds(b)) {
      hits.Add(34);
      if (c1 == c2) hits.Add(35);
      if (c1 < c2) hits.Add(36);
      if (c1 > c2) hits.Add(37);
    }
  }
  NinkiCompareHits(row, *prev, hits);
}

// ---- 39 前走斤量 (fixed 25) ----

std::vector<std::string> FutanCaptions() {
  // Seven weight bands, then the apprentice allowance, the change in weight, and the change in
  // allowance from group 21 on. FutanBand's result is used directly as the group number, so the
  // bands must stay first.
  return Captions({u8"    ～49kg",    u8"49.5～51kg",  u8"51.5～53kg",     u8"53.5～55kg",
                   u8"55.5～57kg",    u8"57.5～59kg",  u8"59.5～",         u8"減：無・不明",
                   u8"減：☆(1K)",     u8"減：△(2K)",   u8"減：▲(3K)",      u8"増減無し",
                   u8"増減±1kg以内",  u8"今回増",      u8"今回1～1.5kg増", u8"今回2～2.5kg増",
                   u8"今回3kg以上増", u8"今回減",      u8"今回1～1.5kg減", u8"今回2～2.5kg減",
                   u8"今回3kg以上減", u8"減：無不→有", u8"減：有　→無不",  u8"減：有　→有",
                   u8"減：無不→無不"});
}

void FutanHits(const SumBuildInput& in, int i, SumHits& hits) {
  const OS_UD* prev = SumPrevEntry(in, i);
  if (prev == nullptr) return;
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int c = prev->OSFutan;
  // A weight between the bands (49.2 kg) leaves the row out of the kind;
  // the drill-down still tests the other groups.
  const int band = FutanBand(c);
  if (band < 0 && !in.membership) return;
  if (band >= 0) hits.Add(band);
  // Allowance marks 0-3 map to groups 7-10; a larger mark joins none of them.
  if (prev->OSMinarai <= 3) hits.Add(7 + prev->OSMinarai);
  const int e = row.OSFutan;
  // Weights are in tenths of a kilogram, so a gap above 50 kg ends the tests, as when the previous
  // weight is 0 and today's is 55 kg. The return also skips the allowance groups 21-24.
  if (e == 0 || std::abs(e - c) > 500) return;
  if (e == c) hits.Add(11);
  // Includes an unchanged weight and overlaps the groups for a rise or fall: 55 kg to 56 kg joins
  // 12, 13 and 14.
  if (std::abs(e - c) <= 10) hits.Add(12);
  if (e > c) {
    hits.Add(13);
    const int d = e - c;
    // The steps leave gaps between them, so a rise of 1.7 kg joins group 13 and none of 14-16.
    if (d >= 10 && d <= 15) hits.Add(14);
    if (d >= 20 && d <= 25) hits.Add(15);
    if (d >= 30) hits.Add(16);
  }
  if (e < c) {
    hits.Add(17);
    const int d = c - e;
    if (d >= 10 && d <= 15) hits.Add(18);
    if (d >= 20 && d <= 25) hits.Add(19);
    if (d >= 30) hits.Add(20);
  }
  // Exactly one of the four groups below applies, as both marks are reduced to present or absent.
  const bool was = prev->OSMinarai != 0, is = row.OSMinarai != 0;
  if (!was && is) hits.Add(21);
  if (was && !is) hits.Add(22);
  if (was && is) hits.Add(23);
  if (!was && !is) hits.Add(24);
}

// ---- 43 前走着差 (fixed 16) ----

std::vector<std::string> MarginCaptions(const SumBuildInput& in) {
  // Winning margins run from large to small and losing ones from small to large, so the two zero
  // margins meet at groups 5 and 6.
  std::vector<std::string> c =
      Captions({u8"勝2.0～", u8"勝1.0～1.9", u8"勝0.6～0.9", u8"勝0.3～0.5", u8"勝0.1～0.2",
                u8"勝0.0", u8"負0.0", u8"負0.1～0.2", u8"負0.3～0.5", u8"負0.6～0.9",
                u8"負1.0～1.9", u8"負2.0～2.9", u8"負3.0～3.9", u8"負4.0～"});
  // The range is held in tenths of a second, the unit MarginHits compares, and divided only for
  // display.
  const double lo = in.ranges.prevMargin.low / 10.0, hi = in.ranges.prevMargin.high / 10.0;
  c.push_back(StrFormat(SJ(u8"指 勝%3.1f～%3.1f").c_str(), lo, hi));
  c.push_back(StrFormat(SJ(u8"指 負%3.1f～%3.1f").c_str(), lo, hi));
  return c;
}

void MarginHits(const SumBuildInput& in, int i, SumHits& hits) {
  const OS_UD* prev = SumPrevEntry(in, i);
  if (prev == nullptr) return;
  // The sign is dropped, so the arrival order below decides whether the margin was a win or a
  // defeat.
  const int d = std::abs(prev->OSTimeSa);
  if (d == kNoTimeDifference) return;
  const bool won = prev->OSNyusen == 1;
  // The limits are inclusive tenths: a win by 0.7 seconds is 7 and joins group 2, whose caption
  // covers 0.6 to 0.9.
  if (won) {
    if (d == 0)
      hits.Add(5);
    else if (d <= 2)
      hits.Add(4);
    else if (d <= 5)
      hits.Add(3);
    else if (d <= 9)
      hits.Add(2);
    else if (d <= 19)
      hits.Add(1);
    else
      hits.Add(0);
  } else {
    // Defeats are split further at the top: 2.5 seconds is 25 and joins group 11, where a win of
    // that size would share group 0 with all from 2.0 up.
    if (d == 0)
      hits.Add(6);
    else if (d <= 2)
      hits.Add(7);
    else if (d <= 5)
      hits.Add(8);
    else if (d <= 9)
      hits.Add(9);
    else if (d <= 19)
      hits.Add(10);
    else if (d <= 29)
      hits.Add(11);
    else if (d <= 39)
      hits.Add(12);
    else
      hits.Add(13);
  }
  // The drill-down's losers' range needs an arrival order of 2 or more.
  if (in.ranges.prevMargin.Holds(d) && (won || !in.membership || prev->OSNyusen >= 2)) hits.Add(won ? 14 : 15);
}

}  // namespace

bool IsRunScaleKind(int kind) {
  switch (kind) {
    case kSumKindInterval:
    case kSumKindPrevNyusen:
    case kSumKindPrevKakutei:
    case kSumKindPrevNinki:
    case kSumKindPrevKinryo:
    case kSumKindPrevMargin:
      return true;
    default:
      return false;
  }
}

// Most captions depend on the layoff limits or user ranges in the input, so a list built before a
// setting changed no longer matches the hits.
std::vector<std::string> RunScaleCaptions(int kind, const SumBuildInput& in) {
  switch (kind) {
    case kSumKindInterval:
      return IntervalCaptions(in);
    case kSumKindPrevNyusen:
    case kSumKindPrevKakutei:
      return ChakuCaptions(in);
    case kSumKindPrevNinki:
      return NinkiCaptions(in);
    case kSumKindPrevKinryo:
      return FutanCaptions();
    case kSumKindPrevMargin:
      return MarginCaptions(in);
    default:
      return {};
  }
}

// Hits are added for row i alone, and a row may join several groups or none. Kinds that
// IsRunScaleKind rejects add nothing.
void RunScaleHits(int kind, const SumBuildInput& in, int i, SumHits& hits) {
  switch (kind) {
    case kSumKindInterval:
      IntervalHits(in, i, hits);
      break;
    case kSumKindPrevNyusen:
      ChakuHits(false, in, i, hits);
      break;
    case kSumKindPrevKakutei:
      ChakuHits(true, in, i, hits);
      break;
    case kSumKindPrevNinki:
      NinkiHits(in, i, hits);
      break;
    case kSumKindPrevKinryo:
      FutanHits(in, i, hits);
      break;
    case kSumKindPrevMargin:
      MarginHits(in, i, hits);
      break;
    default:
      break;
  }
}

}  // namespace zelq::prev_kinds
