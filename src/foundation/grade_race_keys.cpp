#include "foundation/grade_race_keys.h"

#include <algorithm>

#include "foundation/data_paths.h"
#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/text_files.h"

namespace zelq {
namespace {

constexpr size_t kSlotStarts[] = {27, 145, 263};
constexpr size_t kGradeInSlot = 105;  // the 106th position of a slot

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
      if (line.size() < 25 || (line.compare(0, 3, "YS3") != 0 && line.compare(0, 3, "YS2") != 0)) {
        continue;
      }
      for (const size_t start : kSlotStarts) {
        if (start - 1 + 4 > line.size()) break;
        const int number = StrToIntZ(std::string_view(line).substr(start - 1, 4));
        if (number == 0) continue;
        const size_t g = start - 1 + kGradeInSlot;
        const char grade = g < line.size() ? line[g] : ' ';
        if (!Matches(which, number, grade)) continue;
        out += line.substr(11, 14) + "\r\n";
        if (which != 0) break;
      }
    }
  }
  return out;
}

}  // namespace zelq
