/*
 * Checks how many corners a race passes, given the racecourse code, surface flags, distance and
 * year. A single table runs through CornerCount, mixing entries for particular courses with ones
 * that fall to general rules by distance. 0 means a straight race, while -1 means that no count is
 * given.
 */
#include "foundation/corner_count.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

TEST(CornerCount, FirstRuleThatApplies) {
  // Turf is the absence of flags, so a plain turf case also means the inner loop where a course
  // has two.
  const CourseFlags turf = 0, dirt = kCourseDirt, outer = kCourseOuter, jump = kCourseJump;
  const struct {
    const char* what;
    const char* place;
    CourseFlags flags;
    // The year matters at 新潟: turf 1000 has 2 corners in 1999 and 0 in 2010, and outer 2000 drops
    // from 4 in 2000 to 2. Jump races give -1 even with the dirt flag set. A place that is no
    // number skips the course rules but still gets a count.
    int distance, year, expected;
  } cases[] = {
      {"札幌 dirt 1700", "01", dirt, 1700, 2010, 4},
      {"札幌 dirt 2400", "01", dirt, 2400, 2010, 6},
      {"函館 dirt 1700", "02", dirt, 1700, 2010, 4},
      {"小倉 dirt 1700", "10", dirt, 1700, 2010, 4},
      {"小倉 dirt 2400", "10", dirt, 2400, 2010, 6},
      {"東京 turf 1400", "05", turf, 1400, 2010, 2},
      {"東京 turf 1600", "05", turf, 1600, 2010, 2},
      {"東京 turf 1800", "05", turf, 1800, 2010, 2},
      {"東京 turf 2000", "05", turf, 2000, 2010, 3},
      {"東京 dirt 1600", "05", dirt, 1600, 2010, 2},
      {"中山 inner turf 1800", "06", turf, 1800, 2010, 4},
      {"中山 inner turf 2500", "06", turf, 2500, 2010, 5},
      {"阪神 outer turf 1600", "09", outer, 1600, 2010, 2},
      {"阪神 inner turf 1600", "09", turf, 1600, 2010, 3},
      {"京都 dirt 2200", "08", dirt, 2200, 2010, -1},
      {"東京 dirt 2400", "05", dirt, 2400, 2010, 4},
      {"新潟 straight 1000", "04", turf, 1000, 2010, 0},
      {"新潟 1000 before the straight course", "04", turf, 1000, 1999, 2},
      {"新潟 outer 2000", "04", outer, 2000, 2010, 2},
      {"新潟 outer 2000 in 2000", "04", outer, 2000, 2000, 4},
      {"新潟 outer 3000", "04", outer, 3000, 2010, 4},
      {"札幌 turf 1500", "01", turf, 1500, 2010, 3},
      {"東京 turf 2500", "05", turf, 2500, 2010, 4},
      {"阪神 turf 2500", "09", turf, 2500, 2010, 5},
      {"中山 outer turf 2500", "06", outer, 2500, 2010, 5},
      {"中山 turf 3600", "06", turf, 3600, 2010, 6},
      {"東京 dirt 1700", "05", dirt, 1700, 2010, 2},
      {"中京 dirt 1800", "07", dirt, 1800, 2013, 4},
      {"dirt 2300", "08", dirt, 2300, 2010, 6},
      {"jump race", "06", jump, 4250, 2010, -1},
      {"jump over dirt", "06", jump | dirt, 3200, 2010, -1},
      {"no number: general rules", "AB", turf, 1200, 2010, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CornerCount(c.place, c.flags, c.distance, c.year), c.expected) << c.what;
  }
}

}  // namespace
}  // namespace zelq
