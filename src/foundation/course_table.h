#pragma once
// The course table of the central racecourses: the maximum field size
// (フルゲート) of each course and rail position, by date.
//
// The table is the text file course_table.txt of this folder, one row a
// line, built into the program by the build (course_table_rows.cpp.in). A row
// is digits only; 1-based positions:
//   1      status: "0" the current definition of a course, "1" an earlier
//          definition of a course still in use, "2" a course no longer in use
//   2-3    racecourse code, 01 to 10
//   4-7    distance in metres
//   8-9    track code of the data service
//   10     "1" when the row carries early-season field sizes
//   11-18  first date "yyyymmdd" from which the row holds (month and day may
//          be "0000" or "0001")
//   19-26  maximum field size of rail positions A, B, C, D, two digits each
//   27-34  the same in the early season (January to the March cut-off day)
// A row is 20, 22, 24, 26 or 34 characters long: it carries only the columns
// it needs, and a column it lacks reads as 0. The key of a row is positions
// 2-9 (racecourse, distance, track code); the rows of one key stand with the
// later first date first, so the first row of the key whose first date is
// not after the race date is the one that holds. Rows are looked up in file
// order; a key without a row that holds gives a field size of 0 (unknown).
//
// Corner counts are rules by racecourse, surface and distance (CornerCount).

#include <string>
#include <string_view>
#include <vector>

#include "foundation/course_flags.h"

namespace zelq {

// The rows of the table, in file order (views into static storage).
const std::vector<std::string_view>& CourseTableRows();

// The maximum field size of the course of a race; 0 when no row holds.
// `raceId` begins with the date "yyyymmdd" and the racecourse code (at least
// 10 characters). Turf (a track code below 23) reads the column of the rail
// position `variant` (upper-cased and trimmed; empty means "A"; only its first
// character counts, and a letter other than A to D gives 0), in the early
// season of a row that has one unless the race is graded ("A" to "D") after
// 2014; any other track reads column A.
int FullGateCount(std::string_view raceId, int distance, int trackCode, char grade,
                  std::string_view variant);

// Adds the keys of the table's rows (racecourse, "%4.4d" distance and
// "%2.2d" track code, 8 characters) to `list` in table order, each once:
// racecourse `placeCode` (0 for all), surface kind 0 all, 1 turf, 2 dirt,
// 3 jumps, and earlier definitions and old courses only with `withEarlier`.
void ListCoursesOfPlace(int placeCode, int surfaceKind, bool withEarlier,
                        std::vector<std::string>& list);

// The status digit (0, 1 or 2) of the row that holds for the race; when none
// holds, 3 for a race year before 2000, else 9.
int CourseStatus(std::string_view raceId, int distance, int trackCode);

// The whole row that holds for the race, or an empty text.
std::string CourseTableRow(std::string_view raceId, int distance, int trackCode);

// The built-in text of the table (made from course_table.txt by the build).
std::string_view CourseTableText();

}  // namespace zelq
