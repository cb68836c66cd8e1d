#pragma once
// The files of a course (racecourse, distance, track code): the user's
// course memo, the data service's course explanation and its newest course
// map of a date. A course id is 16 characters: date "yyyymmdd", racecourse
// (2), distance in metres (4), track code (2); the memo name also takes the
// 8-character course part alone. An id that does not qualify gives an empty
// name, silently.
//
// Memo: personal data folder + "TRAK_MEM/CM" + course (8) + ".TXT". With the
// old memo layout ([MAIN_WINDOW] WindowFlag2 digit 7) the memo is the
// course-folder external file (kind 9) named racecourse name + "芝" or "ダ"
// + the first two digits of the distance + ".TXT".
// Explanation: data folder + "CS_DATA/CE" + course + date + ".TXT".
// Map: data folder + "CS_DATA/CE" + course + picture date + ".GIF".

#include <string>
#include <string_view>

namespace zelq {

// The user's memo of the course; empty unless the racecourse is above 0,
// the distance 800..8000 and the id 16 or 8 digits.
std::string CourseMemoFileName(std::string_view id);
// The memo by the memo-layout setting; empty when the id is not 16
// characters or (old layout) its track code has no surface.
std::string CourseMemoPath(std::string_view id);
// True while the old memo layout is on (screens add "(旧仕様)" to the name).
bool OldCourseMemoLayout();
// "芝" or "ダ" of a track code (10-22, 51, 53-59 turf; 23-29, 52 dirt);
// empty for any other code.
std::string CourseSurfaceLetter(int trackCode);
// The course explanation; empty unless the date is valid, the racecourse
// above 0 and the distance 800..8000.
std::string CourseExplanationFileName(std::string_view id);
// The newest course map dated on or before the id's date; empty when none.
std::string FindCourseMapFile(std::string_view id);

// Reads a text file that other programs may hold open: false when it does
// not exist, false after "ファイル [ " + name + " ] が開けませんでした" when it
// cannot be read.
bool OpenTextFileShared(std::string_view fileName, std::string* text);

}  // namespace zelq
