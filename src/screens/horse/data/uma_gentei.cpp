// The display limit's conditions and the test of one run.
#include "screens/horse/data/uma_gentei.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/number_parse.h"
#include "foundation/race_keys.h"
#include "foundation/running_style.h"
#include "foundation/year_window.h"
#include "userdata/course_groups.h"

namespace zelq {
namespace {

bool GenteiInSet(int v, std::initializer_list<int> set) {
  return std::find(set.begin(), set.end(), v) != set.end();
}

// The racecourse of the test: codes outside 1 to 10 (local, overseas,
// letters) count as 11.
int GenteiPlaceCode(const OS_UD& run) {
  const int p = StrToIntZ(run.OSJyoCD.view());
  return p >= 1 && p <= 10 ? p : 11;
}

bool GenteiPassesPlace(int item, const OS_UD& run) {
  const int p = GenteiPlaceCode(run);
  const int year = FullYear(run.OSYear.view());
  // The first ten items follow the racecourse codes one step behind: item 4 is code 5.
  if (item >= kGenteiPlaceSapporo && item <= kGenteiPlaceKokura) return p == item + 1;
  switch (item) {
    case kGenteiPlaceCentral4: return GenteiInSet(p, {5, 6, 8, 9});  // 中央4場
    // The six codes left over by the group above; 11 is in neither.
    case kGenteiPlaceLocal: return GenteiInSet(p, {1, 2, 3, 4, 7, 10});  // ローカル
    case kGenteiPlaceChihouKaigai: return p == 11;  // 地方海外
    case kGenteiPlaceRightHanded:
      // Direction 0 is right-handed and 1 left-handed, so a straight course passes neither item.
      return CourseDirection(year, p, run.OSKyori, run.OSCourseFlags) == 0;
    case kGenteiPlaceLeftHanded:
      return CourseDirection(year, p, run.OSKyori, run.OSCourseFlags) == 1;
    case kGenteiPlaceSlope: return HasSlopeStretch(year, p);
    case kGenteiPlaceFlat: return !HasSlopeStretch(year, p);
    case kGenteiPlaceTokyoNakayama: return p == 5 || p == 6;  // 東京・中山
    case kGenteiPlaceKyotoHanshin: return p == 8 || p == 9;  // 京都・阪神
    default: return true;
  }
}

// The style is worked out from the corner positions and the field size. A run whose style is none
// of those named here passes only the item that takes all.
bool GenteiPassesStyle(int item, const OS_UD& run) {
  const int s = CalcKyakusitu(run.OSCorner2, run.OSCorner3, run.OSCorner4, run.OSTorokuTosu);
  switch (item) {
    case kGenteiStyleNige: return s == kKyakusituNige;
    // The makuri style has no item of its own and counts with senko, here and in the combined item
    // below.
    case kGenteiStyleSenko: return s == kKyakusituSenko || s == kKyakusituMakuri;
    case kGenteiStyleSashi: return s == kKyakusituSashi;
    case kGenteiStyleOikomi: return s == kKyakusituOikomi;
    case kGenteiStyleNigeSenko:
      return s == kKyakusituNige || s == kKyakusituSenko || s == kKyakusituMakuri;
    case kGenteiStyleSashiOikomi: return s == kKyakusituSashi || s == kKyakusituOikomi;
    default: return true;
  }
}

bool GenteiPassesFinish(int item, const OS_UD& run, bool confirmedOrder) {
  const int w = confirmedOrder ? run.OSKakutei : run.OSNyusen;
  const int m = run.OSTimeSa;  // behind the winner, tenths
  switch (item) {
    case kGenteiFinishTop5: return w >= 1 && w <= 5;
    case kGenteiFinishTop3: return w >= 1 && w <= 3;
    case kGenteiFinishTop2: return w >= 1 && w <= 2;
    case kGenteiFinishWin: return w == 1;
    // Written as the opposite of the top three, so a position of 0 passes too; the next case does
    // the same for the top five.
    case kGenteiFinish4thOrWorse: return !(w >= 1 && w <= 3);
    case kGenteiFinish6thOrWorse: return !(w >= 1 && w <= 5);
    // The margins include their limit, so a run exactly 0.5 s behind passes both "0.5秒内" and
    // "0.5秒上".
    case kGenteiFinishWithin02: return m <= 2;
    case kGenteiFinishWithin05: return m <= 5;
    case kGenteiFinishWithin10: return m <= 10;
    case kGenteiFinishBehind05: return m >= 5;
    case kGenteiFinishBehind10: return m >= 10;
    case kGenteiFinishBehind15: return m >= 15;
    case kGenteiFinishBehind20: return m >= 20;
    default: return true;
  }
}

// Months apart across the year end (0 to 6).
int GenteiMonthsApart(int a, int b) {
  // December and February differ by 10, and 12 - 10 gives the 2 months that really lie between
  // them.
  const int d = std::abs(a - b) % 12;
  return std::min(d, 12 - d);
}

// w is the month of the run. The reference month matters only to the relative items; the fixed
// seasons work without one.
bool GenteiPassesSeason(int item, int w, int reference) {
  if (w < 1 || w > 12) return false;
  if (GenteiSeasonIsRelative(item)) {
    if (reference < 1 || reference > 12) return false;
    // Item 1 allows 0 months, item 2 one and item 3 two. With reference month 1, item 3 takes
    // November, because the distance runs across the year end.
    return GenteiMonthsApart(w, reference) <= item - 1;  // 当該月, ±1, ±2
  }
  switch (item) {
    case kGenteiSeasonJanMar: return w >= 1 && w <= 3;
    case kGenteiSeasonAprJun: return w >= 4 && w <= 6;
    case kGenteiSeasonJulSep: return w >= 7 && w <= 9;
    // No upper limit is needed, as months above 12 were turned away at the top.
    case kGenteiSeasonOctDec: return w >= 10;
    // This season crosses the year end, so its two parts are joined by "or".
    case kGenteiSeasonDecFeb: return w == 12 || w <= 2;
    case kGenteiSeasonMarMay: return w >= 3 && w <= 5;
    case kGenteiSeasonJunAug: return w >= 6 && w <= 8;
    case kGenteiSeasonSepNov: return w >= 9 && w <= 11;
    case kGenteiSeasonJanFeb: return w <= 2;
    case kGenteiSeasonMarApr: return w == 3 || w == 4;
    case kGenteiSeasonMayJun: return w == 5 || w == 6;
    case kGenteiSeasonJulAug: return w == 7 || w == 8;
    case kGenteiSeasonSepOct: return w == 9 || w == 10;
    case kGenteiSeasonNovDec: return w >= 11;
    default: return true;
  }
}

// Tests whether the run's course belongs to the group with this code. An empty code matches no
// run, so a switched-on condition without a group lets nothing through.
bool GenteiInCourseGroup(const std::string& code, const OS_UD& run) {
  if (code.empty()) return false;
  const std::string raceId = RaceKeyToRaceId(RunRaceKey(run), run.OSMonth.str() + run.OSDay.str());
  const std::string groups = CourseGroupsOfCourse(raceId, run.OSKyori, run.OSTrackCD);
  // The codes stand end to end, four characters each. Stepping by 4 keeps a match from starting
  // inside one code and ending in the next.
  for (size_t at = 0; at + 4 <= groups.size(); at += 4) {
    if (std::string_view(groups).substr(at, 4) == code) return true;
  }
  return false;
}

}  // namespace

// The position plus 1 is the rank PassesGentei compares with ClassRank9, so the order must not
// change. As with the lists below, the vector is built on the first call and the returned
// reference stays valid.
const std::vector<const char8_t*>& GenteiClassItems() {
  static const std::vector<const char8_t*> k{u8"未勝利", u8"新馬", u8"500万",
                                             u8"1000万", u8"1600万", u8"ｵｰﾌﾟﾝ",
                                             u8"G3",     u8"G2",     u8"G1"};
  return k;
}

const std::vector<const char8_t*>& GenteiClassHowItems() {
  static const std::vector<const char8_t*> k{u8"以上", u8"以下", u8"のみ"};
  return k;
}

const std::vector<const char8_t*>& GenteiStyleItems() {
  static const std::vector<const char8_t*> k{
      u8"全て",       u8"逃げ",       u8"先行",      u8"中団(差し)",
      u8"後方(追込)", u8"逃げ・先行", u8"中団・後方"};
  return k;
}

const std::vector<const char8_t*>& GenteiFinishItems() {
  static const std::vector<const char8_t*> k{
      u8"全着順",  u8"5着以内", u8"3着以内", u8"2着以内", u8"1着",
      u8"4着以下", u8"6着以下", u8"0.2秒内", u8"0.5秒内", u8"1.0秒内",
      u8"0.5秒上", u8"1.0秒上", u8"1.5秒上", u8"2.0秒上"};
  return k;
}

// The first ten names must stay in racecourse code order, because GenteiPassesPlace and
// CopyCardRaceToGentei convert by adding or taking 1.
const std::vector<const char8_t*>& GenteiPlaceItems() {
  static const std::vector<const char8_t*> k{
      u8"札幌",   u8"函館",       u8"福島",       u8"新潟",     u8"東京",
      u8"中山",   u8"中京",       u8"京都",       u8"阪神",     u8"小倉",
      u8"中央4場", u8"ローカル",   u8"地方海外",   u8"右回り",   u8"左回り",
      u8"直線坂", u8"直線平坦",   u8"東京・中山", u8"京都・阪神"};
  return k;
}

// Position 0 switches the condition off, and positions 1 to 3 are the ones relative to the
// reference month.
const std::vector<const char8_t*>& GenteiSeasonItems() {
  static const std::vector<const char8_t*> k{
      u8"全て",     u8"当該月",   u8"当該月±1月", u8"当該月±2月", u8"１～３月", u8"４～６月",
      u8"７～９月", u8"10～12月", u8"12～２月",   u8"３～５月",   u8"６～８月", u8"９～11月",
      u8"１～２月", u8"３～４月", u8"５～６月",   u8"７～８月",   u8"９～10月", u8"11～12月"};
  return k;
}

bool GenteiSeasonIsRelative(int season) {
  return season >= kGenteiSeasonSameMonth && season <= kGenteiSeasonMonth2;
}

// A run has to pass each condition that is switched on; the first one it fails ends the test.
// Style and finish have no switch, as their item 0 falls to the default case and passes.
bool PassesGentei(const UmaGentei& g, const OS_UD& run, const UmaGenteiRef& ref) {
  if (run.OSStatus >= kRunNoRunFirst) return false;
  const int flags = run.OSCourseFlags;
  switch (g.surface) {
    // Turf needs all three masked bits clear, and dirt needs exactly the dirt value among them.
    // The jump mask leaves out the lowest bit, so that bit may be either way on a jump run.
    case kGenteiSurfaceTurf: if ((flags & 0x83) != 0) return false; break;
    case kGenteiSurfaceDirt: if ((flags & 0x83) != kCourseDirt) return false; break;
    case kGenteiSurfaceJump: if ((flags & 0x82) != kCourseJump) return false; break;
    default: break;
  }
  // Both limits belong to the range: 1800 with a range of 200 takes 1600 to 2000.
  const int low = g.distance - g.distanceRange, high = g.distance + g.distanceRange;
  if (g.distanceOn && (run.OSKyori < low || run.OSKyori > high)) return false;
  if (g.placeOn && !GenteiPassesPlace(g.place, run)) return false;
  if (!GenteiPassesStyle(g.style, run)) return false;
  if (g.fieldOn && (run.OSTorokuTosu < g.fieldLow || run.OSTorokuTosu > g.fieldHigh)) return false;
  if (g.weightOn && (run.OSFutan < g.weightLow || run.OSFutan > g.weightHigh)) return false;
  // A going outside 1 to 4 is not filtered; the check also keeps the index inside the array.
  if (run.OSBaba >= 1 && run.OSBaba <= 4 && !g.going[static_cast<size_t>(run.OSBaba - 1)]) return false;
  if (g.classOn) {
    // Item 2, "500万", becomes rank 3, so "以上" takes rank 3 and higher and "以下" rank 3 and lower.
    const int v = ClassRank9(run.OSClass), c = g.classItem + 1;
    if (g.classHow == kGenteiClassOrAbove && v < c) return false;
    if (g.classHow == kGenteiClassOrBelow && v > c) return false;
    if (g.classHow == kGenteiClassOnly && v != c) return false;
  }
  // The high four bits of this byte are compared for the handicap and the low four for the
  // fillies' condition, so 0x12 meets both.
  const bool handicap = (run.OSJoken >> 4) == 1;
  // With both switches set no run passes, since each run fails one of them; the same holds for the
  // fillies' pair.
  if ((g.handicapOnly && !handicap) || (g.handicapNot && handicap)) return false;
  const bool fillies = (run.OSJoken & 0x0F) == 2;
  if ((g.filliesOnly && !fillies) || (g.filliesNot && fillies)) return false;
  if (!GenteiPassesFinish(g.finish, run, ref.confirmedOrder)) return false;
  // A relative season with no valid reference month rejects the run.
  if (g.season != 0 && !GenteiPassesSeason(g.season, StrToIntZ(run.OSMonth.view()), ref.month)) return false;
  // Reached only by runs that passed all the rest, so the others cost no race ID and group lookup.
  if (g.courseGroupOn && !GenteiInCourseGroup(g.courseGroup, run)) return false;
  return true;
}

// Takes over each value on its own, and a value out of range leaves the former setting in place.
// The distance is held to the allowed limits, while code and rank become list positions: rank 3
// gives item 2. The on and off switches are not touched.
void CopyCardRaceToGentei(UmaGentei& g, int distance, int placeCode, int classRank9) {
  if (distance > 0) g.distance = std::clamp(distance, kGenteiDistanceMin, kGenteiDistanceMax);
  if (placeCode >= 1 && placeCode <= 10) g.place = placeCode - 1;
  if (classRank9 >= 1 && classRank9 <= 9) g.classItem = classRank9 - 1;
}

}  // namespace zelq
