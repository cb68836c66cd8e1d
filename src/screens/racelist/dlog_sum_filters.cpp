// The aggregation's period, filters and sub-conditions.
#include "screens/racelist/dlog_sum_filters.h"

#include <algorithm>
#include <utility>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"
#include "foundation/day_numbers.h"
#include "foundation/horse_ages.h"
#include "foundation/horse_codes.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"

namespace zelq {

namespace {

// Compared with the low four bits of OSJoken alone, so the upper bits of that byte can hold
// anything.
constexpr uint8_t kRestrictionFillies = 2;

// Gives a row's run date on the same day-number scale as the period's bounds, so SetSumRange can
// compare plain integers.
int RowDayNum(const OS_UD& row) { return DateNumYymmdd(RunDate6(row)); }

}  // namespace

// Turns the period into the index range first..last, both inclusive. The rows must stand newest
// first, because the scan takes the range's start from the end date and its end from the start
// date. A range with last < first is empty, and first can then still be 0 or more, so test both. A
// reversed period is swapped in the caller's own SumPeriod.
bool SetSumRange(const std::vector<OS_UD>& rows, SumPeriod& period, int& first, int& last) {
  first = 0;
  last = static_cast<int>(rows.size()) - 1;
  if (rows.empty()) {
    first = last = -1;
    return false;
  }
  // Without a period the whole list is the range and no date is read.
  if (period.flag == 0) return true;
  int s = DateNumYymmdd(period.start);
  const int e = DateNumYymmdd(period.end);
  // An end that is not a date holds nothing; it is not swapped with the
  // start (that would turn the period into "up to the start").
  if (e <= 0) {
    // first is still 0 here, so -1 makes the range empty.
    last = -1;
    return false;
  }
  // A start that is no date (s <= 0) is left alone and means an open start. After the swap the new
  // end is the later one, so the second call cannot swap again.
  if (s > 0 && e < s) {
    std::swap(period.start, period.end);
    return SetSumRange(rows, period, first, last);
  }
  if (s < 0) s = 0;
  int lo = -1, hi = -1;
  // lo ends as the last row not before the start, hi as the first row not after the end. With day
  // numbers 30, 20, 10 and a period of 15 to 25, both become 1, so the range is the middle row.
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const int d = RowDayNum(rows[i]);
    if (d >= s) lo = i;
    if (hi < 0 && d <= e) hi = i;
  }
  if (lo < 0 || hi < 0) {
    first = 0;
    last = -1;
    return false;
  }
  first = hi;
  last = lo;
  // When the period falls between two rows the indexes cross: day numbers 30, 20, 10 with 12 to 18
  // give first 2 and last 1, an empty range.
  return last >= first;
}

// Tests a single date with both bounds inclusive. Unlike SetSumRange it does not swap a reversed
// period, which therefore holds no date.
bool InSumPeriod(const SumPeriod& period, std::string_view date6) {
  if (period.flag == 0) return true;
  const int d = DateNumYymmdd(date6);
  const int s = std::max(0, DateNumYymmdd(period.start));
  const int e = DateNumYymmdd(period.end);
  return e > 0 && s <= d && d <= e;
}

// Keeps the three course bits that the track filter tells apart; 0 means none of them is set,
// which counts as turf.
int SumTrackValue(const OS_UD& row) { return row.OSCourseFlags & (kCourseDirt | kCourseJump | kCourseNoCode); }

bool TrackFilterPasses(int filter, const OS_UD& row) {
  const int v = SumTrackValue(row);
  switch (filter) {
    case kTrackFilterTurf:
      return v == 0;
    case kTrackFilterDirt:
      // Equality, not a bit test: a dirt row that also has the jump or no-code bit does not pass.
      return v == kCourseDirt;
    case kTrackFilterJump:
      return v >= kCourseJump;
    default: return true;
  }
}

// The filters are joined by "and", and the first that fails rejects the row. A filter left at its
// neutral value tests nothing.
bool RowPassesSumFilter(const SumFilters& f, const SumFilterContext& ctx, const OS_UD& row) {
  // Repeated rows drop out unless the caller lets them pass or the kind is 22, which counts a run
  // once per owner.
  if (row.OSRepeat != 0 && ctx.kind != 22 && !ctx.repeatsPass) return false;
  if (!TrackFilterPasses(f.track, row)) return false;
  if (f.noFillyRaces && (row.OSJoken & 0x0F) == kRestrictionFillies) return false;
  if (f.foreignOnly && !IsForeignBredSymbol(row.OSUmaKigo)) return false;
  if (f.multiOnly && row.OSDoukyu <= 0) return false;
  const int area = row.OSChok.KCArea;
  switch (f.eastWest) {
    case kSumEast:
      if (area != kSumEast) return false;
      break;
    case kSumWest:
      if (area != kSumWest) return false;
      break;
    case kSumOtherStable:
      // Takes this area code and every higher one, whereas east and west need an exact match.
      if (area < kSumOtherStable) return false;
      break;
    default: break;
  }
  const bool marked = (row.OSRowFlag & kRowFlagMarked) != 0;
  if (f.mark == 1 && !marked) return false;
  if (f.mark == 2 && marked) return false;
  // Rejects just the female code, so a row with any other sex code passes as male.
  if (f.sex == kSumSexMale && row.OSSexCD == kSexFemale) return false;
  if (f.sex == kSumSexFemale && row.OSSexCD != kSexFemale) return false;
  if (f.subCond != 0 && !SubConditionPasses(f.subCond, ctx, row)) return false;
  return true;
}

// Applies prevTrack, not track, to the previous run's row; the other filters are not consulted.
bool RowPassesPrevTdsFilter(const SumFilters& f, const OS_UD& prevRow) {
  return TrackFilterPasses(f.prevTrack, prevRow);
}

namespace {

struct SubCond {
  int code;
  const char8_t* caption;
};

// The menu "(簡易絞り込み)" in its order.
constexpr SubCond kSubConds[] = {
    {0, u8"(無条件)"},   {1, u8"１番人気"},   {2, u8"２番人気以下"}, {3, u8"１～３番人気"},
    {4, u8"４番人気以下"}, {5, u8"１～５番人気"}, {6, u8"６番人気以下"}, {11, u8"本年"},
    {12, u8"前年"},      {13, u8"２年前"},    {14, u8"３年前"},      {15, u8"４年前"},
    {16, u8"５年前"},    {18, u8"近３年内"},  {19, u8"近５年内"},    {20, u8"近10年内"},
    {21, u8"中央４場"},  {22, u8"ローカル"},  {23, u8"右回り"},      {24, u8"左回り"},
    {41, u8"２歳馬"},    {42, u8"３歳馬"},    {43, u8"４歳馬"},      {44, u8"５歳馬"},
    {45, u8"６歳馬"},    {46, u8"７歳以上"},  {51, u8"８頭立以下"},  {52, u8"11頭立以下"},
    {53, u8"12頭立以上"}, {54, u8"16頭立以上"}, {61, u8"１枠"},       {62, u8"１・２枠"},
    {63, u8"１～４枠"},  {64, u8"５～８枠"},  {65, u8"７・８枠"},    {66, u8"８枠"},
    {71, u8"特別"},      {72, u8"平場"},      {73, u8"500万下以上"}, {74, u8"重賞"},
    {75, u8"G1"},        {81, u8"～1300m"},   {82, u8"1400～1600m"}, {83, u8"1700～2000m"},
    {84, u8"2100～2400m"}, {85, u8"2500m～"}, {91, u8"良馬場"},      {92, u8"重・不良"},
    {93, u8"稍重・重・不良"},
};

}  // namespace

// texts is built once, parallel to kSubConds, so index i serves both. The static strings keep the
// returned view valid; an unknown code gives an empty view.
std::string_view SubConditionCaption(int code) {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> t;
    for (const SubCond& s : kSubConds) t.push_back(detail::SjisFromU8(s.caption));
    return t;
  }();
  for (size_t i = 0; i < std::size(kSubConds); ++i) {
    if (kSubConds[i].code == code) return texts[i];
  }
  return {};
}

const std::vector<SubCondMenuEntry>& SubCondMenu() {
  static const std::vector<SubCondMenuEntry> menu = [] {
    // "-" a separator, "|" a new column; the hints of 18-20 follow.
    constexpr int kSep = -1, kCol = -2;
    // The separator and column marks are negative so that they cannot collide with a condition
    // code. Code 0 stands here more than once, so a code does not identify a single menu entry.
    constexpr int order[] = {0,  kSep, 1,  3,  5,  2,  4,  6,  kSep, 41, 42, 43, 44, 45, 46, kCol,
                             11, 12,   13, 14, 15, 16, 18, 19, 20,   kSep, 51, 52, 53, 54, kCol,
                             61, 62,   63, 64, 65, 66, kSep, 71, 72, 73, 74, 75, kCol,
                             0,  kSep, 81, 82, 83, 84, 85, kSep, 91, 92, 93, kSep, 21, 22, 23, 24, kSep, 0};
    std::vector<SubCondMenuEntry> m;
    for (int code : order) {
      if (code == kSep) {
        m.push_back({SubCondMenuEntry::kSeparator, 0, {}, {}});
      } else if (code == kCol) {
        m.push_back({SubCondMenuEntry::kColumn, 0, {}, {}});
      } else {
        std::string hint;
        if (code == 18) hint = SJ(u8"本年を含めて３年分");
        if (code == 19) hint = SJ(u8"本年を含めて５年分");
        if (code == 20) hint = SJ(u8"本年を含めて10年分");
        m.push_back({SubCondMenuEntry::kItem, code, std::string(SubConditionCaption(code)), hint});
      }
    }
    return m;
  }();
  return menu;
}

std::string SubCondCaption(int code) {
  bool first = true;
  for (const SubCondMenuEntry& e : SubCondMenu()) {
    // Separators and column breaks carry code 0 too, so they must be passed over before codes are
    // compared.
    if (e.what != SubCondMenuEntry::kItem) continue;
    if (first) {
      first = false;
      continue;
    }
    if (e.code == code) return e.caption + SJ(u8" のみ");
  }
  return {};
}

const std::vector<int>& SubConditionCodes() {
  static const std::vector<int> codes = [] {
    std::vector<int> c;
    for (const SubCond& s : kSubConds) c.push_back(s.code);
    return c;
  }();
  return codes;
}

// Decides one sub-condition for a row. Year, age and direction are lambdas, so their lookups run
// just for the codes that use them.
bool SubConditionPasses(int code, const SumFilterContext& ctx, const OS_UD& row) {
  const int ninki = row.OSNinki;
  const auto year = [&] { return FullYear(row.OSYear.view()); };
  const int place = StrToIntZ(row.OSJyoCD.view());
  const int waku = row.OSWakuban;
  const int dist = row.OSKyori;
  // Clears the two lowest bits, so classes compare in steps of four: 192 to 195 all become 192 and
  // pass as G1.
  const int cls = row.OSClass & ~3;
  const auto age = [&] { return UmaAgeAtYear(row.OSUma.UXCode.view(), row.OSYear.view()); };
  const auto direction = [&] { return CourseDirection(year(), place, dist, row.OSCourseFlags); };
  const int field = RowFieldSize(row, ctx.tally);
  switch (code) {
    case kSubCondFavourite: return ninki == 1;
    case kSubCondNinki2Down: return ninki >= 2;
    // The lower bound keeps out a row with popularity 0.
    case kSubCondNinki1To3: return ninki >= 1 && ninki <= 3;
    case kSubCondNinki4Down: return ninki >= 4;
    case kSubCondNinki1To5: return ninki >= 1 && ninki <= 5;
    case kSubCondNinki6Down: return ninki >= 6;
    case kSubCondThisYear: case kSubCondLastYear: case kSubCondYearsAgo2: case kSubCondYearsAgo3:
    // The offset comes from the code itself, so these codes must stay consecutive from 11: with
    // currentYear 2024, code 13 asks for 2022.
    case kSubCondYearsAgo4: case kSubCondYearsAgo5: return year() == ctx.currentYear - (code - 11);
    // The current year counts as one of the three: 2024 gives 2022 and later.
    case kSubCondLast3Years: return year() >= ctx.currentYear - 2;
    case kSubCondLast5Years: return year() >= ctx.currentYear - 4;
    case kSubCondLast10Years: return year() >= ctx.currentYear - 9;
    case kSubCondCentralFour: return place == 5 || place == 6 || place == 8 || place == 9;
    // The exact complement of the four places above, so any other place code counts as local.
    case kSubCondLocal: return !(place == 5 || place == 6 || place == 8 || place == 9);
    case kSubCondRightHanded: return direction() == 0;
    case kSubCondLeftHanded: return direction() == 1;
    case kSubCondAge2: case kSubCondAge3: case kSubCondAge4: case kSubCondAge5: case kSubCondAge6:
      // Codes 41 to 45 map to ages 2 to 6 by subtracting 39; renumbering them would break this.
      return age() == code - 39;
    case kSubCondAge7Up: return age() >= 7;
    case kSubCondField8Down: return field <= 8;
    case kSubCondField11Down: return field <= 11;
    case kSubCondField12Up: return field >= 12;
    case kSubCondField16Up: return field >= 16;
    case kSubCondWaku1: return waku == 1;
    // Bracket 0 (not given) stays with the inner brackets.
    case kSubCondWaku1To2: return waku <= 2;
    case kSubCondWaku1To4: return waku <= 4;
    case kSubCondWaku5To8: return waku >= 5;
    case kSubCondWaku7To8: return waku >= 7;
    case kSubCondWaku8: return waku == 8;
    // A blank and a NUL both mean no grade, here and in the opposite test below.
    case kSubCondSpecial: return row.OSGrade != ' ' && row.OSGrade != '\0';
    case kSubCondOrdinary: return row.OSGrade == ' ' || row.OSGrade == '\0';
    case kSubCondClass500Up: return cls >= 16;
    case kSubCondGraded: return cls >= 144;
    case kSubCondG1: return cls == 192;
    case kSubCondDist1300Down: return dist <= 1300;
    // The distance bands leave gaps: 1350 or 1650 passes none of them.
    case kSubCondDist1400To1600: return dist >= 1400 && dist <= 1600;
    case kSubCondDist1700To2000: return dist >= 1700 && dist <= 2000;
    case kSubCondDist2100To2400: return dist >= 2100 && dist <= 2400;
    case kSubCondDist2500Up: return dist >= 2500;
    case kSubCondGoingGood: return row.OSBaba == 1;
    case kSubCondGoingHeavy: return row.OSBaba == 3 || row.OSBaba == 4;
    case kSubCondGoingSoftOrWorse: return row.OSBaba >= 2 && row.OSBaba <= 4;
    // An unlisted code restricts nothing.
    default: return true;
  }
}

}  // namespace zelq
