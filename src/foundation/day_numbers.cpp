/*
 * Compares dates by day numbers and reads clock texts as minutes. The date functions cut or
 * rewrite their text to six digits and pass it to DateNumYymmdd, whose 0 means no usable date. The
 * differences therefore test both numbers before they subtract.
 */
#include "foundation/day_numbers.h"

#include <cstdlib>
#include <string>

#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The current year in place of the year of a "yyyymmdd" text.
std::string InCurrentYear(std::string_view date) {
  const std::string d8 = date.size() == 6 ? Date6To8(date) : std::string(date);
  return d8.size() > 4 ? StrFormat("%4.4d", Shared().CurYear) + d8.substr(4) : std::string();
}

}  // namespace

int DateNumYymmdd(std::string_view date6) {
  static constexpr int kDaysBefore[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
  if (date6.size() != 6 || !IsDigit(date6.front()) || !IsDigit(date6.back())) return 0;
  const int y = FullYear(date6);
  const int m = StrToIntZ(date6.substr(2, 2));
  const int d = StrToIntZ(date6.substr(4, 2));
  if (y < 1900 || m < 1 || m > 12 || d < 1 || d > 31) return 0;
  int leaps = (y - 1900) / 4;
  if (y > 2000) --leaps;
  if (y != 2000 && y % 4 == 0 && m <= 2) --leaps;
  return (y - 1900) * 365 + leaps + kDaysBefore[m - 1] + d;
}

int DateNumAt3(std::string_view text) {
  // The century is cut off, so 20240310 is counted as 240310. The length test keeps substr from
  // throwing on a shorter text.
  return text.size() > 2 ? DateNumYymmdd(text.substr(2, 6)) : 0;
}

int DaysDiffYymmdd(std::string_view first6, std::string_view second6) {
  const int a = DateNumYymmdd(first6);
  const int b = DateNumYymmdd(second6);
  // The failure value is far below zero because a real difference may be negative, when the second
  // date is the earlier one.
  if (a < 1 || b < 1) return -99999;
  return b - a;
}

int CurrentYearDayNum(std::string_view date) { return DateNumAt3(InCurrentYear(date)); }

int DaysBetween(std::string_view first, std::string_view second) {
  const int a = CurrentYearDayNum(first);
  const int b = CurrentYearDayNum(second);
  // Here -1 is enough to mark failure, since the absolute difference is never negative. Both dates
  // are moved into the current year, so 31 December and 1 January lie 364 days apart in a common
  // year.
  if (a <= 0 || b <= 0) return -1;
  return std::abs(a - b);
}

int ParseHhmm(std::string_view text) {
  // "9:30" and "09:30" are read by their colon; "0930" by position.
  const size_t colon = text.find(':');
  // Both "9:30" and "0930" come to 9 * 60 + 30 = 570.
  if (colon == 1 || colon == 2) {
    return StrToIntZ(text.substr(0, colon)) * 60 + StrToIntZ(text.substr(colon + 1, 2));
  }
  const std::string_view minutes = text.size() > 2 ? text.substr(2, 2) : std::string_view();
  return StrToIntZ(text.substr(0, 2)) * 60 + StrToIntZ(minutes);
}

}  // namespace zelq
