#pragma once
// The aggregation kinds that group runs by the course: 12 "コース"
// (racecourse, surface and distance; the surface of a jump course, the
// outer loop) and 60 "コース区分" (racecourse and course section of flat
// races), one group per key in the order of the first rows; and 117
// "コースグループ" and 119 "前走コースグループ" (the user's course groups of
// the race or of the previous run), one group per course-group definition
// and three groups for the courses in none.

#include <optional>
#include <string>
#include <vector>

#include "screens/racelist/dlog_sum_kinds.h"

namespace zelq {

// True for the kinds of this family.
bool IsCourseSumKind(int kind);

// The message of kinds 117 and 119 when no course group is defined; the
// build shows it once and goes on with the three fallback groups.
std::string NoCourseGroupsText();

// The key text of the group a row goes to in kinds 12 and 60; nullopt for
// none (kind 60: a jump race, a race without a track code, a blank course
// section) and for other kinds. The same key as the build, before the
// aggregation filters; the drill-down compares it with a group's.
std::optional<std::string> CourseRowKey(int kind, const SumBuildInput& in, int index);

// The group numbers row `index` belongs to in kinds 117 and 119 (empty for
// none and for other kinds), ascending: the groups stand as the build makes
// them from the course-group definitions now held, the three fallback
// groups last. The same answer the build gives the row, before the
// aggregation filters.
std::vector<int> CourseGroupsOfRow(int kind, const SumBuildInput& in, int index);

// The grouping routines.
void SumCourse(const SumBuildInput& in, SumGroups& groups);                 // 12
void SumCourseKubun(const SumBuildInput& in, SumGroups& groups);            // 60
void SumCourseGroup(int prev, const SumBuildInput& in, SumGroups& groups);  // 117 (0), 119 (1)

// Builds any kind of the family; false for other kinds.
bool BuildCourseSumKind(int kind, const SumBuildInput& in, SumGroups& groups);

}  // namespace zelq
