/*
 * Gathers meeting-day keys from the yearly schedule files, newest year first. Each year's text is
 * split into lines, unsuitable records are dropped, and the race slots of the rest are tested by
 * Matches. A year whose file does not load is skipped.
 */
#include "foundation/grade_race_keys.h"

#include <algorithm>

#include "foundation/data_paths.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

namespace Ys = jv::Ys;

// A positive selector compares race numbers and ignores the grade; 0 and -1 look at the grade
// alone, and anything lower matches nothing.
bool Matches(int which, int number, char grade) {
  if (which > 0) return number == which;
  if (which == 0) return (grade >= 'A' && grade <= 'D') || (grade >= 'F' && grade <= 'H');
  if (which == -1) return grade == 'A' || grade == 'F';
  return false;
}

}  // namespace

std::string CollectGradeRaceKeys(int which, int firstYear, int lastYear) {
  if (lastYear < firstYear) std::swap(firstYear, lastYear);
  firstYear = std::max(firstYear, 2000);
  lastYear = std::min(lastYear, Shared().CurYear);
  std::string out;
  for (int year = lastYear; year >= firstYear; --year) {
    std::string text;
    if (!LoadTextFile(ScheduleFilePath(StrFormat("%4.4d", year)), &text)) continue;
    for (const std::string& line : SplitTextLines(text)) {
      const jv::YsView ys(line);
      const char kind = ys.Char(Ys::DataKubun);
      // The line must reach the end of Nichiji because the key copied below runs from Year to
      // there.
      if (line.size() < static_cast<size_t>(Ys::Nichiji.End()) || ys.Text(Ys::RecordSpec) != "YS" ||
          (kind != '2' && kind != '3')) {
        continue;
      }
      for (int slot = 0; slot < Ys::JyusyoTokuNum.count; ++slot) {
        // A line may end before its last slots; those that do not fit whole are not read.
        if (static_cast<size_t>(Ys::JyusyoTokuNum.Offset(slot) + Ys::JyusyoTokuNum.len) >
            line.size())
          break;
        const int number = ys.Int(Ys::JyusyoTokuNum, slot);
        if (number == 0) continue;
        if (!Matches(which, number, ys.Char(Ys::JyusyoGradeCD, slot))) continue;
        // The meeting-day key: date, racecourse, meeting and day.
        out += std::string(ys.Span(Ys::Year, Ys::Nichiji)) + "\r\n";
        // With 0 the scan goes on, so a day with two graded races gives its key twice.
        if (which != 0) break;
      }
    }
  }
  return out;
}

}  // namespace zelq
