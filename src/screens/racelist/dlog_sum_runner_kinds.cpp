// Age, weight carried, body weight, bracket and horse number, blinker and
// the other runner attributes of the aggregation.
#include "screens/racelist/dlog_sum_runner_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <iterator>
#include <string>

#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/weight_for_age.h"
#include "screens/racelist/dlog_sum_fixed_frame.h"
#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

namespace {

// Sorts runs into fixed groups by attributes of the runner. A build first adds the captions in
// order, then walks the rows, and RunnerHits sends each row to the routine of its kind, which adds
// the number of each group the row belongs to. That number is the caption's position in its list,
// so a caption list and its hit routine have to change together. One row may land in several
// overlapping groups. RunnerGroupsOfRow asks the same RunnerHits about a single row, which keeps
// its answer in step with the build.
std::vector<std::string> RunCaptions(std::initializer_list<const char8_t*> texts) {
  std::vector<std::string> out;
  for (const char8_t* t : texts) out.push_back(detail::SjisFromU8(t));
  return out;
}

// A body weight of 0 or the store's 999 is no weighing.
constexpr int kRunNoValue = 999;
bool BodyWeightKnown(int b) { return b != 0 && b != kRunNoValue; }

// ---- 8 年齢 (fixed 30) ----

std::vector<std::string> AgeCaptions() {
  std::vector<std::string> out;
  // Cut below into pieces of five bytes. This works because the month character takes two bytes in
  // Shift-JIS and the last piece goes without it.
  const std::string quarters = SJ(u8"1-3月4-6月7-9月10-12");
  for (int i = 0; i < 18; ++i) {
    // The scale starts at the third quarter of age two: i = 0 gives at = 2, so age 2 and the piece
    // at index 2. The last, i = 17, gives at = 19, age 6 and the fourth quarter.
    const int at = i + 2;
    out.push_back(ZenkakuDigits(at / 4 + 2) + SJ(u8"歳・") + quarters.substr(static_cast<size_t>(at % 4) * 5, 5));
  }
  out.push_back(SJ(u8"７歳以上"));
  for (int a = 2; a <= 8; ++a) out.push_back(ZenkakuDigits(a) + SJ(u8"歳"));
  for (const std::string& c : RunCaptions({u8"2～3歳", u8"2～3歳春", u8"4歳～", u8"5歳～"})) out.push_back(c);
  return out;
}

// The age here runs one ahead of the captions, so a = 4 is a horse captioned as three years old.
// Groups 0 to 18 hold the quarter, 19 to 25 the single year and 26 to 29 the wider spans.
void AgeHits(const OS_UD& row, SumHits& hits) {
  // Counted from 1 in the birth year; 0 for a key without a birth year.
  const int a = UmaAgeAtYearOld(row.OSUma.UXCode.view(), row.OSYear.view());
  if (a <= 0) return;
  const int m = StrToIntZ(row.OSMonth.view());
  // For a = 4 in January this is 16 + 0 - 14 = 2, the first quarter of age three. The clamp puts
  // earlier runs of two-year-olds into group 0 and ages from seven up into 18.
  const int s = std::clamp(4 * a + (m - 1) / 3 - 14, 0, 18);
  hits.Add(s);
  if (s < 6) hits.Add(26);
  if (s < 4) hits.Add(27);
  if (s > 5) hits.Add(28);
  if (s > 9) hits.Add(29);
  // Group 19 is captioned age two, which is a = 3 here. From a = 10 on there is no single-year
  // group, only the open ones.
  if (a >= 3 && a <= 9) hits.Add(a + 16);
}

// ---- 13 斤量 (fixed 53) ----

const std::vector<std::string>& FutanCaptions() {
  // Positions: 0-6 weight bands, 7-10 allowance, 11-15 share of body weight, 16-18 sign of the
  // difference to the weight for age, 19-28 its size, 29-52 single weights. FutanHits and its
  // helpers return these numbers directly, so an entry inserted in the middle shifts them all.
  static const std::vector<std::string> c = RunCaptions({
      u8"    ～49kg", u8"49.5～51kg", u8"51.5～53kg", u8"53.5～55kg", u8"55.5～57kg", u8"57.5～59kg", u8"59.5～",
      u8"減：無・不明", u8"減：☆(1K)", u8"減：△(2K)", u8"減：▲(3K)", u8"体重比～11.0%", u8"体重比～11.5%",
      u8"体重比～12.0%", u8"体重比～12.5%", u8"体重比～", u8"齢差-", u8"齢差0", u8"齢差+", u8"齢差～-5",
      u8"齢差～-4", u8"齢差～-3", u8"齢差～-2", u8"齢差～-1", u8"齢差～ 0", u8"齢差～+1", u8"齢差～+2",
      u8"齢差～+3", u8"齢差～", u8"～48kg", u8"49kg", u8"50kg", u8"51kg", u8"52kg", u8"53kg", u8"54kg",
      u8"54.5kg", u8"55kg", u8"55.5kg", u8"56kg", u8"56.5kg", u8"57kg", u8"57.5kg", u8"58kg", u8"58.5kg",
      u8"59kg", u8"59.5kg", u8"60kg", u8"60.5kg", u8"61kg", u8"62kg", u8"63kg", u8"64kg～",
  });
  return c;
}

// The exact weights of groups 30-51, tenths of a kilogram.
constexpr int kExactFutan[] = {490, 500, 510, 520, 530, 540, 545, 550, 555, 560, 565,
                               570, 575, 580, 585, 590, 595, 600, 605, 610, 620, 630};

// Takes the share in tenths of a percent, so 110 is 11.0%. A share outside 11 to 300 gets -1 and
// the row joins no share group.
int ShareGroup(int q) {
  if (q >= 11 && q <= 110) return 11;
  if (q >= 111 && q <= 115) return 12;
  if (q >= 116 && q <= 120) return 13;
  if (q >= 121 && q <= 125) return 14;
  if (q >= 126 && q <= 300) return 15;
  return -1;
}

// Takes tenths of a kilogram and files a difference under the next whole kilogram upward: -15 goes
// to 23, captioned up to -1, and -5 goes to 24 together with 0.
int AgeDiffGroup(int d) {
  if (d <= -50) return 19;
  if (d <= -40) return 20;
  if (d <= -30) return 21;
  if (d <= -20) return 22;
  if (d <= -10) return 23;
  if (d <= 0) return 24;
  if (d <= 10) return 25;
  if (d <= 20) return 26;
  if (d <= 30) return 27;
  return 28;
}

// Only listed weights match. 515, for example, gets -1 here although FutanBand still places it in
// band 2.
int ExactFutanGroup(int w) {
  if (w >= 400 && w <= 480) return 29;
  for (size_t i = 0; i < std::size(kExactFutan); ++i) {
    // The index into kExactFutan is the offset from group 30, so that array and the captions from
    // 30 to 51 have to keep the same order.
    if (kExactFutan[i] == w) return 30 + static_cast<int>(i);
  }
  if (w >= 640 && w <= 700) return 52;
  return -1;
}

void FutanHits(const OS_UD& row, SumHits& hits) {
  const int w = row.OSFutan;
  if (const int g = FutanBand(w); g >= 0) hits.Add(g);
  if (row.OSMinarai <= 3) hits.Add(7 + row.OSMinarai);
  // The share of the body weight only with a weighing: a horse without one
  // would otherwise fall into the lowest share.
  const int b = row.OSBataiju;
  // The test also keeps a body weight of 0 out of the division.
  if (BodyWeightKnown(b)) {
    // Tenths of a kilogram over kilograms, times 100, gives tenths of a percent; adding 0.999
    // before floor rounds a fraction up. 570 on 480 kg is 118.75, becomes 119 and falls into group
    // 13, up to 12.0%.
    const int q = static_cast<int>(std::floor(100.0 * w / b + 0.999));
    if (const int g = ShareGroup(q); g >= 0) hits.Add(g);
  }
  // Against the weight for age, from the row's own birth month and day (the
  // race list keeps no birthplace: a horse born from July counts as born in
  // the southern hemisphere).
  const int t = CalcBareiKinryo(UmaAgeAtYear(row.OSUma.UXCode.view(), row.OSYear.view()), row.OSSexCD,
                                row.OSCourseFlags, row.OSUma.UXBirth.view(), {}, RunDate6(row), row.OSKyori,
                                row.OSClass, row.OSSyubetu);
  if (t > 0) {
    // The weight for age is in whole kilograms and the carried weight in tenths. 555 against 57
    // gives -15, hence group 16 for the sign and 23 for the size.
    const int d = w - 10 * t;
    hits.Add(d < 0 ? 16 : (d == 0 ? 17 : 18));
    hits.Add(AgeDiffGroup(d));
  }
  if (const int g = ExactFutanGroup(w); g >= 0) hits.Add(g);
}

// ---- 14 馬体重, 145 前走馬体重 (fixed 21) ----

std::vector<std::string> BataijuCaptions(bool prev, const SumRange& range) {
  std::vector<std::string> out = RunCaptions({u8"    ～399kg", u8" 400～419kg", u8" 420～439kg", u8" 440～459kg",
                                              u8" 460～479kg", u8" 480～499kg", u8" 500～519kg", u8" 520～539kg",
                                              u8" 540～"});
  // The caption shows the limits that BataijuHits tests for group 9; both come from the same range
  // setting.
  out.push_back(StrFormat(SJ(u8"指%1d～%1dkg").c_str(), range.low, range.high));
  for (const std::string& c : RunCaptions({u8"    ～-20kg", u8" -19～-10kg", u8"  -9～ -4kg", u8"  -3～ +3kg",
                                           u8"  +4～ +9kg", u8" +10～+19kg", u8" +20kg～", u8" 不・初・未"})) {
    out.push_back(c);
  }
  out.push_back(prev ? SJ(u8"　前走減") : SJ(u8"　今回減"));
  out.push_back(SJ(u8"　同体重"));
  out.push_back(prev ? SJ(u8"　前走増") : SJ(u8"　今回増"));
  return out;
}

// Fills three independent scales: the weight band, the adjustable range (9), and the change with
// its direction. A weight of 478 gives 1 + 78 / 20 = 4, the band from 460 to 479. Weights below
// 300 or above 700 get no band.
void BataijuHits(const OS_UD& run, const SumRange& range, SumHits& hits) {
  const int b = run.OSBataiju;
  if (b >= 300 && b <= 399) hits.Add(0);
  else if (b >= 400 && b <= 539) hits.Add(1 + (b - 400) / 20);
  else if (b >= 540 && b <= 700) hits.Add(8);
  if (range.Holds(b)) hits.Add(9);
  const int c = run.OSZogen;
  // Without a known change the row goes to 17 alone. Going on would count 999 as a large gain.
  if (c == kRunNoValue) {
    hits.Add(17);
    return;
  }
  if (c < -19) hits.Add(10);
  else if (c <= -10) hits.Add(11);
  else if (c <= -4) hits.Add(12);
  else if (c <= 3) hits.Add(13);
  else if (c <= 9) hits.Add(14);
  else if (c <= 19) hits.Add(15);
  else hits.Add(16);
  hits.Add(c == 0 ? 19 : (c < 0 ? 18 : 20));
}

// ---- 15 枠番, 86 前走枠番 (fixed 8) ----

std::vector<std::string> WakuCaptions() {
  std::vector<std::string> out;
  for (int n = 1; n <= 8; ++n) out.push_back(ZenkakuNum2(n) + SJ(u8"枠"));
  return out;
}

void WakuHits(const OS_UD& run, SumHits& hits) {
  if (run.OSWakuban >= 1 && run.OSWakuban <= 8) hits.Add(run.OSWakuban - 1);
}

// ---- 16 馬番, 87 前走馬番 (fixed 22) ----

std::vector<std::string> UmabanCaptions(bool prev) {
  const std::string lead = prev ? " " : "";
  std::vector<std::string> out;
  for (int n = 1; n <= 18; ++n) out.push_back(lead + ZenkakuNum2(n) + SJ(u8"番"));
  if (prev) {
    for (const std::string& c : RunCaptions({u8"  他", u8" 偶数", u8" 奇数", u8" 大外"})) out.push_back(c);
  } else {
    for (const std::string& c : RunCaptions({u8"他", u8"偶数", u8"奇数", u8"大外"})) out.push_back(c);
  }
  return out;
}

// Numbers above 18 share group 18, and a number below 1 gives no group at all. Horse 16 in a field
// of 16 lands in 19 (even), 21 (outermost) and 15 (its own number).
void UmabanHits(const OS_UD& row, SumHits& hits) {
  const int h = StrToIntZ(row.OSUmaban.view());
  if (h < 1) return;
  hits.Add(h % 2 != 0 ? 20 : 19);
  if (h == row.OSTorokuTosu) hits.Add(21);
  hits.Add(h <= 18 ? h - 1 : 18);
}

// Unlike the current-run routine, a number outside 1 to 28 still counts here, in group 18, but
// without parity or outermost.
void PrevUmabanHits(const OS_UD& prev, SumHits& hits) {
  const int h = StrToIntZ(prev.OSUmaban.view());
  if (h >= 1 && h <= 28) {
    hits.Add(h % 2 != 0 ? 20 : 19);
    if (h == prev.OSTorokuTosu) hits.Add(21);
  }
  hits.Add(h >= 1 && h <= 18 ? h - 1 : 18);
}

// ---- 44 ブリンカー他 (fixed 22) ----

const std::vector<std::string>& BlinkerCaptions() {
  static const std::vector<std::string> c = RunCaptions({
      u8"BL使用", u8"BL非・不", u8"BL使→使", u8"BL使→非不", u8"BL非不→使", u8"牡", u8"セン", u8"牡・セン", u8"牝",
      u8"  (父)馬", u8"  (外)馬", u8"  [外]馬", u8"  (地)馬", u8"  [地]馬", u8"  (市)馬", u8"(抽)[抽]馬", u8" 無・不明",
      u8"★マーク", u8"非マーク", u8"晴・曇", u8"雨・小雨", u8"雪・小雪",
  });
  return c;
}

// The horse-symbol groups 9-15 and the codes each holds (0 ends a list).
struct SymbolGroup {
  int group;
  std::array<int, 13> codes;
};
// One code may stand in several lists: 40 puts a horse into groups 9, 10 and 12. The first list
// fills all 13 places, so a further code there needs a larger array.
const SymbolGroup kSymbolGroups[] = {
    {9, {3, 7, 8, 9, 12, 17, 19, 20, 23, 25, 27, 40, 41}},
    {10, {6, 11, 16, 20, 22, 40, 41}},
    {11, {26, 27}},
    {12, {5, 9, 10, 11, 12, 40}},
    {13, {21, 22, 23, 24, 25, 41}},
    {14, {4, 8, 10, 12, 18, 19, 24, 25}},
    {15, {1, 2, 7}},
};

// In a build, a blinker code other than 0 and 1 joins group 1; with membership set it joins
// neither 0 nor 1. A null prev only drops the comparisons with the previous run.
void BlinkerHits(const OS_UD& row, const OS_UD* prev, bool membership, SumHits& hits) {
  // Membership's group 1 is blinker code 0 alone.
  if (row.OSBlinker == 1) hits.Add(0);
  else if (!membership || row.OSBlinker == 0) hits.Add(1);
  if (prev != nullptr) {
    if (prev->OSBlinker == 1 && row.OSBlinker == 1) hits.Add(2);
    if (prev->OSBlinker == 1 && row.OSBlinker == 0) hits.Add(3);
    if (prev->OSBlinker == 0 && row.OSBlinker == 1) hits.Add(4);
  }
  switch (row.OSSexCD) {
    case kSexMale:
      hits.Add(5);
      hits.Add(7);
      break;
    case kSexGelding:
      hits.Add(6);
      hits.Add(7);
      break;
    case kSexFemale:
      hits.Add(8);
      break;
    default: break;
  }
  for (const SymbolGroup& s : kSymbolGroups) {
    for (int code : s.codes) {
      // Shorter lists are padded with zeros, so without the test for 0 a row with symbol 0 would
      // match the padding. Such a row belongs to group 16.
      if (code != 0 && code == row.OSUmaKigo) hits.Add(s.group);
    }
  }
  if (row.OSUmaKigo == 0) hits.Add(16);
  hits.Add((row.OSRowFlag & kRowFlagMarked) != 0 ? 17 : 18);
  if (row.OSTenko == 1 || row.OSTenko == 2) hits.Add(19);
  if (row.OSTenko == 3 || row.OSTenko == 4) hits.Add(20);
  if (row.OSTenko == 5 || row.OSTenko == 6) hits.Add(21);
}

// ---- the family ----

void RunnerHits(int kind, const SumBuildInput& in, int i, SumHits& hits) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  switch (kind) {
    case kSumKindAge: AgeHits(row, hits); break;
    case kSumKindKinryo: FutanHits(row, hits); break;
    case kSumKindBodyWeight: BataijuHits(row, in.ranges.weight, hits); break;
    case kSumKindWaku: WakuHits(row, hits); break;
    case kSumKindUmaban: UmabanHits(row, hits); break;
    case kSumKindBlinker: BlinkerHits(row, SumPrevEntry(in, i), in.membership, hits); break;
    case kSumKindPrevWaku: case kSumKindPrevUmaban: case kSumKindPrevBodyWeight: {
      // The three previous-run kinds share this lookup; a row without a usable previous entry
      // joins no group.
      const OS_UD* prev = SumPrevEntry(in, i);
      if (prev == nullptr) break;
      if (kind == 86) WakuHits(*prev, hits);
      if (kind == 87) PrevUmabanHits(*prev, hits);
      if (kind == 145) BataijuHits(*prev, in.ranges.weight, hits);
      break;
    }
    default: break;
  }
}

void RunnerWalk(int kind, const SumBuildInput& in, SumGroups& groups) {
  WalkFixedKind(kind, in, groups, [&](int i, SumHits& hits) { RunnerHits(kind, in, i, hits); });
}

}  // namespace

// The bands leave gaps between the half-kilogram steps: 490 is in band 0, 495 in band 1, and a
// value such as 492 gets -1.
int FutanBand(int w) {
  if (w >= 400 && w <= 490) return 0;
  if (w >= 495 && w <= 510) return 1;
  if (w >= 515 && w <= 530) return 2;
  if (w >= 535 && w <= 550) return 3;
  if (w >= 555 && w <= 570) return 4;
  if (w >= 575 && w <= 590) return 5;
  if (w >= 595 && w <= 700) return 6;
  return -1;
}

// Has to name the same kinds as BuildRunnerSumKind; a kind left out here would build but get an
// empty answer from RunnerGroupsOfRow.
bool IsRunnerSumKind(int kind) {
  switch (kind) {
    case kSumKindAge: case kSumKindKinryo: case kSumKindBodyWeight: case kSumKindWaku:
    case kSumKindUmaban: case kSumKindBlinker: case kSumKindPrevWaku: case kSumKindPrevUmaban:
    case kSumKindPrevBodyWeight: return true;
    default: return false;
  }
}

// Checks the list and the index first because RunnerHits indexes the rows unchecked. Sorting is
// needed since the hit routines add groups out of order, such as parity before the horse number.
std::vector<int> RunnerGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  if (!IsRunnerSumKind(kind) || in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) {
    return {};
  }
  SumHits hits;
  RunnerHits(kind, in, index, hits);
  return hits.Sorted();
}

void SumUmaAge(const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(AgeCaptions(), groups);
  RunnerWalk(8, in, groups);
}

void SumFutan(const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(FutanCaptions(), groups);
  RunnerWalk(13, in, groups);
}

// The flag picks both the direction captions and the kind number, which decides whether the walk
// reads the row itself or its previous run.
void SumBataiju(bool prev, const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(BataijuCaptions(prev, in.ranges.weight), groups);
  RunnerWalk(prev ? 145 : 14, in, groups);
}

void SumWakuban(bool prev, const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(WakuCaptions(), groups);
  RunnerWalk(prev ? 86 : 15, in, groups);
}

void SumUmaban(const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(UmabanCaptions(false), groups);
  RunnerWalk(16, in, groups);
}

void SumPrevUmaban(const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(UmabanCaptions(true), groups);
  RunnerWalk(87, in, groups);
}

void SumBlinkerEtc(const SumBuildInput& in, SumGroups& groups) {
  AddFixedGroups(BlinkerCaptions(), groups);
  RunnerWalk(44, in, groups);
}

// Returns false without touching the groups when the kind belongs elsewhere, so a caller can go on
// to try another family.
bool BuildRunnerSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindAge: SumUmaAge(in, groups); return true;
    case kSumKindKinryo: SumFutan(in, groups); return true;
    case kSumKindBodyWeight: SumBataiju(false, in, groups); return true;
    case kSumKindPrevBodyWeight: SumBataiju(true, in, groups); return true;
    case kSumKindWaku: SumWakuban(false, in, groups); return true;
    case kSumKindPrevWaku: SumWakuban(true, in, groups); return true;
    case kSumKindUmaban: SumUmaban(in, groups); return true;
    case kSumKindPrevUmaban: SumPrevUmaban(in, groups); return true;
    case kSumKindBlinker: SumBlinkerEtc(in, groups); return true;
    default: return false;
  }
}

}  // namespace zelq
