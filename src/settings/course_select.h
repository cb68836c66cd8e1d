#pragma once
// The course dialog "コース選択" (TfmSelTrack) and the mark dialog "マーク作成"
// (TfmSCMD) of the course-group page, without their widgets. A course key is
// 8 digits: racecourse (2), distance (4), track code (2). Texts are code
// page 932.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// The racecourse list "札幌" .. "小倉" (codes 1 to 10).
inline constexpr int kCoursePlaceCount = 10;
std::vector<std::string> CoursePlaceNames();

// The initial course: racecourse 1-10 (0 none), distance 1000-5000 (0
// none) and track code 0-99 (-1 none) of a text that begins with a key.
struct InitialCourse {
  int place = 0, distance = 0, trackCode = -1;
};
InitialCourse ParseInitialCourse(std::string_view text);

// Surface buttons "全", "芝", "ダ", "障": 0 all, 1 turf, 2 dirt, 3 jumps.
struct CourseChoice {
  std::string text;  // name + " [tc] surface distance m    " + track-code name
  int key = 0;
};
std::vector<CourseChoice> CourseChoices(int place, int surface, bool former);

// "選択決定": the chosen keys joined ("%8.8d", 8-digit positive keys only);
// empty after its message (nothing chosen, or a result not made of keys).
std::string DecideCourses(const std::vector<int>& keys);
// "直接決定": racecourse "%2.2d" + distance text + track-code text, trimmed;
// empty after its message unless 8 characters of a positive number.
std::string DirectCourse(int place, std::string_view distance, std::string_view trackCode);

// The track code that starts the menu's second column (平地　ダート　左回り).
inline constexpr int kFirstDirtTrackCode = 23;
// The track-code menu "▼": items "nn ： words"; an empty item is the
// separator. The code of an item is the number before the colon.
const std::vector<std::string>& TrackCodeMenuItems();
int TrackCodeOfMenuItem(std::string_view item);

// "マーク作成": the 32 colour items (0-15 fixed, 16-31 the user's).
inline constexpr int kCourseMarkColours = 32;
// The mark's text (characters 3-6; four blanks for a blank mark) and its
// colour item (0 for a blank mark).
std::string CourseMarkText(std::string_view mark);
int CourseMarkColour(std::string_view mark);
// "文字入力": a non-blank answer of at most 4 bytes is taken.
bool AcceptCourseMarkText(std::string_view text);
// OK: "0" + the item's code character + the text cut to 4 bytes, blank-padded
// to 6 characters.
std::string BuildCourseMark(int colour, std::string_view text);

}  // namespace zelq
