#pragma once
// Stepping dates by days. A day beyond the end of its month is first clamped
// to the month's last day; a date that still cannot be stepped (month outside
// 1 to 12, day below 1, not a number) gives an empty text.

#include <string>
#include <string_view>

namespace zelq {

// "yymmdd" one day later / earlier / n days later (n may be negative).
std::string NextDayYymmdd(std::string_view date6);
std::string PrevDayYymmdd(std::string_view date6);
std::string AddDaysYymmdd(std::string_view date6, int n);

// "yyyymmdd" one day later / earlier.
std::string NextDayYyyymmdd(std::string_view date8);
std::string PrevDayYyyymmdd(std::string_view date8);
// "yyyymmdd" n days later (n may be negative); empty beyond the years 0 to 9999.
std::string AddDaysYyyymmdd(std::string_view date8, int n);

// Date6To8, ClampMonthDay, then the last six characters.
std::string NormalizeYymmdd(std::string_view date6);

// A "yyyymmdd" text whose day is beyond the end of its month gets the
// month's last day (leap years by the Gregorian rule); any other text,
// including a month 0 or above 12, comes back unchanged.
std::string ClampMonthDay(std::string_view date8);

}  // namespace zelq
