#pragma once
// Graded races of the yearly schedule files (ScheduleFilePath): YS records,
// in force with data kind "2" or "3", each a meeting day (date "yyyymmdd",
// racecourse, meeting, day) with three graded-race slots, each with its
// special-race number and grade code (read through jv::Ys).

#include <string>

namespace zelq {

// Meeting-day keys of graded races, one per line with CR LF, from the last
// year down to the first (swapped when reversed; not before 2000, not after
// this year). `which` above 0: the special race of that number; 0: every
// graded race (grades A-D and F-H; a day once per race); -1: G1 races
// (grades A and F). With `which` other than 0 a line counts once.
std::string CollectGradeRaceKeys(int which, int firstYear, int lastYear);

}  // namespace zelq
