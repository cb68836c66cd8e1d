#pragma once
// The number of corners that a race runs through on its course: 0 on the
// straight course, 2 to 6 otherwise, -1 for jump races and courses without a
// count. One ordered list of rules by racecourse, surface, distance and loop
// decides, the first rule that applies giving the count (corner_count.cpp).

#include <string_view>

#include "foundation/course_flags.h"

namespace zelq {

// `placeText` is the racecourse code text (a text that is not a number counts
// as 0 and takes the general rules); `year` has four digits.
int CornerCount(std::string_view placeText, CourseFlags flags, int distance, int year);

}  // namespace zelq
