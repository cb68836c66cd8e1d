/*
 * Moves dates by turning them into a day count, adding the step and turning the sum back into
 * digits. Each public step clamps the day to the end of its month first, and StepDate8 then
 * refuses what is still no real date. Six-digit dates are widened to eight digits for the work and
 * cut back afterwards.
 */
#include "foundation/date_steps.h"


#include "foundation/date_math.h"
#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/year_window.h"

namespace zelq {
namespace {

// Steps a "yyyymmdd" text by n days; empty when it is not a real date.
std::string StepDate8(std::string_view date8, int n) {
  if (date8.size() != 8) return {};
  const int y = StrToIntZ(date8.substr(0, 4));
  const int m = StrToIntZ(date8.substr(4, 2));
  const int d = StrToIntZ(date8.substr(6, 2));
  if (!IsRealDate(y, m, d)) return {};
  int ny, nm, nd;
  DaysToCivil(CivilToDays(y, m, d) + n, &ny, &nm, &nd);
  if (ny < 0 || ny > 9999) return {};
  return StrFormat("%4.4d%2.2d%2.2d", ny, nm, nd);
}

}  // namespace

std::string ClampMonthDay(std::string_view date8) {
  std::string s(date8);
  if (s.size() < 8) return s;
  const int y = StrToIntZ(date8.substr(0, 4));
  const int m = StrToIntZ(date8.substr(4, 2));
  const int last = DaysInMonth(y, m);
  // A length of 0 means an impossible month, which is left for StepDate8 to refuse. 20230231 has a
  // last day of 28 and becomes 20230228.
  if (last == 0 || StrToIntZ(date8.substr(6, 2)) <= last) return s;
  s[6] = static_cast<char>('0' + last / 10);
  s[7] = static_cast<char>('0' + last % 10);
  return s;
}

std::string NormalizeYymmdd(std::string_view date6) {
  const std::string d8 = ClampMonthDay(Date6To8(date6));
  return d8.size() >= 8 ? d8.substr(2, 6) : std::string();
}

std::string AddDaysYymmdd(std::string_view date6, int n) {
  const std::string stepped = StepDate8(ClampMonthDay(Date6To8(date6)), n);
  // The empty text is returned as it is because substr(2) would throw on it. 231231 plus one day
  // is 20240101 inside and comes back as 240101.
  return stepped.empty() ? stepped : stepped.substr(2);
}

std::string NextDayYymmdd(std::string_view date6) { return AddDaysYymmdd(date6, 1); }
std::string PrevDayYymmdd(std::string_view date6) { return AddDaysYymmdd(date6, -1); }

std::string NextDayYyyymmdd(std::string_view date8) { return StepDate8(ClampMonthDay(date8), 1); }
std::string PrevDayYyyymmdd(std::string_view date8) {
  return StepDate8(ClampMonthDay(date8), -1);
}
std::string AddDaysYyyymmdd(std::string_view date8, int n) {
  return StepDate8(ClampMonthDay(date8), n);
}

}  // namespace zelq
