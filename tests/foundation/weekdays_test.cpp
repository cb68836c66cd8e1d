/*
 * Checks the weekday helpers: the name of a stored day code, the weekday of a six-digit date as a
 * name and a number, and the Sunday a race week belongs to. Dates that don't exist give an empty
 * text or 0.
 */
#include "foundation/weekdays.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class WeekdaysTest : public test::VlmTest {};

// Codes 1 to 8 run Saturday, Sunday, holiday, then Monday to Friday; the codes tried outside that
// range give an empty name.
TEST_F(WeekdaysTest, YoubiNameOfEveryCode) {
  const char8_t* names[] = {u8"", u8"土", u8"日", u8"祝", u8"月", u8"火", u8"水", u8"木", u8"金", u8""};
  for (int code = 0; code <= 9; ++code) {
    EXPECT_EQ(YoubiName(code), code >= 1 && code <= 8 ? detail::SjisFromU8(names[code]) : "")
        << code;
  }
  EXPECT_EQ(YoubiName(-1), "");
}

// Numbers here run from Monday 1 to Sunday 7, unlike the codes of YoubiName. The two-digit year
// covers both centuries: 00 is 2000, a leap year, and 99 is 1999.
TEST_F(WeekdaysTest, EveryWeekday) {
  // 2024-06-03 was a Monday.
  struct Case {
    const char* date6;
    const char8_t* kanji;
    int num;
  } cases[] = {
      {"240603", u8"月", 1}, {"240604", u8"火", 2}, {"240605", u8"水", 3},
      {"240606", u8"木", 4}, {"240607", u8"金", 5}, {"240608", u8"土", 6},
      {"240609", u8"日", 7}, {"000229", u8"火", 2}, {"991231", u8"金", 5},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WeekdayOfDate6(c.date6), detail::SjisFromU8(c.kanji)) << c.date6;
    EXPECT_EQ(WeekdayNumOfDate6(c.date6), c.num) << c.date6;
  }
  EXPECT_EQ(WeekdayOfMmdd(2024, "0603"), SJ(u8"月"));
  EXPECT_EQ(WeekdayOfMmdd(1999, "1231"), SJ(u8"金"));
}

// 2001 and 2023 have no 29 February, June has no day 0 or 31, and a date cut short is refused.
TEST_F(WeekdaysTest, ImpossibleDatesHaveNoWeekday) {
  for (const char* bad : {"010229", "241301", "240600", "240631", "", "2406"}) {
    EXPECT_EQ(WeekdayOfDate6(bad), "") << bad;
    EXPECT_EQ(WeekdayNumOfDate6(bad), 0) << bad;
    EXPECT_EQ(RaceWeekSunday(bad), "") << bad;
  }
  EXPECT_EQ(WeekdayOfMmdd(2023, "0229"), "");
  EXPECT_EQ(WeekdayOfMmdd(2024, "02"), "");
}

// A race week runs from Thursday to Wednesday around its Sunday, so Monday to Wednesday look back
// and the other days look ahead.
TEST_F(WeekdaysTest, RaceWeekSunday) {
  struct Case {
    const char* date6;
    const char* sunday;
  } cases[] = {
      {"240603", "240602"},  // Monday: one day back
      {"240605", "240602"},  // Wednesday: three days back
      {"240606", "240609"},  // Thursday: three days forward
      {"240608", "240609"},  // Saturday: one day forward
      {"240609", "240609"},  // Sunday: itself
      {"241231", "241229"},  // Tuesday across nothing
      {"250102", "250105"},  // Thursday
      {"241227", "241229"},  // Friday
      {"250101", "241229"},  // Wednesday back into the old year
      {"000301", "000227"},  // back across 2000's leap day
  };
  for (const Case& c : cases) EXPECT_EQ(RaceWeekSunday(c.date6), c.sunday) << c.date6;
}

}  // namespace
}  // namespace zelq
