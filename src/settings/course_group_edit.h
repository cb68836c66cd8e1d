#pragma once
// Page "コースグループの設定" of the settings dialog without its widgets: the
// dialog's copies of the course-group list ("code,name,mark") and of the
// course list (28-character members, userdata/course_groups.h) and every
// edit of the page. Names are asked through the common input box, questions
// and refusals through the messenger; the course dialog "コース選択" and the
// mark dialog "マーク作成" through CourseGroupEditDialogs. Texts are code
// page 932.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"
#include "foundation/course_flags.h"

namespace zelq {

class SetEnvPageCore;

inline constexpr int kMaxCourseGroups = 999;
inline constexpr size_t kCourseMemberSize = 28;
inline constexpr size_t kCourseKeySize = 8;

// The two small dialogs of the page.
class CourseGroupEditDialogs {
 public:
  virtual ~CourseGroupEditDialogs() = default;
  // "コース選択" from a text that begins with a course key (may be empty):
  // one or more 8-digit course keys joined, empty when cancelled.
  virtual std::string SelectTrack(std::string_view initial) = 0;
  // "マーク作成" from a 6-character mark: the new mark, empty when cancelled.
  virtual std::string MakeMark(std::string_view mark) = 0;
};

// The columns of the two grids.
namespace cg_column {
inline constexpr int kNo = 0, kMark = 1, kCount = 2, kName = 3;
inline constexpr int kPlace = 0, kSurface = 1, kDistance = 2, kTrack = 3, kTrackName = 4;
inline constexpr int kFrom = 5, kTo = 6;
}  // namespace cg_column

// One row of the group grid.
struct CourseGroupRow {
  std::string number;  // the row number
  std::string code, name, mark;
  std::string markText;  // characters 3-6 of the mark; empty for "(未)"
  int colourCode = 0;
  std::string count;  // "%2d" of the group's courses
};

// One row of the course grid; when `tinted`, surface, distance and
// track-code name are drawn in `colour` (blue for turf, green for jumps).
struct CourseMemberRow {
  std::string cells[7];
  Color colour = 0;
  bool tinted = false;
  bool fromOpen = false, toOpen = false;  // "(未指定)" in grey
};

class CourseGroupEditor {
 public:
  CourseGroupEditor(std::vector<std::string>& groups, std::vector<std::string>& members,
                    CourseGroupEditDialogs& dialogs);

  int groupCount() const { return static_cast<int>(groups_.size()); }
  CourseGroupRow Row(int row) const;
  std::string Code(int row) const;
  // The courses registered for the group (all members, sorted or not).
  int CourseCount(std::string_view code) const;
  // Sorts the whole course list, then the lines of the group in that order.
  std::vector<std::string> CoursesOf(int row);

  // "新規追加": the row of the new group, -1 when none was made.
  int NewGroup();
  // "編集" or a double click on column `column`: the row to select after it
  // (-1 when the group went).
  int EditGroup(int row, int column);
  // "削除" after the question; true when deleted.
  bool DeleteGroup(int row);
  // "上へ" (-1) and "下へ" (+1): the row the group went to.
  int MoveGroup(int row, int delta);
  // "コース追加" for the group, starting from the selected course line (may
  // be empty).
  void AddCourses(int row, std::string_view selectedLine);
  // The 8-character pieces of `keys` as courses of the group `code`;
  // refused pieces are shown together at the end.
  void AddCourseKeys(std::string_view code, std::string_view keys);
  // A double click on course line `line` at `column`.
  void EditCourse(std::string_view line, int column);
  // "コース削除": the first equal line goes.
  void DeleteCourse(std::string_view line);

  // The developer's "オリジナル": the stored and the edited lists.
  std::string OriginalDump(const std::vector<std::string>& storedGroups,
                           const std::vector<std::string>& storedMembers) const;

 private:
  void SetRow(int row, std::string_view name, std::string_view mark);
  void RemoveGroup(int row);

  std::vector<std::string>& groups_;
  std::vector<std::string>& members_;
  CourseGroupEditDialogs& dialogs_;
};

// The group entry's fields: code, name and mark (empty when missing).
struct CourseGroupFields {
  std::string code, name, mark;
};
CourseGroupFields SplitCourseGroup(std::string_view entry);

// The cells of one course line.
CourseMemberRow CourseMemberCells(std::string_view line);

// Sorts course lines by racecourse, surface class (flags & 3), distance and
// track code, ties by the whole line (so by group code).
void SortCourseMembers(std::vector<std::string>& members);

// The smallest free code "G%3.3d" of 1 .. groups + 1 (999 at most); empty
// when none is free.
std::string FreeCourseGroupCode(const std::vector<std::string>& groups);

// The page's apply: the lists replace the running ones; a change in either
// count sets ChangedDisplay; changed lists are written to "CourseGroup.Lst".
std::unique_ptr<SetEnvPageCore> MakeCourseGroupPageCore();

}  // namespace zelq
