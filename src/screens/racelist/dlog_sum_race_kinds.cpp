// Race attribute kinds of the aggregation: the frame, and the month, class,
// racecourse and distance kinds.
#include "screens/racelist/dlog_sum_race_kinds.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string>
#include <utility>

#include "foundation/corner_count.h"
#include "foundation/course_flags.h"
#include "foundation/meeting_season.h"
#include "foundation/number_parse.h"
#include "foundation/number_texts.h"
#include "foundation/race_keys.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"
#include "screens/racelist/dlog_race_meeting_area.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/dlog_sum_race_kinds_parts.h"

namespace zelq {

namespace race_kinds {

// Counts rows into the fixed groups of one race attribute kind. Each grouping routine appends its
// captions first, then RkWalkRange filters the rows, RkHitsOfRow collects a row's group numbers in
// a Hits, and AddRowToSum adds the row to those groups. The numbers in the hit routines are
// positions in the caption list, so captions and numbers must change together and `groups` must be
// empty on entry. What the race alone decides is worked out once for neighbouring rows of a race,
// and what depends on the runner is added per row. RaceAttrGroupsOfRow takes the same path for one
// row, without filters or memo.
std::string RowRaceId(const OS_UD& row) { return RaceKeyToRaceId(RunRaceKey(row), row.OSMonth.str() + row.OSDay.str()); }

}  // namespace race_kinds

namespace {

using race_kinds::Hits;

int RkPlace(const OS_UD& row) { return StrToIntZ(row.OSJyoCD.view()); }
// Racecourse codes 1-10 are the central ones; the same ten codes are groups 0-9 of kind 6.
bool RkCentral(const OS_UD& row) {
  const int c = RkPlace(row);
  return c >= 1 && c <= 10;
}
std::string RkMmdd(const OS_UD& row) { return row.OSMonth.str() + row.OSDay.str(); }

// Appends in list order, so a caption's place in the list fixes its group number.
void RkCaptions(std::initializer_list<const char8_t*> captions, SumGroups& groups) {
  for (const char8_t* c : captions) groups.emplace_back().key = detail::SjisFromU8(c);
}

// ---- kind 4 "月" (fixed 19) ----

void RkMonthGroups(SumGroups& groups) {
  for (int m = 1; m <= 12; ++m) groups.emplace_back().key = "  " + ZenkakuNum2(m) + SJ(u8"月");
  // After months 0-11 come the quarters 12-15 and the seasons 16-18.
  RkCaptions({u8"１～３月", u8"４～６月", u8"７～９月", u8"10～12月", u8" 春競馬", u8" 夏競馬", u8" 秋競馬"}, groups);
}

void RkMonthHits(const OS_UD& row, Hits& hits) {
  const int m = StrToIntZ(row.OSMonth.view());
  if (m >= 1 && m <= 12) {
    hits.Add(m - 1);
    // Integer division finds the quarter: May gives (5 - 1) / 3 = 1, so group 13, "４～６月".
    hits.Add(12 + (m - 1) / 3);
  }
  // The season is asked for the meeting and date, not derived from the month. 1-3 become groups
  // 16-18; any other answer adds none.
  const int s = MeetingSeason(RunRaceKey(row), RkMmdd(row));
  if (s >= 1 && s <= 3) hits.Add(15 + s);
}

// ---- kind 5 "クラス" (fixed 33; central only) ----

void RkClassGroups(SumGroups& groups) {
  RkCaptions({u8"  新馬", u8" 未勝利", u8" 500万下", u8"1000万下", u8"1600万下", u8"OPEN特別", u8"  Ｇ３",
              u8"  Ｇ２", u8"  Ｇ１", u8"  障害", u8"  重賞", u8"牝馬限定", u8"ハンデ戦", u8"500万下*",
              u8"  平場", u8"  特別", u8" (混合)", u8"  (父)", u8" (市抽)", u8" (国際)", u8" (若手)",
              u8" (九州)", u8" アラブ", u8" (指定)", u8" [指定]", u8" (特指)", u8"  別定", u8"  馬齢",
              u8"  定量", u8"２歳限定", u8"３歳限定", u8"３歳以上", u8"４歳以上"},
             groups);
}

// Class code ranges of groups 0-8, the second range of "OPEN特別" apart.
struct RkClassBand {
  int low, high, group;
};
// The bands do not overlap, so a class code lands in one group at most; a code between them, such
// as 30, lands in none. Group 5 has two bands.
constexpr RkClassBand kRkClassBands[] = {{8, 15, 0},    {4, 7, 1},     {16, 23, 2},   {36, 43, 3},  {56, 67, 4},
                                     {128, 131, 5}, {144, 147, 5}, {160, 163, 6}, {176, 179, 7}, {192, 195, 8}};

// The tests are independent, so one row can join many groups. A new test must keep the total
// within the 16 places of Hits.
void RkClassHits(const OS_UD& row, Hits& hits) {
  const int c = row.OSClass;
  // OSJoken packs two values: 0x12 gives w = 1 and r = 2, which adds groups 12 and 11.
  const int w = row.OSJoken >> 4;
  const int r = row.OSJoken & 0x0F;
  const int k = row.OSSyubetu;
  const std::string_view sym = row.OSKigo.view();
  // A text too short for the position reads as a blank, which matches none of the tests below.
  const char s1 = !sym.empty() ? sym[0] : ' ';
  const char s3 = sym.size() >= 3 ? sym[2] : ' ';
  for (const RkClassBand& b : kRkClassBands) {
    if (b.low <= c && c <= b.high) hits.Add(b.group);
  }
  if ((row.OSCourseFlags & kCourseJump) != 0) hits.Add(9);
  // Overlaps the bands on purpose of the scale: code 161 counts in group 6 and here, code 145 in
  // group 5 and here.
  if (c >= 144) hits.Add(10);
  if (r == 2) hits.Add(11);
  if (w == 1) hits.Add(12);
  // A narrower cut of group 2: a row counted here has already been counted there.
  if (c >= 16 && c <= 23 && (k == 11 || k == 12)) hits.Add(13);
  // A blank grade goes to group 14 and 'A' to 'H' to group 15; any other grade is in neither.
  if (row.OSGrade == ' ') hits.Add(14);
  if (row.OSGrade >= 'A' && row.OSGrade <= 'H') hits.Add(15);
  if (s1 == 'A') hits.Add(16);
  if (s1 == 'B') hits.Add(17);
  if (s1 >= 'C' && s1 <= 'L') hits.Add(18);
  if (s1 == 'N') hits.Add(19);
  if (s3 == '2') hits.Add(20);
  if (s1 == 'M') hits.Add(21);
  if ((row.OSCourseFlags & kCourseArab) != 0) hits.Add(22);
  if (s3 == '1') hits.Add(23);
  if (s3 == '3') hits.Add(24);
  if (s3 == '4') hits.Add(25);
  // Values 2, 3 and 4 become groups 26, 27 and 28; value 1 already went to group 12.
  if (w >= 2 && w <= 4) hits.Add(24 + w);
  if (k == 11 || k == 21) hits.Add(29);
  if (k == 12 || k == 22) hits.Add(30);
  if (k == 13 || k == 18 || k == 23) hits.Add(31);
  if (k == 14 || k == 19 || k == 24) hits.Add(32);
}

// ---- kind 6 "場所" (fixed 27; central only) ----

void RkPlaceGroups(SumGroups& groups) {
  for (int c = 1; c <= 10; ++c) groups.emplace_back().key = "  " + PlaceName(c);
  RkCaptions({u8" 東開催", u8" 西開催", u8"中央開催", u8"ローカル", u8" 表開催", u8" 裏開催", u8" 東遠征",
              u8" 西遠征", u8" 右回り", u8" 左回り", u8"  直線", u8"新潟芝内", u8"新潟芝外", u8"京都芝内",
              u8"京都芝外", u8"阪神芝内", u8"阪神芝外"},
             groups);
}

// The groups of the race itself; the trainer's side apart (RkPlaceTrainerHits).
void RkPlaceRaceHits(const OS_UD& row, bool areaByPlan, bool membership, Hits& hits) {
  const int c = RkPlace(row);
  const bool central = c >= 1 && c <= 10;
  // Membership: a local racecourse still meets the tests by range (code
  // above 6, area, direction).
  if (!central && !membership) return;
  if (central) hits.Add(c - 1);
  // Codes 7 and up are the west side and 3-6 the east; codes 1 and 2 belong to neither.
  if (c >= 7) hits.Add(11);
  if (c >= 3 && c <= 6) hits.Add(10);
  if (central) hits.Add(c == 5 || c == 6 || c == 8 || c == 9 ? 12 : 13);
  const int a = static_cast<int>(RaceMeetingArea(RunRaceKey(row), RkMmdd(row), areaByPlan));
  // Areas 0 and 1 share group 14, area 2 has group 15, and a higher value adds nothing.
  if (a < 2) hits.Add(14);
  if (a == 2) hits.Add(15);
  const int flags = row.OSCourseFlags;
  const int d = CourseDirection(FullYear(row.OSYear.view()), c, row.OSKyori, static_cast<CourseFlags>(flags));
  // Directions 0, 1 and 2 are groups 18, 19 and 20; a higher value adds none.
  if (d <= 2) hits.Add(18 + d);
  // Inner and outer turf loops of 新潟, 京都 and 阪神. Membership tests the
  // dirt and jump bits only.
  const int notTurf = membership ? (kCourseDirt | kCourseJump) : (kCourseDirt | kCourseJump | kCourseNoCode);
  // d < 2 keeps the races of the "直線" group out, so they count in neither loop.
  if ((c == 4 || c == 8 || c == 9) && (flags & notTurf) == 0 && d < 2) {
    // Joins racecourse and loop in one number: the outer loop at code 8 gives 88, found at place
    // 3, so group 24, "京都芝外".
    const int v = 10 * c + ((flags & kCourseOuter) != 0 ? 8 : 0);
    // The order must follow the captions of groups 21-26.
    constexpr int kLoops[] = {40, 48, 80, 88, 90, 98};
    for (int i = 0; i < 6; ++i) {
      if (kLoops[i] == v) hits.Add(21 + i);
    }
  }
}

// "東遠征" and "西遠征": a trainer of the other side.
void RkPlaceTrainerHits(const OS_UD& row, bool membership, Hits& hits) {
  const int c = RkPlace(row);
  // The trainer differs between runners of one race, so these two groups must stay out of the hits
  // that RkRaceMemo shares.
  const int trainer = row.OSChok.KCArea;
  // Membership takes every code above 6 (local racecourses too).
  if (c >= 7 && (c <= 10 || membership) && trainer == 1) hits.Add(17);
  if (c >= 3 && c <= 6 && trainer == 2) hits.Add(16);
}

// ---- kind 7 "距離" (fixed 35; flat races with a track code) ----

constexpr int kRkDistances[] = {1000, 1150, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000,
                              2100, 2200, 2300, 2400, 2500, 2600, 2800, 3000, 3200, 3400, 3600};

void RkDistanceGroups(SumGroups& groups) {
  // The 22 listed distances are groups 0-21; the bands, the two halves and the corner counts
  // follow from 22, 27 and 29.
  for (int d : kRkDistances) groups.emplace_back().key = std::to_string(d) + "m";
  RkCaptions({u8"1000m～1300m", u8"1400m～1600m", u8"1700m～2000m", u8"2100m～2400m", u8"2500m～", u8"～1500m",
              u8"1600m～", u8"コーナー0回", u8"1回(90度)", u8"2回(180度)", u8"3回(270度)", u8"4回(360度)",
              u8"5回(450度)～"},
             groups);
}

bool RkFlatWithTrackCode(const OS_UD& row) { return (row.OSCourseFlags & (kCourseJump | kCourseNoCode)) == 0; }

void RkDistanceHits(const OS_UD& row, bool membership, Hits& hits) {
  // Membership takes every race that is not a jump race, and its bands
  // 23-26 are the listed distances 1400-1600, 1700-2000, 2100-2400 and
  // 2500 m and more.
  if (membership ? (row.OSCourseFlags & kCourseJump) != 0 : !RkFlatWithTrackCode(row)) return;
  const int d = row.OSKyori;
  // A distance missing from the list gets no group of its own but still meets the bands: 1250 m
  // counts in 22 and 27.
  const int* at = std::find(std::begin(kRkDistances), std::end(kRkDistances), d);
  if (at != std::end(kRkDistances)) hits.Add(static_cast<int>(at - std::begin(kRkDistances)));
  if (membership) {
    // These bands have gaps: 1350 m gets none here, while the chain below puts it in 23.
    if (d <= 1300) hits.Add(22);
    if (d >= 1400 && d <= 1600) hits.Add(23);
    if (d >= 1700 && d <= 2000) hits.Add(24);
    if (d >= 2100 && d <= 2400) hits.Add(25);
    if (d >= 2500) hits.Add(26);
  } else if (d <= 1300) {
    // Each band takes every distance above the band before it.
    hits.Add(22);
  } else if (d <= 1600) {
    hits.Add(23);
  } else if (d <= 2000) {
    hits.Add(24);
  } else if (d > 2400) {
    hits.Add(26);
  } else {
    // Only distances above 2000 m and up to 2400 m are left here.
    hits.Add(25);
  }
  // Tested apart from the bands; a distance between 1500 and 1600 m joins neither half.
  if (d <= 1500) hits.Add(27);
  if (d >= 1600) hits.Add(28);
  const int n = CornerCount(row.OSJyoCD.view(), static_cast<CourseFlags>(row.OSCourseFlags), d,
                            FullYear(row.OSYear.view()));
  // A negative count adds nothing. Four corners give group 33, and five or more share group 34.
  if (n >= 0) hits.Add(29 + std::min(n, 5));
}

// ---- the frame ----

bool RkCentralOnly(int kind) { return kind == 5 || kind == 6 || kind == 21; }

// The groups of a row that its race alone decides (every kind but 42 and
// the trainer's groups of 6); the runners of one race share them.
void RkRaceHits(int kind, const SumBuildInput& in, const OS_UD& row, Hits& hits,
                race_kinds::MeetingDayMemo* days = nullptr) {
  // Membership takes rows of any racecourse.
  if (RkCentralOnly(kind) && !RkCentral(row) && !in.membership) return;
  // Kind 42 adds nothing here, because its groups depend on the runner's previous run; RkRunHits
  // supplies them.
  switch (kind) {
    case kSumKindMonth: RkMonthHits(row, hits); break;
    case kSumKindClass: RkClassHits(row, hits); break;
    case kSumKindPlace: RkPlaceRaceHits(row, in.meetingAreaByPlan, in.membership, hits); break;
    case kSumKindDistance: RkDistanceHits(row, in.membership, hits); break;
    case kSumKindGoing: race_kinds::GoingHits(row, in.membership, hits); break;
    case kSumKindRaceNo: race_kinds::RaceNumberHits(row, hits); break;
    case kSumKindRunners: race_kinds::FieldSizeHits(row, in.ctx.tally, hits); break;
    case kSumKindNichiji: race_kinds::MeetingDayHits(row, hits, days); break;
    default: break;
  }
}

// The groups of the row itself, added to its race's.
void RkRunHits(int kind, const SumBuildInput& in, int index, Hits& hits) {
  // The index is used as it comes: both callers of RkHitsOfRow have checked `in.rows` and the
  // bounds.
  const OS_UD& row = (*in.rows)[static_cast<size_t>(index)];
  if (kind == 6 && (RkCentral(row) || in.membership)) RkPlaceTrainerHits(row, in.membership, hits);
  if (kind == 42) race_kinds::PrevFieldSizeHits(in, index, hits);
}

// The race groups of the last race met: the rows of a race stand together,
// and some services read a file per race (WIN5 legs, schedules).
struct RkRaceMemo {
  std::string race;
  Hits hits;
  // Kept when the race changes, unlike `hits`, so its answers serve the whole walk.
  race_kinds::MeetingDayMemo days;
};

void RkHitsOfRow(int kind, const SumBuildInput& in, int index, Hits& hits, RkRaceMemo* memo) {
  const OS_UD& row = (*in.rows)[static_cast<size_t>(index)];
  if (memo == nullptr) {
    RkRaceHits(kind, in, row, hits);
  } else {
    // The kind is not part of the key, so a memo must serve a single kind. Only the last race is
    // kept: rows in the order A, B, A give the right groups but work out A twice.
    std::string race = RunRaceKey(row) + RkMmdd(row);
    if (race != memo->race) {
      memo->race = std::move(race);
      // Add appends, so the groups of the race before must go first.
      memo->hits = {};
      RkRaceHits(kind, in, row, memo->hits, &memo->days);
    }
    // A copy, so that the runner's own groups added below never reach the next runner of the race.
    hits = memo->hits;
  }
  RkRunHits(kind, in, index, hits);
}

// Walks the range: each row that passes the filters goes into its groups.
void RkWalkRange(int kind, const SumBuildInput& in, SumGroups& groups) {
  // The groups already exist by now, so without rows the caller still gets the full scale.
  if (in.rows == nullptr) return;
  const std::vector<OS_UD>& rows = *in.rows;
  // `in` is const, and the filters need the kind set in their context, hence the copy.
  SumFilterContext ctx = in.ctx;
  ctx.kind = kind;
  RkRaceMemo memo;
  // Clamps the range to the rows: -5 to 500 over 100 rows walks 0 to 99, and an empty list gives
  // -1, so the loop never starts.
  const int end = std::min(in.last, static_cast<int>(rows.size()) - 1);
  for (int i = std::max(in.first, 0); i <= end; ++i) {
    const OS_UD& row = rows[static_cast<size_t>(i)];
    if (!RowPassesSumFilter(in.filters, ctx, row)) continue;
    Hits hits;
    RkHitsOfRow(kind, in, i, hits, &memo);
    // A row is added once to each of its groups, so the groups of a kind can sum to more than the
    // rows walked.
    for (int h = 0; h < hits.n; ++h) AddRowToSum(groups[static_cast<size_t>(hits.at[static_cast<size_t>(h)])], row, ctx.tally);
  }
}

}  // namespace

// Must list the same kinds as BuildRaceAttrSumKind.
bool IsRaceAttrSumKind(int kind) {
  switch (kind) {
    case kSumKindMonth: case kSumKindClass: case kSumKindPlace: case kSumKindDistance:
    case kSumKindGoing: case kSumKindRaceNo: case kSumKindRunners: case kSumKindNichiji:
    case kSumKindPrevRunners: return true;
    default: return false;
  }
}

std::vector<int> RaceAttrGroupsOfRow(int kind, const SumBuildInput& in, int index) {
  std::vector<int> out;
  // A foreign kind, absent rows or an index out of range all give an empty list.
  if (!IsRaceAttrSumKind(kind) || in.rows == nullptr || index < 0 || index >= static_cast<int>(in.rows->size())) {
    return out;
  }
  Hits hits;
  RkHitsOfRow(kind, in, index, hits, nullptr);
  // Only the first `n` places hold groups; the rest of the array is filler.
  out.assign(hits.at.begin(), hits.at.begin() + hits.n);
  return out;
}

void SumMonth(const SumBuildInput& in, SumGroups& groups) {
  RkMonthGroups(groups);
  // The number must equal the constant RkRaceHits switches on, or the walk would find no groups.
  RkWalkRange(4, in, groups);
}

void SumClass(const SumBuildInput& in, SumGroups& groups) {
  RkClassGroups(groups);
  RkWalkRange(5, in, groups);
}

void SumPlace(const SumBuildInput& in, SumGroups& groups) {
  RkPlaceGroups(groups);
  RkWalkRange(6, in, groups);
}

void SumDistance(const SumBuildInput& in, SumGroups& groups) {
  RkDistanceGroups(groups);
  RkWalkRange(7, in, groups);
}

void SumGoing(const SumBuildInput& in, SumGroups& groups) {
  race_kinds::GoingGroups(groups);
  RkWalkRange(11, in, groups);
}

void SumRaceNumber(const SumBuildInput& in, SumGroups& groups) {
  race_kinds::RaceNumberGroups(groups);
  RkWalkRange(17, in, groups);
}

void SumFieldSize(const SumBuildInput& in, SumGroups& groups) {
  race_kinds::FieldSizeGroups(groups);
  RkWalkRange(20, in, groups);
}

void SumMeetingDay(const SumBuildInput& in, SumGroups& groups) {
  race_kinds::MeetingDayGroups(groups);
  RkWalkRange(21, in, groups);
}

void SumPrevFieldSize(const SumBuildInput& in, SumGroups& groups) {
  race_kinds::PrevFieldSizeGroups(groups);
  // For this kind the race memo stays empty and each row's groups come from its previous run.
  RkWalkRange(42, in, groups);
}

// False leaves `groups` untouched; true says the groups were created, even if no row passed.
bool BuildRaceAttrSumKind(int kind, const SumBuildInput& in, SumGroups& groups) {
  switch (kind) {
    case kSumKindMonth: SumMonth(in, groups); return true;
    case kSumKindClass: SumClass(in, groups); return true;
    case kSumKindPlace: SumPlace(in, groups); return true;
    case kSumKindDistance: SumDistance(in, groups); return true;
    case kSumKindGoing: SumGoing(in, groups); return true;
    case kSumKindRaceNo: SumRaceNumber(in, groups); return true;
    case kSumKindRunners: SumFieldSize(in, groups); return true;
    case kSumKindNichiji: SumMeetingDay(in, groups); return true;
    case kSumKindPrevRunners: SumPrevFieldSize(in, groups); return true;
    default: return false;
  }
}

}  // namespace zelq
