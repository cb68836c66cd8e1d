#pragma once
// Course flags: one byte that the whole system stores for the surface of a
// race, built from the data service's track code.
//
//   bit 0 (0x01) dirt (or the dirt part of a turf-to-dirt jump course)
//   bit 1 (0x02) jump race
//   bit 2 (0x04) Arab race (race kind beginning with "2")
//   bit 3 (0x08) turf outer loop
//   bit 7 (0x80) no track code given
//
// 0x81 (no-code bit with the dirt bit) stands for an all-weather track; it is
// never built from a track code, but every surface text recognises it.
//
// Texts are code page 932; a string_view result points to static storage.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/color.h"

namespace zelq {

using CourseFlags = std::uint8_t;

// The surface choice of the summaries' track filters.
enum TrackFilter : int {
  kTrackFilterAll = 0,
  kTrackFilterTurf = 1,
  kTrackFilterDirt = 2,
  kTrackFilterJump = 3
};

// The data service's flat track codes (the jump codes are 51 to 59).
enum JvTrackCode : int {
  kTrackTurfStraight = 10,
  kTrackTurfLeft = 11,
  kTrackTurfLeftOuter = 12,
  kTrackTurfLeftInnerToOuter = 13,
  kTrackTurfLeftOuterToInner = 14,
  kTrackTurfLeftInnerTwice = 15,
  kTrackTurfLeftOuterTwice = 16,
  kTrackTurfRight = 17,
  kTrackTurfRightOuter = 18,
  kTrackTurfRightInnerToOuter = 19,
  kTrackTurfRightOuterToInner = 20,
  kTrackTurfRightInnerTwice = 21,
  kTrackTurfRightOuterTwice = 22,
  kTrackDirtLeft = 23,
  kTrackDirtRight = 24,
  kTrackDirtLeftInner = 25,
  kTrackDirtRightOuter = 26,
  kTrackSandLeft = 27,
  kTrackSandRight = 28,
  kTrackDirtStraight = 29,
};

inline constexpr CourseFlags kCourseTurf = 0x00;  // no surface bit
inline constexpr CourseFlags kCourseDirt = 0x01;
inline constexpr CourseFlags kCourseJump = 0x02;
inline constexpr CourseFlags kCourseArab = 0x04;
inline constexpr CourseFlags kCourseOuter = 0x08;
inline constexpr CourseFlags kCourseNoCode = 0x80;
inline constexpr CourseFlags kCourseAllWeather = 0x81;

// Flags of a track code; a race kind character "2" (Arab kinds 21 to 24) adds
// the Arab bit. Callers without a race kind pass ' ' or '1'.
CourseFlags MakeCourseFlags(std::uint8_t trackCode, char raceKindFirstChar);

// Surface texts. The first two look at flags & 0x81 (a jump race shows the
// letter of its surface), the J forms and the colour at flags & 0x83; a value
// outside the table gives "？" (blue in SurfaceColor).
std::string_view SurfaceLetter(CourseFlags flags);     // 芝 ダ AW
std::string_view SurfaceName(CourseFlags flags);       // 芝 ダート AW
std::string_view SurfaceLetterJ(CourseFlags flags);    // 芝 ダ 障 障 AW
std::string_view SurfaceName2J(CourseFlags flags);     // 芝 ダ 障芝 障ダ AW
std::string_view SurfaceNameLongJ(CourseFlags flags);  // 芝 ダート 障害・芝 障害・ダ AW
std::string_view SurfaceNameJ(CourseFlags flags);      // 芝 ダート 障害 障害(直線ダ) AW
Color SurfaceColor(CourseFlags flags);

// "外" or "内" for a turf race at 新潟 (4), 京都 (8) or 阪神 (9); else empty.
std::string_view LoopLetter(CourseFlags flags, int placeCode);
// The loop letter when `wantLoop` and there is one, else SurfaceLetter.
std::string_view SurfaceOrLoopLetter(CourseFlags flags, int placeCode, bool wantLoop);

// The data service's track code in words; "(不明コードnn)" for an unknown code.
std::string TrackCodeName(std::uint8_t trackCode);

// Surface and distance ("芝1600m", with a blank between them in style 1),
// followed by "・外", "・直線" or "・内" for turf at 新潟, 京都 and 阪神. A place
// code of 0 is read from `placeText`; `yearText` begins with a two-digit year.
std::string CourseDistText(std::uint8_t style, std::uint8_t placeCode, CourseFlags flags,
                           std::string_view yearText, std::string_view placeText,
                           std::uint16_t distance);

// "【racecourse】 surface distance メートル (direction)": the title of a course.
std::string CourseLongText(std::uint8_t placeCode, std::uint8_t trackCode, std::uint16_t distance);

// 0 right-handed, 1 left-handed, 2 straight course, 3 no course given.
enum CourseDirectionCode : std::uint8_t {
  kCourseRightHanded = 0, kCourseLeftHanded = 1, kCourseStraight = 2, kCourseNoDirection = 3,
};
std::uint8_t CourseDirection(int year, int placeCode, int distance, CourseFlags flags);

// True where the home stretch climbs: 東京 and 中山, 中京 from 2012, 阪神 from 1991.
bool HasSlopeStretch(int year, int placeCode);

}  // namespace zelq
