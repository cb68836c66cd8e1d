#pragma once
// Course groups: the user's sets of courses (racecourse, distance, track
// code), each with a short coloured label, shown beside races and used to
// sort them. The groups are made on the settings page; this is the list in
// memory, its file and the routines the screens call.
//
// File "CourseGroup.Lst" in the settings folder (code page 932, CR LF), read
// as CSV lines whose first field, trimmed and upper-cased, gives the kind:
//   @G,<code>,<name>,<mark>   a group: code "G001"-"G999"; mark 6
//                             characters: "0", the label's colour-code
//                             character, the 4-byte label text
//   @T,<member>               a member, exactly 28 characters:
//                             1-4 group code, 5-6 racecourse, 7-10 distance,
//                             11-12 track code, 13-20 and 21-28 the period
//                             "yyyymmdd" (zeros when open)
// Other lines, groups of fewer fields and members of another length are
// passed over. The file is written whole (groups, then members, in list
// order) through a temporary file each time the lists change and at the end
// of the run. A file that exists but cannot be read is kept and never written.

#include <string>
#include <string_view>
#include <vector>

#include "app/tvlm.h"
#include "foundation/record_fields.h"

namespace zelq {

struct CourseGroupState : StatePart {
  // Group entries "code,name,mark" (name and mark quoted when they hold a
  // comma or a quote), in the user's order; the position is the group's order.
  std::vector<std::string> groups;
  std::vector<std::string> members;  // 28 characters each
  bool fileKept = false;
};

// The fields of a member (the "@T" lines above).
namespace course_member {
inline constexpr TextPart Code{0, 4};
inline constexpr TextPart Place{4, 2};
inline constexpr TextPart Distance{6, 4};
inline constexpr TextPart Track{10, 2};
inline constexpr TextPart From{12, 8};
inline constexpr TextPart To{20, 8};
inline constexpr TextPart Course{4, 8};  // racecourse, distance and track code
}  // namespace course_member

inline CourseGroupState& CourseGroups() { return Vlm().Part<CourseGroupState>(); }

// A group entry "code,name,mark" as the lists hold it (name and mark quoted
// where the reader would otherwise split or trim them).
std::string CourseGroupEntry(std::string_view code, std::string_view name, std::string_view mark);

// "CourseGroup.Lst" of the settings folder.
std::string CourseGroupFileName();
// When the file exists: both lists replaced by its content. An unreadable
// file is shown and kept.
void LoadCourseGroups();
// Writes both lists; false when the write failed (shown).
bool SaveCourseGroups();

// The 8-character course of a race id (racecourse at characters 9-10), a
// distance and a track code: racecourse + "%4.4d%2.2d"; empty for an id
// shorter than 10 characters.
std::string CourseGroupCourse(std::string_view raceId, int distance, int trackCode);

// The codes of every group holding the course, 4 characters each, in the
// order of the group list (codes missing from it last); empty when none.
std::string CourseGroupsOfCourse(std::string_view raceId, int distance, int trackCode);
bool IsCourseInGroup(std::string_view code, std::string_view raceId, int trackCode, int distance);
// what 0: the name; 1: "[%-4s] " of the label text + the name; 2: the mark.
// Empty when the group is unknown.
std::string CourseGroupInfo(std::string_view code, int what);
// The labels of the groups `codes` (4 characters each) for the list
// outputs: as HTML, per group a span in the group's colours holding "[" +
// label + "]" (escaped), "<BR>" between groups; as text, "[" + label + "]"
// of every group one after the other. Unknown groups give "[]".
std::string CourseGroupLabelsHtml(std::string_view codes);
std::string CourseGroupLabelsText(std::string_view codes);
// The escaped names of the groups `codes`, "<BR>" between them.
std::string CourseGroupNamesHtml(std::string_view codes);
// 3n digits: the list positions ("%3.3d") of the first n codes, completed
// with "999"s (n 0 or above 4 means 4).
std::string CourseGroupOrderKey(std::string_view codes, int n);

// Adds the course to the group (both period dates open), writes the file and
// broadcasts kRefreshLayout; each refusal shows its message and gives false.
bool AddCourseToGroup(std::string_view code, std::string_view raceId, int trackCode, int distance);
bool RemoveCourseFromGroup(std::string_view code, std::string_view raceId, int trackCode,
                           int distance);
// The group the user picks for the course ("コースグループ選択"); empty when
// no group is set (with its message) or nothing was picked.
std::string SelectCourseGroup(std::string_view raceId, int distance, int trackCode);
bool AddCourseToGroupBySelect(std::string_view raceId, int distance, int trackCode);
// The pop-up item "このコースグループの登録から外す" of a group label whose hint
// ends with the member's first 12 characters: removes that member (the race
// id is made of today's date). False after a message.
bool RemoveCourseGroupMemberOfHint(std::string_view hint);

// The labels of the groups in a cell, left to right: each box from
// `left` + 4 to `right` (rounded), its text centred between `left` and
// `right` + 4, in the colours of its colour code. `w` is the width of "W";
// size 1 draws small labels with the text cut to 2 bytes.
struct CourseGroupLabel {
  int left = 0, right = 0;
  std::string text;
  int colourCode = 0;
};
std::vector<CourseGroupLabel> CourseGroupLabels(int size, std::string_view codes, int cellLeft,
                                                int cellRight, int w);

}  // namespace zelq
