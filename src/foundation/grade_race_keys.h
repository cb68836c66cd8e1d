#pragma once
// Graded races of the yearly schedule files (ScheduleFilePath): lines in
// force begin "YS2" or "YS3", hold the meeting-day key (date "yyyymmdd",
// racecourse, meeting, day) at positions 12-25 and three graded-race slots
// of 118 characters from position 27, each with its special-race number in
// its first 4 positions (27, 145, 263) and its grade code at its 106th
// (132, 250, 368).

#include <string>

namespace zelq {

// Meeting-day keys of graded races, one per line with CR LF, from the last
// year down to the first (swapped when reversed; not before 2000, not after
// this year). `which` above 0: the special race of that number; 0: every
// graded race (grades A-D and F-H; a day once per race); -1: G1 races
// (grades A and F). With `which` other than 0 a line counts once.
std::string CollectGradeRaceKeys(int which, int firstYear, int lastYear);

}  // namespace zelq
