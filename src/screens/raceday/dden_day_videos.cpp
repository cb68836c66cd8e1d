/*
 * Picks the monthly video lists a race day needs and tests their entries against its window. Both
 * steps correct the week count the same way, so the months read cover the dates accepted.
 */
#include "screens/raceday/dden_day_videos.h"

#include "foundation/data_paths.h"
#include "foundation/date_checks.h"
#include "foundation/day_numbers.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"

namespace zelq {

int CorrectVideoWeeks(int weeks) { return weeks >= 1 && weeks <= 4 ? weeks : 2; }

std::vector<std::string> VideoMonthsToRead(std::string_view day8, int weeks) {
  if (day8.size() < 8) return {};
  const int w = CorrectVideoWeeks(weeks);
  std::vector<std::string> months{std::string(day8.substr(0, 6))};
  // With 2 weeks the 14th reaches back to the previous month's last day, the 15th only to the 1st.
  // Four weeks are 28 days, so one earlier month is enough.
  if (StrToIntZ(day8.substr(6, 2)) < 7 * w + 1) {
    int year = StrToIntZ(day8.substr(0, 4));
    int month = StrToIntZ(day8.substr(4, 2)) - 1;
    if (month < 1) {
      month = 12;
      --year;
    }
    months.push_back(StrFormat("%4.4d%2.2d", year, month));
  }
  return months;
}

bool VideoEntryInRange(std::string_view entry, std::string_view day8, int weeks) {
  if (entry.size() < 8 || !IsDate8(FieldView(entry, cv_entry::kDate)) || !IsDate8(day8.substr(0, 8))) return false;
  const int day = DateNumAt3(day8);
  const int trained = DateNumAt3(entry);
  if (day < 1 || trained < 1) return false;
  return trained <= day && day - trained < 7 * CorrectVideoWeeks(weeks) + 1;
}

}  // namespace zelq
