#include "foundation/corner_count.h"

#include <array>

#include "foundation/number_parse.h"

namespace zelq {
namespace {

enum class Loop { kAny, kInner, kOuter };

// Courses whose corner count a course guide states; they hold before the
// general rules.
struct StatedCourse {
  int place;
  bool dirt;
  int distance;
  Loop loop;
  int corners;
};

constexpr std::array<StatedCourse, 13> kStated = {{
    {1, true, 1700, Loop::kAny, 4},     // 札幌 ダート1700
    {1, true, 2400, Loop::kAny, 6},     // 札幌 ダート2400, one and a half laps
    {2, true, 1700, Loop::kAny, 4},     // 函館 ダート1700
    {10, true, 1700, Loop::kAny, 4},    // 小倉 ダート1700
    {10, true, 2400, Loop::kAny, 6},    // 小倉 ダート2400
    {5, false, 1400, Loop::kAny, 2},    // 東京 芝1400, from the backstretch
    {5, false, 1600, Loop::kAny, 2},    // 東京 芝1600
    {5, false, 1800, Loop::kAny, 3},    // 東京 芝1800
    {5, false, 2000, Loop::kAny, 3},    // 東京 芝2000
    {5, true, 1600, Loop::kAny, 2},     // 東京 ダート1600
    {6, false, 1800, Loop::kInner, 4},  // 中山 芝1800 inner course
    {6, false, 2500, Loop::kInner, 6},  // 中山 芝2500 inner course
    {9, false, 1600, Loop::kOuter, 2},  // 阪神 芝1600 outer course
}};

int StatedCorners(int p, bool dirt, int d, bool outer) {
  for (const StatedCourse& s : kStated) {
    if (s.place != p || s.dirt != dirt || s.distance != d) continue;
    if ((s.loop == Loop::kInner && outer) || (s.loop == Loop::kOuter && !outer)) continue;
    return s.corners;
  }
  return -1;
}

int DirtCorners(int p, int d) {
  if ((p == 5 && d <= 1700) || d <= 1500) return 2;
  if (d <= 2100 || (p == 5 && d == 2400)) return 4;
  return d >= 2300 ? 6 : -1;
}

int TurfCorners(int p, int d, bool outer, int y) {
  if ((p == 1 && d == 1500) || (p == 5 && d == 2000) || (p == 6 && d == 1600) ||
      (p == 9 && d == 1600 && !outer) || (p == 7 && d == 1600)) {
    return 3;
  }
  if (((p == 5 || p == 8 || p == 9) && d <= 1800) || (p == 4 && d <= 2000 && outer && y > 2000) ||
      d <= 1400) {
    return 2;
  }
  if (d <= 2400 || (p == 5 && d == 2500) || (p == 4 && (d == 3000 || d == 3200) && outer)) {
    return 4;
  }
  if ((p == 6 || p == 9) && d == 2500) return 5;
  return 6;
}

}  // namespace

int CornerCount(std::string_view placeText, CourseFlags flags, int distance, int year) {
  if (flags & kCourseJump) return -1;
  const int p = StrToIntZ(placeText);
  if (p == 4 && CourseDirection(year, p, distance, flags) == 2) return 0;
  const bool dirt = (flags & kCourseDirt) != 0;
  const bool outer = (flags & kCourseOuter) != 0;
  const int stated = StatedCorners(p, dirt, distance, outer);
  if (stated >= 0) return stated;
  return dirt ? DirtCorners(p, distance) : TurfCorners(p, distance, outer, year);
}

}  // namespace zelq
