#pragma once
// Dates for display. Dates travel as digit texts "yymmdd" (the year widened
// by FullYear) and "yyyymmdd"; a text that fails its validity test (IsDate6,
// IsDate8) gives an empty text. "%2d" pads with blanks, so one-digit months
// and days of the "%2d" forms keep their column.

#include <string>
#include <string_view>

namespace zelq {

// "%4d年%2d月%2d日" of a "yymmdd" date.
std::string Date6ToJpText(std::string_view date6);
// "%4d.%2d.%2d" of a "yymmdd" date.
std::string Date6ToDotText(std::string_view date6);
// "%1d.%1d.%1d" of a "yymmdd" date (widened year).
std::string Date6ToShortDotText(std::string_view date6);
// "%4d年%2d月%2d日" of a "yyyymmdd" date.
std::string Date8ToJpText(std::string_view date8);
// "%4d.%2d.%2d" of a "yyyymmdd" date.
std::string Date8ToDotText(std::string_view date8);

// A "yyyymmdd" date in one of the twelve date styles of the settings:
//  1 yymmdd          2 "%4d年%2d月%2d日"  3 "%4d年%1d月%1d日"  4 "%2.2d年%2d月%2d日"
//  5 "%4d.%2d.%2d"   6 "%4d.%1d.%1d"      7 "%4d/%2d/%2d"      8 "%4d/%1d/%1d"
//  9 "%4d-%2d-%2d"  10 "%4d-%1d-%1d"     11 "%2d/%2d/%4d"     12 "%1d/%1d/%4d"
// (styles 11 and 12 are month, day, year); any other style gives the eight
// digits. Empty unless the text has 8 bytes and passes IsDate8.
std::string FormatDate8(std::string_view date8, int style);

// The date style of the settings (characters 75-76 of WindowFlag, section
// MAIN_WINDOW).
int DateStyle();

// A date of 8 bytes, or a "yymmdd" date widened with Date6To8, in the date
// style of the settings; empty for any other text.
std::string DateToStyleText(std::string_view date);

// A "yymmdd" date (IsDate6) whose day is not beyond the length of its month
// in the widened year; a day of "00" passes.
bool IsValidDate6(std::string_view date6);

}  // namespace zelq
