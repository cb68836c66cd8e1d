/*
 * Converts Gregorian dates to a linear day count and back, so that day steps and weekdays become
 * plain arithmetic. No state is kept between calls. The conversions do not check their input, so
 * callers test a date with IsRealDate first.
 */
#include "foundation/date_math.h"

namespace zelq {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  static constexpr int kDays[13] = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return (month == 2 && IsLeapYear(year)) ? 29 : kDays[month];
}

bool IsRealDate(int year, int month, int day) {
  return day >= 1 && day <= DaysInMonth(year, month);
}

// The proleptic Gregorian day count of Howard Hinnant's civil-date algorithms.
int64_t CivilToDays(int year, int month, int day) {
  // Years are counted from March, which puts the leap day at the end of a year: January 2024
  // belongs to year 2023.
  const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = (month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void DaysToCivil(int64_t days, int* year, int* month, int* day) {
  days += 719468;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t doe = days - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  *year = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  *month = m;
  *day = d;
}

int DayOfWeek(int year, int month, int day) {
  const int64_t days = CivilToDays(year, month, day);  // 1970-01-01 was a Thursday
  // The added 7 lifts a negative remainder: day -1 gives -1 + 7 + 4 = 10, and 10 % 7 = 3, a
  // Wednesday.
  return static_cast<int>(((days % 7) + 7 + 4) % 7);
}

}  // namespace zelq
