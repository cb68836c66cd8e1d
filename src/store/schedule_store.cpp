// The yearly schedule writer: YS records arrive as one batch and are kept one
// line per meeting day in the schedule file of their year.

#include <algorithm>

#include "foundation/data_paths.h"
#include "foundation/jv_layouts_other.h"
#include "foundation/number_parse.h"
#include "foundation/text_files.h"
#include "store/store_state.h"
#include "store/text_record_files.h"

namespace zelq {
namespace {

// Year, date, racecourse, meeting and day.
std::string_view MeetingDayKey(std::string_view line) {
  return jv::YsView(line).Span(jv::Ys::Year, jv::Ys::Nichiji);
}

bool SameMeetingDay(std::string_view stored, std::string_view line) {
  return stored.size() >= kYsKeyEnd && MeetingDayKey(stored) == MeetingDayKey(line);
}

}  // namespace

bool TextRecordPart::EntJvYS(const std::vector<std::string>& records) {
  bool ok = true;
  std::string year;  // year of the file in work, empty before the first
  std::vector<std::string> lines;
  auto saveYear = [&] {
    if (!year.empty() && !SaveStringsToFile(lines, ScheduleFilePath(year))) ok = false;
  };
  for (const std::string& record : records) {
    const std::string_view line = RecordBody(record).substr(0, kYsLineBytes);
    if (!line.starts_with("YS")) continue;
    // A line without a usable year is refused; the other years of the batch
    // are still stored.
    const std::string_view lineYear =
        line.size() >= kYsKeyEnd ? line.substr(kYsYear, 4) : std::string_view();
    if (StrToIntZ(lineYear) <= 0 || ScheduleFilePath(lineYear).empty()) {
      ok = false;
      continue;
    }
    if (lineYear != year) {
      saveYear();
      year = lineYear;
      // A file that exists but cannot be read is not rewritten.
      if (!ReadStoredLines(ScheduleFilePath(year), &lines)) {
        ok = false;
        year.clear();
        continue;
      }
    }
    auto stored = std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& s) { return SameMeetingDay(s, line); });
    if (stored != lines.end()) {
      if (!IsNewerRecord(line, *stored)) continue;
      lines.erase(stored);
    }
    lines.emplace_back(line);
  }
  saveYear();
  return ok;
}

}  // namespace zelq
