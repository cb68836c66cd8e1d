#pragma once
// Weekday names and the racing week. Impossible dates give an empty text (or
// 0), never an error.

#include <string>
#include <string_view>

namespace zelq {

// The weekday code of the data service (1 土, 2 日, 3 祝, 4 月 ... 8 金) as its
// kanji; empty for any other code.
std::string YoubiName(int code);

// The weekday kanji (日 月 火 水 木 金 土) of the date "mmdd" in `year`; empty
// when that date does not exist.
std::string WeekdayOfMmdd(int year, std::string_view mmdd);

// The weekday kanji of a "yymmdd" date (year widened); empty when it does not
// exist.
std::string WeekdayOfDate6(std::string_view date6);

// 1 Monday to 7 Sunday of a "yymmdd" date; 0 when it has no weekday.
int WeekdayNumOfDate6(std::string_view date6);

// The Sunday of the racing week of a "yymmdd" date: Monday to Wednesday go
// back to the Sunday before, Thursday to Saturday forward to the next one, a
// Sunday comes back unchanged; empty for an impossible date.
std::string RaceWeekSunday(std::string_view date6);

}  // namespace zelq
