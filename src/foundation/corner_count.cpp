/*
 * Finds a race's corner count by ordered rules: jump races and the straight course leave first,
 * then the surface selects the dirt or turf list, where an earlier rule hides later ones.
 */
#include "foundation/corner_count.h"

#include "foundation/number_parse.h"

namespace zelq {
namespace {

int DirtCorners(int p, int d) {
  if ((p == 5 && d <= 1700) || d <= 1500) return 2;
  if (d <= 2100 || (p == 5 && d == 2400)) return 4;
  // Distances from 2101 to 2299 have no count.
  return d >= 2300 ? 6 : -1;
}

int TurfCorners(int p, int d, bool outer, int y) {
  // Must precede the two-corner rule: p 9 at 1600 gives 3, but 2 on the outer loop.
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
  // Tested before the turf rules, which would give 2 for 1000 metres.
  if (p == 4 && CourseDirection(year, p, distance, flags) == 2) return 0;
  const bool dirt = (flags & kCourseDirt) != 0;
  const bool outer = (flags & kCourseOuter) != 0;
  return dirt ? DirtCorners(p, distance) : TurfCorners(p, distance, outer, year);
}

}  // namespace zelq
