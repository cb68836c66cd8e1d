#pragma once
// Weight for age (馬齢重量): the standard weight a horse carries in a race by
// its age, sex, the month and distance of the race, with the allowance for
// horses born in the southern hemisphere.

#include <cstdint>
#include <string_view>

#include "foundation/class_code.h"
#include "foundation/course_flags.h"

namespace zelq {

// Kilograms for a horse of `age` and `sex` (1 colt, 2 filly or mare, 3
// gelding) in a race of `raceKind` on `raceDate6` ("yymmdd") over `distance`
// metres; `birthText` begins with the birth month ("mmdd"), `birthplace` is
// the place of production. 0 when it cannot be determined (bad date, missing
// age, sex, kind or distance, an Arab kind).
int CalcBareiKinryo(int age, int sex, CourseFlags flags, std::string_view birthText,
                    std::string_view birthplace, std::string_view raceDate6, int distance,
                    ClassCode cls, int raceKind);

}  // namespace zelq
