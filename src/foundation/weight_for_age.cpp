/*
 * Computes the standard weight in three branches: fixed weights, jump races, and a scale by month
 * and distance. The month comes from ScaleMonth, not directly from the date. The southern
 * allowance is subtracted last, from the fixed and scale results; jump weights return before it.
 */
#include "foundation/weight_for_age.h"

#include <string>

#include "foundation/blank_text.h"
#include "foundation/date_checks.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/weekdays.h"

namespace zelq {
namespace {

// The month whose scale applies: a race on Sunday the 1st still counts as the
// month before: it closes the racing weekend that began in that month.
int ScaleMonth(std::string_view raceDate6) {
  const int month = StrToIntZ(raceDate6.substr(2, 2));
  // Sunday 1 October counts as September, and Sunday 1 January as December.
  if (StrToIntZ(raceDate6.substr(4, 2)) != 1 || WeekdayNumOfDate6(raceDate6) != 7) return month;
  return month == 1 ? 12 : month - 1;
}

bool IsSouthernBorn(std::string_view birthText, std::string_view birthplace) {
  const std::string place(TrimView(StripSpaces(birthplace, 32)));
  // An empty birthplace counts as southern, so then the birth month alone decides.
  const bool southern = place.empty() || place == SJ(u8"豪") || place == SJ(u8"新") ||
                        place == SJ(u8"亜") || place == SJ(u8"智") || place == SJ(u8"伯");
  const int birthMonth = StrToIntZ(birthText.substr(0, 2));
  return southern && birthMonth >= 7 && birthMonth <= 12;
}

// Allowance below 57 kg by month and distance: entry M - 1 (+1 under 2200 m,
// +1 more up to 1600 m, +12 at age four).
constexpr int kScale[] = {10, 9, 8, 7, 6, 5, 4, 4, 3, 3, 2, 2, 1, 1, 1};

int SouthernAllowance(int age, int month, int distance) {
  switch (age) {
    case 2:
      return distance >= 2200 ? 4 : 3;
    case 3:
      if (distance <= 1600) return month >= 10 ? 1 : 2;
      if (distance < 2200) return 2;
      return month >= 7 ? 2 : 3;
    case 4: {
      // At age four the one kilogram lasts until June up to 1600 m, until July below 2200 m and
      // until August from there on.
      const int lastMonth = distance <= 1600 ? 6 : (distance < 2200 ? 7 : 8);
      return month <= lastMonth ? 1 : 0;
    }
    default:
      return 0;
  }
}

}  // namespace

int CalcBareiKinryo(int age, int sex, CourseFlags flags, std::string_view birthText,
                    std::string_view birthplace, std::string_view raceDate6, int distance,
                    ClassCode cls, int raceKind) {
  if (!IsDate6(raceDate6) || age == 0 || sex == 0 || raceKind == 0 || distance == 0 ||
      raceKind > 20) {
    return 0;
  }
  const int m = ScaleMonth(TrimView(raceDate6));
  int w;
  // Two-year-olds take this branch even in a jump race, because it is tested first.
  if (raceKind == 11 || raceKind == 12 || age == 2) {
    if (sex == 2) {
      w = (age == 3 && m >= 10) ? 55 : 54;
    } else if (age == 2) {
      w = m >= 10 ? 55 : 54;
    } else {
      w = m >= 10 ? 57 : 56;
    }
  } else if (flags & kCourseJump) {
    if (age == 3) return 58;
    if (age == 4 && m <= 5) return 59;
    return 60;
  } else {
    w = 57;
    if (age < 5) {
      // Age three in June over 1600 m gives 5 + 1 + 1 = 7 and an allowance of 4. A class below 128
      // lowers that to 3, so the weight is 54, or 52 for sex 2.
      const int i =
          m - 1 + (distance < 2200 ? 1 : 0) + (distance <= 1600 ? 1 : 0) + (age == 4 ? 12 : 0);
      // Age four soon runs past the table: June over 1600 m gives 19, which means no allowance and
      // the full 57.
      if (i >= 0 && i < 15) {
        int allowance = kScale[i];
        if (cls < 128 && allowance > 3) --allowance;
        w = 57 - allowance;
      }
    }
    if (sex == 2) w -= 2;
  }
  if (IsSouthernBorn(birthText, birthplace)) w -= SouthernAllowance(age, m, distance);
  return w;
}

}  // namespace zelq
