/*
 * Turns course ids into the file names of memos, explanations and course maps, and reads such text
 * files. A 16-character id is an 8-digit date followed by the course part: two digits of place,
 * four of distance and two of track code. The helpers check the course part before a memo or map
 * name is cut from it, and an empty name tells the caller that there is none. A window flag
 * decides between the two memo layouts.
 */
#include "userdata/course_files.h"

#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/external_files.h"
#include "foundation/file_info.h"
#include "foundation/number_parse.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/whole_file.h"

namespace zelq {
namespace {

bool CourseFileDigits(std::string_view s) {
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return !s.empty();
}

// The 8-digit course part of a course id, or empty.
std::string_view CourseFilePart(std::string_view id) {
  const std::string_view course = id.size() == 16 ? id.substr(8) : id;
  if (course.size() != 8 || !CourseFileDigits(course)) return {};
  return course;
}

// Expects the eight digits that CourseFilePart has checked. "05240011" has place 5 and distance
// 2400 and qualifies; a distance of 0799 or place 00 does not. Both distance limits are included.
bool CourseFileQualifies(std::string_view course) {
  const int distance = StrToIntZ(course.substr(2, 4));
  return StrToIntZ(course.substr(0, 2)) > 0 && distance >= 800 && distance <= 8000;
}

}  // namespace

std::string CourseMemoFileName(std::string_view id) {
  if (id.size() != 16 && id.size() != 8) return {};
  const std::string_view course = CourseFilePart(id);
  if (course.empty() || !CourseFileQualifies(course)) return {};
  // The date is left out, so all races over one course share a memo: course part "05240011" gives
  // CM05240011.TXT.
  return Vlm().PersonalDataFolder + "TRAK_MEM/CM" + std::string(course) + ".TXT";
}

bool OldCourseMemoLayout() { return Vlm().MainWindow.WindowFlag2.Digit(7) == 1; }

// Codes outside both groups, such as 30, give an empty text, and CourseMemoPath then has no path
// in the old layout.
std::string CourseSurfaceLetter(int trackCode) {
  if ((trackCode >= 10 && trackCode <= 22) || trackCode == 51 || (trackCode >= 53 && trackCode <= 59)) {
    return SJ(u8"芝");
  }
  if ((trackCode >= 23 && trackCode <= 29) || trackCode == 52) return SJ(u8"ダ");
  return {};
}

std::string CourseMemoPath(std::string_view id) {
  // The 8-character form that CourseMemoFileName accepts is refused here, since the old layout
  // also needs the date.
  if (id.size() != 16) return {};
  if (!OldCourseMemoLayout()) return CourseMemoFileName(id);
  if (CourseFilePart(id).empty()) return {};
  const std::string surface = CourseSurfaceLetter(StrToIntZ(id.substr(14, 2)));
  if (surface.empty()) return {};
  // Place and two-digit year start the race key: id "2024052605240011" gives "05241101", with
  // "0526" as month and day.
  const std::string raceKey = std::string(id.substr(8, 2)) + std::string(id.substr(2, 2)) + "1101";
  // The name holds only the first two distance digits, so 2400 and 2450 metres on the same surface
  // share the file ending in 24.TXT.
  return GetExternalFolder(9, raceKey, id.substr(4, 4)) + PlaceCodeName(id.substr(8, 2)) + surface +
         std::string(id.substr(10, 2)) + ".TXT";
}

std::string CourseExplanationFileName(std::string_view id) { return CourseTextFilePath(id); }

std::string FindCourseMapFile(std::string_view id) {
  if (id.size() != 16 || !IsDate8(id.substr(0, 8)) || CourseFilePart(id).empty()) return {};
  const std::string prefix = "CE" + std::string(id.substr(8, 8));
  const std::vector<std::string> maps =
      MatchingFileNames(Vlm().VelmorDir + "CS_DATA/" + prefix + "????????.GIF");
  // Walking from the end finds the newest map that is not later than the race, provided
  // MatchingFileNames gives the names in ascending order.
  for (auto it = maps.rbegin(); it != maps.rend(); ++it) {
    const size_t slash = it->rfind('/');
    const std::string_view name = std::string_view(*it).substr(slash == std::string::npos ? 0 : slash + 1);
    // Characters 11 to 18 of the name are the map's date; the length test keeps substr in range.
    // Dates of eight digits compare correctly as text.
    if (name.size() >= 18 && name.substr(10, 8) <= id.substr(0, 8)) return *it;
  }
  return {};
}

bool OpenTextFileShared(std::string_view fileName, std::string* text) {
  text->clear();
  FileSystem& fs = Vlm().files();
  const auto path = SjisToPath(fileName);
  // A file that does not exist is an ordinary case and stays silent; only one that exists but
  // cannot be read shows a message.
  if (!fs.Stat(path).exists) return false;
  if (!ReadWholeFile(fs, path, text).ok()) {
    Vlm().messenger().Show(SJ(u8"ファイル [ ") + std::string(fileName) + SJ(u8" ] が開けませんでした"),
                           MessageKind::kError);
    return false;
  }
  return true;
}

}  // namespace zelq
