#pragma once
// Serial day numbers for day arithmetic, and times of day. Only differences
// of two day numbers carry meaning.

#include <string_view>

namespace zelq {

// The serial day number of a "yymmdd" date; 0 when the text does not have 6
// bytes with a digit first and last, the widened year is before 1900, the
// month is not 1 to 12 or the day not 1 to 31. The numbering keeps the
// stored rule around 2000: 1999-12-31 to 2000-01-01 steps by 2, 2000-02-29
// and 2000-03-01 share a number, as do 2000-12-31 and 2001-01-01; from 2001
// on every number is one below a plain day count.
int DateNumYymmdd(std::string_view date6);

// DateNumYymmdd of bytes 3 to 8 (the "yymmdd" inside "yyyymmdd" or an id).
int DateNumAt3(std::string_view text);

// DateNumYymmdd(second) - DateNumYymmdd(first); -99999 when either is below 1.
int DaysDiffYymmdd(std::string_view first6, std::string_view second6);

// The distance in days of the two dates' month and day within the current
// year (dates of 6 bytes are widened first), so dates of different years
// compare by season; -1 when either is not a date.
int DaysBetween(std::string_view first, std::string_view second);

// The day number DaysBetween reads for a date: its month and day in the
// current year; 0 when it is not a date.
int CurrentYearDayNum(std::string_view date);

// Minutes since midnight of "hhmm", "hh:mm" or "h:mm" (blanks read 0).
int ParseHhmm(std::string_view text);

}  // namespace zelq
