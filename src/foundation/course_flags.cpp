/*
 * Turns track codes into the one-byte course flags and turns flags or codes into display texts,
 * colours and course properties. MakeCourseFlags builds the byte; the surface functions mask it
 * down to the bits they care about and pick one entry of a small table. The loop and distance
 * texts add the racecourse, and CourseDistText also asks CourseDirection, because the straight
 * course is known only from year, place, distance and surface. TrackCodeName and CourseLongText
 * read the track code directly and do not go through the flags.
 */
#include "foundation/course_flags.h"

#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_cell.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// Looks only at the dirt and jump bits, so Arab, outer and no-code flags alone still count as
// turf, while all-weather does not, as it contains the dirt bit.
bool IsTurf(CourseFlags flags) { return (flags & 3) == 0; }
bool HasLoops(int placeCode) { return placeCode == 4 || placeCode == 8 || placeCode == 9; }

// One surface text per value of the masked flags: 0, 1, 2, 3, all-weather,
// anything else.
struct SurfaceTexts {
  std::string_view turf, dirt, jumpTurf, jumpDirt, allWeather, unknown;
};

// The caller must mask the flags first: a leftover Arab or outer bit would match no case and give
// the unknown text.
std::string_view PickSurface(CourseFlags masked, const SurfaceTexts& t) {
  switch (masked) {
    case 0:
      return t.turf;
    case 1:
      return t.dirt;
    case 2:
      return t.jumpTurf;
    case 3:
      return t.jumpDirt;
    case kCourseAllWeather:
      return t.allWeather;
    default:
      return t.unknown;
  }
}

}  // namespace

CourseFlags MakeCourseFlags(std::uint8_t trackCode, char raceKindFirstChar) {
  CourseFlags f;
  if (trackCode == 12 || trackCode == 18) {
    f = kCourseOuter;
  } else if (trackCode == 23 || trackCode == 24 || trackCode == 29) {
    // Code 52 has to be tested before the range above 50, or it would lose its dirt bit.
    f = kCourseDirt;
  } else if (trackCode == 52) {
    f = kCourseDirt | kCourseJump;
  } else if (trackCode > 50) {
    f = kCourseJump;
  } else if (trackCode == 0) {
    f = kCourseNoCode;
  } else {
    f = 0;
  }
  // Added on top of whatever the track code gave, so code 24 with '2' becomes 0x05.
  if (raceKindFirstChar == '2') f |= kCourseArab;
  return f;
}

std::string_view SurfaceLetter(CourseFlags flags) {
  const std::string& turf = SJ(u8"芝");
  const std::string& dirt = SJ(u8"ダ");
  // The mask drops the jump bit, so a jump race on dirt (0x03) becomes 0x01 and shows the dirt
  // letter. The jump entries only fill the table. No-code without dirt (0x80) gives the unknown
  // mark.
  return PickSurface(flags & 0x81, {turf, dirt, turf, dirt, "AW", SJ(u8"？")});
}

std::string_view SurfaceName(CourseFlags flags) {
  const std::string& turf = SJ(u8"芝");
  const std::string& dirt = SJ(u8"ダート");
  return PickSurface(flags & 0x81, {turf, dirt, turf, dirt, "AW", SJ(u8"？")});
}

std::string_view SurfaceLetterJ(CourseFlags flags) {
  // This mask keeps the jump bit, so jump races get their own entries; 0x82 and 0x83 match no case
  // and give the unknown mark.
  return PickSurface(flags & 0x83,
                     {SJ(u8"芝"), SJ(u8"ダ"), SJ(u8"障"), SJ(u8"障"), "AW", SJ(u8"？")});
}

std::string_view SurfaceName2J(CourseFlags flags) {
  return PickSurface(flags & 0x83,
                     {SJ(u8"芝"), SJ(u8"ダ"), SJ(u8"障芝"), SJ(u8"障ダ"), "AW", SJ(u8"？")});
}

std::string_view SurfaceNameLongJ(CourseFlags flags) {
  return PickSurface(flags & 0x83, {SJ(u8"芝"), SJ(u8"ダート"), SJ(u8"障害・芝"), SJ(u8"障害・ダ"),
                                    "AW", SJ(u8"？")});
}

std::string_view SurfaceNameJ(CourseFlags flags) {
  return PickSurface(flags & 0x83, {SJ(u8"芝"), SJ(u8"ダート"), SJ(u8"障害"), SJ(u8"障害(直線ダ)"),
                                    "AW", SJ(u8"？")});
}

Color SurfaceColor(CourseFlags flags) {
  switch (flags & 0x83) {
    case 0:
      return 0xFF0000;
    case 1:
      return 0x000000;
    case 2:
    case 3:
      return 0x008000;
    case kCourseAllWeather:
      return 0x000080;
    default:
      return 0x0000FF;
  }
}

std::string_view LoopLetter(CourseFlags flags, int placeCode) {
  // Empty means that the course has no loop to name, which SurfaceOrLoopLetter uses to fall back
  // to the surface letter.
  if (!IsTurf(flags) || !HasLoops(placeCode)) return {};
  return (flags & kCourseOuter) ? SJ(u8"外") : SJ(u8"内");
}

std::string_view SurfaceOrLoopLetter(CourseFlags flags, int placeCode, bool wantLoop) {
  if (wantLoop) {
    const std::string_view loop = LoopLetter(flags, placeCode);
    if (!loop.empty()) return loop;
  }
  return SurfaceLetter(flags);
}

std::string TrackCodeName(std::uint8_t trackCode) {
  static const auto kTurfAndDirt =
      SjisTable({u8"芝 直線", u8"芝 左回り", u8"芝 左回り 外回り", u8"芝 左回り 内-外回り",
                 u8"芝 左回り 外-内回り", u8"芝 左回り 内２周", u8"芝 左回り 外２周", u8"芝 右回り",
                 u8"芝 右回り 外回り", u8"芝 右回り 内-外回り", u8"芝 右回り 外-内回り",
                 u8"芝 右回り 内２周", u8"芝 右回り 外２周", u8"ダート 左回り", u8"ダート 右回り"});
  static const auto kJump = SjisTable(
      {u8"障害 芝 襷", u8"障害 芝 ダート", u8"障害 芝・左", u8"障害 芝", u8"障害 芝 外回り",
       u8"障害 芝 外-内回り", u8"障害 芝 内-外回り", u8"障害 芝 内２周", u8"障害 芝 外２周"});
  if (trackCode == 0) return SJ(u8"指定無し(0)");
  if (trackCode == 29) return SJ(u8"ダート 直線");
  // The table starts at code 10, so code 18 reads entry 8, the right-handed outer loop. Codes 25
  // to 28 have no entry and end in the unknown text.
  if (trackCode >= 10 && trackCode <= 24) {
    return kTurfAndDirt[trackCode - 10];
  }
  if (trackCode >= 51 && trackCode <= 59) return kJump[trackCode - 51];
  return SJ(u8"(不明コード") + StrFormat("%2.2d", trackCode) + ")";
}

std::string CourseDistText(std::uint8_t style, std::uint8_t placeCode, CourseFlags flags,
                           std::string_view yearText, std::string_view placeText,
                           std::uint16_t distance) {
  int place = placeCode;
  if (place == 0) place = StrToIntZ(placeText);
  const std::string_view year2 = TrimView(yearText);
  // A blank year becomes 0, which CourseDirection treats as before 2001, so no straight course is
  // reported.
  const int year = year2.empty() ? 0 : FullYear(year2.substr(0, 2));

  std::string out(SurfaceName(flags));
  if (style == 1) out += ' ';
  out += StrFormat("%4.4dm", distance);
  if (IsTurf(flags) && HasLoops(place)) {
    if (flags & kCourseOuter) {
      out += SJ(u8"・外");
    } else if (place == 4 && CourseDirection(year, 4, distance, flags) == 2) {
      out += SJ(u8"・直線");
    } else if (distance != 1000) {
      // A 1000 metre turf race that is neither outer nor straight gets no suffix, for example at
      // place 4 in 2000.
      out += SJ(u8"・内");
    }
  }
  return out;
}

// Surface and direction are chosen separately from the same code: code 18 at 1600 metres gives
// "芝・外 1600 メートル (右回り)" after the racecourse. Jump codes other than 51 end without a direction.
std::string CourseLongText(std::uint8_t placeCode, std::uint8_t trackCode, std::uint16_t distance) {
  std::string out =
      SJ(u8"【") + PlaceCodeName(StrFormat("%2.2d", placeCode)) + SJ(u8"】 ");
  const int t = trackCode;
  if (t >= 50) {
    out += SJ(u8"障害 直線・");
    out += t == 52 ? SJ(u8"ダート") : SJ(u8"芝");
  } else if (t == 27 || t == 28) {
    out += SJ(u8"サンド");
  } else if (t < 23) {
    out += SJ(u8"芝");
    if (t == 12 || t == 18) out += SJ(u8"・外");
    if (t == 13 || t == 19) out += SJ(u8"・内→外");
    if (t == 14 || t == 20) out += SJ(u8"・外→内");
    if (t == 15 || t == 21) out += SJ(u8"・内２周");
    if (t == 16 || t == 22) out += SJ(u8"・外２周");
  } else {
    out += SJ(u8"ダート");
  }
  out += StrFormat(" %4.4d ", distance) + SJ(u8"メートル");
  if (t == 10 || t == 29) {
    out += SJ(u8" (直線)");
  } else if ((t >= 11 && t <= 16) || t == 23 || t == 25 || t == 27) {
    out += SJ(u8" (左回り)");
  } else if ((t >= 17 && t <= 22) || t == 24 || t == 26 || t == 28) {
    out += SJ(u8" (右回り)");
  } else if (t == 51) {
    out += SJ(u8" (襷)");
  }
  return out;
}

std::uint8_t CourseDirection(int year, int placeCode, int distance, CourseFlags flags) {
  switch (placeCode) {
    case 0:
      return 3;
    case 5:
    case 7:
    case 35:
    case 42:
    case 43:
    case 45:
    case 61:
      return 1;
    case 60:
      return year > 2000 ? 1 : 0;
    case 4:
      if (year <= 2000) return 0;
      // From 2001 place 4 is left-handed except for 1000 metres on turf, which is the straight
      // course; the same distance on dirt gives 1.
      return (distance == 1000 && IsTurf(flags)) ? 2 : 1;
    default:
      // Place codes not listed count as right-handed; only code 0 means that no course was given.
      return 0;
  }
}

bool HasSlopeStretch(int year, int placeCode) {
  switch (placeCode) {
    case 5:
    case 6:
      return true;
    case 7:
      return year >= 2012;
    case 9:
      return year >= 1991;
    default:
      return false;
  }
}

}  // namespace zelq
