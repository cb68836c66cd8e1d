// The previous-run scales by the previous race: 32 "前走クラス", 33
// "前走場所", 34 "前走距離", 38 "前走馬場状態".
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_race_meeting_area.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_prev_kinds_parts.h"

namespace zelq::prev_kinds {

namespace {

// The callers read 1 to 10 as central racecourses and a result above 10 as a local one, so a code
// that gives 0 or less joins none of the groups tested by number.
int PlaceNumber(const OS_UD& run) { return StrToIntZ(run.OSJyoCD.view()); }

// An overseas racecourse: its code carries a capital letter.
bool OverseasPlace(const OS_UD& run) {
  for (char ch : run.OSJyoCD.view()) {
    if (ch >= 'A' && ch <= 'Z') return true;
  }
  return false;
}

// PlaceHits reads the result as 0 right-handed, 1 left-handed and 2 straight, the order of the
// captions from group 20 on. The year goes in with the racecourse, the distance and the course
// flags, so each run is judged with its own year.
int Direction(const OS_UD& run) {
  return CourseDirection(FullYear(run.OSYear.view()), PlaceNumber(run), run.OSKyori,
                         static_cast<CourseFlags>(run.OSCourseFlags));
}

// ---- 32 前走クラス (fixed 25; central races only) ----

std::vector<std::string> ClassCaptions() {
  // The position in this list is the group number that the hit functions add: 0-2 compare the two
  // classes, 3-22 come from RaceClassHits, and 23 and 24 are the local and overseas racecourses. A
  // caption put in the middle would shift every number after it.
  return Captions({u8"同クラス", u8"昇級戦",   u8"降級戦",   u8"  新馬",   u8" 未勝利",
                   u8" 500万下", u8"1000万下", u8"1600万下", u8"OPEN特別", u8"  Ｇ３",
                   u8"  Ｇ２",   u8"  Ｇ１",   u8"  障害",   u8"  重賞",   u8"牝馬限定",
                   u8"ハンデ戦", u8"500万下*", u8"  平場",   u8"  特別",   u8"２歳限定",
                   u8"３歳限定", u8"３歳以上", u8"４歳以上", u8"　地方",   u8"　海外"});
}

// Both ends belong to the band. A class that falls between two bands joins no band group, though
// the tests after the loop may still place it.
struct ClassBand {
  int low, high, group;
};
// Two separate bands lead to group 8, so the table cannot be indexed by group.
constexpr ClassBand kClassBands[] = {{8, 15, 3},     {4, 7, 4},     {16, 23, 5},   {36, 43, 6},
                                     {56, 67, 7},    {128, 131, 8}, {144, 147, 8}, {160, 163, 9},
                                     {176, 179, 10}, {192, 195, 11}};

// The previous race classed as kind 5 classes a race, into groups 3-22.
void RaceClassHits(const OS_UD& race, SumHits& hits) {
  // The tests are independent and one race usually joins several groups. Class 145 joins group 8
  // through its band and group 13 through the test from 144 up.
  const int c = race.OSClass;
  const int k = race.OSSyubetu;
  for (const ClassBand& b : kClassBands) {
    if (b.low <= c && c <= b.high) hits.Add(b.group);
  }
  if ((race.OSCourseFlags & kCourseJump) != 0) hits.Add(12);
  if (c >= 144) hits.Add(13);
  // The low four bits and the bits above them are tested apart, so a value of 0x12 joins both 14
  // and 15.
  if ((race.OSJoken & 0x0F) == 2) hits.Add(14);
  if ((race.OSJoken >> 4) == 1) hits.Add(15);
  // A subset of group 5: a race of class 16-23 is already counted there by its band, and kinds 11
  // and 12 add it here as well.
  if (c >= 16 && c <= 23 && (k == 11 || k == 12)) hits.Add(16);
  // A grade that is neither a space nor a letter from A to H joins neither 17 nor 18.
  if (race.OSGrade == ' ') hits.Add(17);
  if (race.OSGrade >= 'A' && race.OSGrade <= 'H') hits.Add(18);
  // Each kind number appears in one of the four tests from here on, so a race joins at most one of
  // the groups 19-22.
  if (k == 11 || k == 21) hits.Add(19);
  if (k == 12 || k == 22) hits.Add(20);
  if (k == 13 || k == 18 || k == 23) hits.Add(21);
  if (k == 14 || k == 19 || k == 24) hits.Add(22);
}

// The drill-down takes a row on any racecourse; groups 23 and 24 read the
// previous racecourse alone, the others need the previous run read, central
// and through the previous-run track filter.
void ClassMemberHits(const SumBuildInput& in, int i, SumHits& hits) {
  if (in.prevRuns == nullptr || i < 0 || i >= static_cast<int>(in.prevRuns->size())) return;
  const OS_UD& prev = (*in.prevRuns)[static_cast<size_t>(i)];
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int c = PlaceNumber(prev);
  // Tested before the status and the filter below, so a previous run that is not loaded or is
  // filtered out can still join 23 or 24.
  if (c > 10) hits.Add(23);
  if (OverseasPlace(prev)) hits.Add(24);
  if (c < 1 || c > 10 || prev.OSStatus != kRunLoaded || !RowPassesPrevTdsFilter(in.filters, prev)) return;
  RaceClassHits(prev, hits);
  const int e = ClassRank5(prev.OSClass), f = ClassRank5(row.OSClass);
  // A rank of 0 on either side makes the product 0 and leaves the row out of the comparison. With
  // ranks 2 before and 3 now the product is 6 and the row joins group 1, a rise in class.
  if (e * f > 0) hits.Add(e == f ? 0 : (e < f ? 1 : 2));
}

// Outside the drill-down the row itself must be a central race, and the previous run must come
// through FilteredEntry before even groups 23 and 24 are tested.
void ClassHits(const SumBuildInput& in, int i, SumHits& hits) {
  if (in.membership) {
    ClassMemberHits(in, i, hits);
    return;
  }
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  if (!SumCentralRace(row)) return;
  const OS_UD* prev = FilteredEntry(in, i);
  if (prev == nullptr) return;
  const int c = PlaceNumber(*prev);
  if (c > 10) hits.Add(23);
  if (OverseasPlace(*prev)) hits.Add(24);
  if (c < 1 || c > 10) return;
  RaceClassHits(*prev, hits);
  const int e = ClassRank5(prev->OSClass), f = ClassRank5(row.OSClass);
  if (e * f > 0) hits.Add(e == f ? 0 : (e < f ? 1 : 2));
}

// ---- 33 前走場所 (fixed 47) ----

std::vector<std::string> PlaceCaptions() {
  // The first ten captions follow the racecourse codes 1-10, which is why PlaceHits adds code - 1.
  // The list after them starts at group 10.
  std::vector<std::string> c;
  for (int code = 1; code <= 10; ++code) c.push_back("  " + PlaceName(code));
  for (std::string& t :
       Captions({u8"  地方",   u8"  海外",   u8" 同場所", u8" 別場所", u8" 東開催", u8" 西開催",
                 u8"中央開催", u8"ローカル", u8" 表開催", u8" 裏開催", u8" 右回り", u8" 左回り",
                 u8"  直線",   u8" 右→右",   u8" 左→左",  u8" 右→左",  u8" 左→右",  u8"　門別",
                 u8"  旭川",   u8"札幌(地)", u8"  盛岡",  u8"  水沢",  u8" 宇都宮", u8"  浦和",
                 u8"　船橋",   u8"  大井",   u8"  川崎",  u8"  金沢",  u8"　笠松",  u8" 名古屋",
                 u8"  園田",   u8"  姫路",   u8"　福山",  u8"  高知",  u8"  佐賀",  u8"  荒尾",
                 u8"他・地方"})) {
    // The loop keeps the temporary list alive until it ends, so its strings can be moved out
    // instead of copied.
    c.push_back(std::move(t));
  }
  return c;
}

// Local racecourse codes of groups 27-45, in group order.
constexpr int kLocalPlaces[] = {30, 34, 58, 35, 36, 40, 42, 43, 44, 45,
                                46, 47, 48, 50, 51, 53, 54, 55, 56};

// One previous run joins a group for each question asked of it. With code 5 both before and now,
// the row joins 4 for the racecourse, 14 for the eastern meetings, 16 for the central ones and 12
// for the same racecourse.
void PlaceHits(const SumBuildInput& in, int i, SumHits& hits, MeetingAreaMemo* areas) {
  const OS_UD* prev = SumPrevEntry(in, i);
  if (prev == nullptr) return;
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int c = PlaceNumber(*prev);
  if (c >= 1 && c <= 10) hits.Add(c - 1);
  if (c >= 7 && c <= 10) hits.Add(15);
  if (c >= 3 && c <= 6) hits.Add(14);
  if (c == 5 || c == 6 || c == 8 || c == 9) hits.Add(16);
  // Together with the line above this splits the codes 1-10 completely, so a central racecourse
  // joins either 16 or 17.
  if ((c >= 1 && c <= 4) || c == 7 || c == 10) hits.Add(17);
  if (c > 10) hits.Add(10);
  if (OverseasPlace(*prev)) hits.Add(11);
  // The test for a code above 0 keeps two rows without a usable code from counting as the same
  // racecourse.
  if (c > 0) hits.Add(c == PlaceNumber(row) ? 12 : 13);
  const std::string raceKey = RunRaceKey(*prev), mmdd = prev->OSMonth.str() + prev->OSDay.str();
  // The memo is optional: without one the area is worked out directly from the same key, date and
  // plan setting.
  const int a = static_cast<int>(areas != nullptr ? areas->Of(raceKey, mmdd, in.meetingAreaByPlan)
                                                  : RaceMeetingArea(raceKey, mmdd, in.meetingAreaByPlan));
  if (a < 2) hits.Add(18);
  if (a == 2) hits.Add(19);
  const int g = Direction(*prev);
  // A direction of 3 or more joins no group.
  if (g < 3) hits.Add(20 + g);
  // The pairs need a turn on both sides, so a straight course before or now gives none. Left
  // before and right now joins 21 here above and 26 below.
  if (g == 0 || g == 1) {
    const int m = Direction(row);
    if (g == 0 && m == 0) hits.Add(23);
    if (g == 1 && m == 1) hits.Add(24);
    if (g == 0 && m == 1) hits.Add(25);
    if (g == 1 && m == 0) hits.Add(26);
  }
  if (c > 10) {
    // The position in the table gives the group, so the table and the captions from 27 on must
    // keep the same order. Code 42 stands at position 6 and gives group 33; a code not in the
    // table goes to 46.
    const int* at = std::find(std::begin(kLocalPlaces), std::end(kLocalPlaces), c);
    hits.Add(at != std::end(kLocalPlaces) ? 27 + static_cast<int>(at - std::begin(kLocalPlaces))
                                          : 46);
  }
}

// ---- 34 前走距離 (fixed 36) ----

constexpr int kDistances[] = {1000, 1150, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000,
                              2100, 2200, 2300, 2400, 2500, 2600, 2800, 3000, 3200, 3400, 3600};

// Eight comparisons come first, then one caption per entry of kDistances as groups 8-29, then the
// five bands and the jump group. A new distance in the table would shift the fixed numbers 30-35
// used in DistanceHits.
std::vector<std::string> DistanceCaptions() {
  std::vector<std::string> c =
      Captions({u8"同距離", u8"±200以内", u8"±400以内", u8"±600以内", u8"今回延長", u8"今回短縮",
                u8"500m以上延長", u8"500m以上短縮"});
  for (int d : kDistances) c.push_back(std::to_string(d) + "m");
  for (std::string& t : Captions({u8"1000m～1300m", u8"1400m～1600m", u8"1700m～2000m",
                                  u8"2100m～2400m", u8"2500m～", u8"前走障害"})) {
    c.push_back(std::move(t));
  }
  return c;
}

void DistanceHits(const SumBuildInput& in, int i, SumHits& hits) {
  const OS_UD* prev = SumPrevEntry(in, i);
  if (prev == nullptr) return;
  const int b = prev->OSKyori;
  if (b == 0) return;
  // A previous jump race joins group 35 alone; its distance is not compared with today's.
  if (SumJumpRace(*prev)) {
    hits.Add(35);
    return;
  }
  const int d = (*in.rows)[static_cast<size_t>(i)].OSKyori;
  const int* at = std::find(std::begin(kDistances), std::end(kDistances), b);
  // A distance missing from the table gets no group of its own but still takes part in the
  // comparisons and bands below.
  if (at != std::end(kDistances)) hits.Add(8 + static_cast<int>(at - std::begin(kDistances)));
  // The three limits are nested. From 1600 m to 1800 m the gap is 200, so the row joins 1, 2 and
  // 3, and also 4 as a longer race.
  const int gap = std::abs(d - b);
  if (d == b) hits.Add(0);
  if (gap <= 200) hits.Add(1);
  if (gap <= 400) hits.Add(2);
  if (gap <= 600) hits.Add(3);
  if (b < d) hits.Add(4);
  if (d < b) hits.Add(5);
  if (d - b >= 500) hits.Add(6);
  if (b - d >= 500) hits.Add(7);
  if (in.membership) {
    // The drill-down's bands leave the distances between them out.
    if (b <= 1300) hits.Add(30);
    if (b >= 1400 && b <= 1600) hits.Add(31);
    if (b >= 1700 && b <= 2000) hits.Add(32);
    if (b >= 2100 && b <= 2400) hits.Add(33);
    if (b >= 2500) hits.Add(34);
  } else if (b <= 1300) {
    // This chain has no gaps, unlike the drill-down's tests: 1350 m goes to group 31 and 2450 m to
    // group 34 here, while the drill-down puts neither in a band.
    hits.Add(30);
  } else if (b <= 1600) {
    hits.Add(31);
  } else if (b <= 2000) {
    hits.Add(32);
  } else if (b > 2400) {
    hits.Add(34);
  } else {
    hits.Add(33);
  }
}

// ---- 38 前走馬場状態 (fixed 18) ----

std::vector<std::string> GoingCaptions() {
  // The order carries the arithmetic in GoingHits: four goings on turf, the same four on dirt,
  // then the surfaces, and from 11 on the pairs of previous and present surface.
  return Captions({u8"芝・ 良", u8"芝・稍重", u8"芝・ 重", u8"芝・不良", u8"ダ・ 良", u8"ダ・稍重",
                   u8"ダ・ 重", u8"ダ・不良", u8"芝", u8"ダート", u8"障害", u8"芝→芝", u8"芝→ダ",
                   u8"ダ→芝", u8"ダ→ダ", u8"障→障", u8"平→障", u8"障→平"});
}

void GoingHits(const SumBuildInput& in, int i, SumHits& hits) {
  const OS_UD* prev = SumPrevEntry(in, i);
  if (prev == nullptr) return;
  const OS_UD& row = (*in.rows)[static_cast<size_t>(i)];
  const int flags = prev->OSCourseFlags;
  // Kept as 0 or 1 because it is multiplied into the group numbers below.
  const int prevDirt = (flags & kCourseDirt) != 0 ? 1 : 0;
  const bool prevJump = (flags & kCourseJump) != 0;
  const bool rowJump = SumJumpRace(row);
  if (prevJump) {
    hits.Add(10);
  } else {
    hits.Add(prevDirt != 0 ? 9 : 8);
  }
  const int g = prev->OSBaba;
  // The drill-down reads a race without a track code by its surface bits.
  const int noCode = in.membership ? 0 : kCourseNoCode;
  // Going and surface pairs are for two flat races with a known going; a jump race on either side
  // is left to the groups 15-17.
  if ((flags & (kCourseJump | noCode)) == 0 && g != 0 && !rowJump) {
    // Going 3 on dirt gives e = 7 and group 6. If today's race is on dirt too, the next step adds
    // 11 + 1 + 2 = 14, dirt to dirt.
    const int e = g + 4 * prevDirt;
    if (e <= 8) hits.Add(e - 1);
    hits.Add(11 + ((row.OSCourseFlags & kCourseDirt) != 0 ? 1 : 0) + 2 * prevDirt);
  }
  // These three need neither a going nor a track code. Two flat races join none of them.
  if (prevJump && rowJump) hits.Add(15);
  if (!prevJump && rowJump) hits.Add(16);
  if (prevJump && !rowJump) hits.Add(17);
}

}  // namespace

bool IsRaceScaleKind(int kind) { return kind == 32 || kind == 33 || kind == 34 || kind == 38; }

// The captions' positions are the group numbers that RaceScaleHits adds for the same kind, so the
// two must change together. Another kind gives an empty list.
std::vector<std::string> RaceScaleCaptions(int kind) {
  switch (kind) {
    case kSumKindPrevClass:
      return ClassCaptions();
    case kSumKindPrevPlace:
      return PlaceCaptions();
    case kSumKindPrevDistance:
      return DistanceCaptions();
    case kSumKindPrevGoing:
      return GoingCaptions();
    default:
      return {};
  }
}

// Only the racecourse kind uses the memo, and it accepts null there. The hits are added to what
// the caller passes in; nothing is cleared here.
void RaceScaleHits(int kind, const SumBuildInput& in, int i, SumHits& hits, MeetingAreaMemo* areas) {
  switch (kind) {
    case kSumKindPrevClass:
      ClassHits(in, i, hits);
      break;
    case kSumKindPrevPlace:
      PlaceHits(in, i, hits, areas);
      break;
    case kSumKindPrevDistance:
      DistanceHits(in, i, hits);
      break;
    case kSumKindPrevGoing:
      GoingHits(in, i, hits);
      break;
    default:
      break;
  }
}

}  // namespace zelq::prev_kinds
