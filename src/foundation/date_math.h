#pragma once
// Gregorian calendar arithmetic on numbers: the ground of the date texts,
// weekdays and date steps. No text and no application state here.

#include <cstdint>

namespace zelq {

bool IsLeapYear(int year);
// Days of the month (28 to 31); 0 for a month outside 1 to 12.
int DaysInMonth(int year, int month);
// True when the date exists (month 1 to 12, day 1 to the month's length).
bool IsRealDate(int year, int month, int day);
// Days since 1970-01-01 of an existing date (negative before it).
int64_t CivilToDays(int year, int month, int day);
// The date of a day count of CivilToDays.
void DaysToCivil(int64_t days, int* year, int* month, int* day);
// 0 Sunday to 6 Saturday of an existing date.
int DayOfWeek(int year, int month, int day);

}  // namespace zelq
