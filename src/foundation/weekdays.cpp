/*
 * Finds weekdays by cutting single kanji out of fixed tables. RaceWeekSunday relies on
 * WeekdayNumOfDate6, which goes through WeekdayOfDate6 to WeekdayOfMmdd. The date is checked in
 * that last function, and a refusal travels back up as an empty text or 0.
 */
#include "foundation/weekdays.h"

#include "foundation/date_math.h"
#include "foundation/date_steps.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// Two bytes per kanji in each table.
const std::string& YoubiCells() { return SJ(u8"土日祝月火水木金"); }
// The order must match DayOfWeek, whose result is used as the index with Sunday at 0.
const std::string& SundayFirst() { return SJ(u8"日月火水木金土"); }

}  // namespace

std::string YoubiName(int code) {
  if (code < 1 || code > 8) return {};
  return YoubiCells().substr(static_cast<size_t>(code - 1) * 2, 2);
}

std::string WeekdayOfMmdd(int year, std::string_view mmdd) {
  if (mmdd.size() < 4) return {};
  const int m = StrToIntZ(mmdd.substr(0, 2));
  const int d = StrToIntZ(mmdd.substr(2, 2));
  if (!IsRealDate(year, m, d)) return {};
  return SundayFirst().substr(static_cast<size_t>(DayOfWeek(year, m, d)) * 2, 2);
}

std::string WeekdayOfDate6(std::string_view date6) {
  if (date6.size() < 6) return {};
  return WeekdayOfMmdd(FullYear(date6), date6.substr(2, 4));
}

int WeekdayNumOfDate6(std::string_view date6) {
  const std::string kanji = WeekdayOfDate6(date6);
  if (kanji.empty()) return 0;
  const int sundayFirst = static_cast<int>(SundayFirst().find(kanji) / 2);
  // Sunday moves from 0 to 7 because 0 already means no weekday.
  return sundayFirst == 0 ? 7 : sundayFirst;
}

std::string RaceWeekSunday(std::string_view date6) {
  const int n = WeekdayNumOfDate6(date6);
  if (n == 0) return {};
  if (n == 7) return std::string(date6);
  // Wednesday (3) goes back three days, and Thursday (4) goes forward three.
  return AddDaysYymmdd(date6, n <= 3 ? -n : 7 - n);
}

}  // namespace zelq
