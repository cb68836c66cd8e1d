/*
 * Checks stepping, adding and clamping on dates held as digit text, six digits (yymmdd) or eight
 * (yyyymmdd), by comparing text with text. A day past the end of a real month is first lowered to
 * that month's last day. A month of 00 or 13, or a day of 00, makes the stepping and adding
 * functions return empty text, while the clamping functions hand the same input back unchanged.
 */
#include "foundation/date_steps.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class DateStepsTest : public test::VlmTest {};

TEST_F(DateStepsTest, StepsAcrossMonthYearAndLeapDays) {
  struct Case {
    const char* date8;
    const char* next;
    const char* prev;
  } cases[] = {
      {"20240131", "20240201", "20240130"},
      {"20240228", "20240229", "20240227"},
      {"20240229", "20240301", "20240228"},
      {"20230228", "20230301", "20230227"},
      {"20240301", "20240302", "20240229"},
      {"20230301", "20230302", "20230228"},
      {"19000228", "19000301", "19000227"},  // 1900 has no leap day
      {"20000228", "20000229", "20000227"},  // 2000 has one
      {"20241231", "20250101", "20241230"},
      {"20250101", "20250102", "20241231"},
      {"19991231", "20000101", "19991230"},
      {"20240430", "20240501", "20240429"},
      {"20240231", "20240301", "20240228"},  // the 31st is clamped to the 29th first
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NextDayYyyymmdd(c.date8), c.next) << c.date8;
    EXPECT_EQ(PrevDayYyyymmdd(c.date8), c.prev) << c.date8;
    // The six-digit form where the year window gives the same year back.
    if (std::string(c.date8).compare(0, 2, "19") == 0 && c.date8[2] < '4') continue;
    // 19000228 is the one case skipped above: as 000228 it would be read as 2000, a leap year, so
    // the next day would be 000229 and not 000301.
    const std::string d6 = std::string(c.date8).substr(2);
    EXPECT_EQ(NextDayYymmdd(d6), std::string(c.next).substr(2)) << d6;
    EXPECT_EQ(PrevDayYymmdd(d6), std::string(c.prev).substr(2)) << d6;
  }
}

TEST_F(DateStepsTest, AddDays) {
  // June 1 is day 153 of 2024, so -152 lands on January 1. Ten years from 240601 are 3652 days
  // because of the leap days of 2028 and 2032, so 3650 stops two days short, at 340530. Adding 0
  // still clamps 050230 to 050228.
  struct Case {
    const char* date6;
    int n;
    const char* out;
  } cases[] = {
      {"240601", 0, "240601"},     {"240601", 30, "240701"},  {"240601", -152, "240101"},
      {"240101", -1, "231231"},    {"231231", 366, "241231"}, {"240229", 365, "250228"},
      {"991231", 1, "000101"},     {"000101", -1, "991231"},  {"240601", 3650, "340530"},
      {"050230", 0, "050228"},
  };
  for (const Case& c : cases) EXPECT_EQ(AddDaysYymmdd(c.date6, c.n), c.out) << c.date6 << c.n;
}

TEST_F(DateStepsTest, ImpossibleDatesGiveEmptyText) {
  for (const char* bad : {"240001", "241301", "240600", "", "2406", "abcdef", "24-601"}) {
    EXPECT_EQ(NextDayYymmdd(bad), "") << bad;
    EXPECT_EQ(PrevDayYymmdd(bad), "") << bad;
    EXPECT_EQ(AddDaysYymmdd(bad, 5), "") << bad;
  }
  for (const char* bad : {"20240001", "20241301", "20240600", "", "2024060", "yyyymmdd"}) {
    EXPECT_EQ(NextDayYyyymmdd(bad), "") << bad;
    EXPECT_EQ(PrevDayYyyymmdd(bad), "") << bad;
  }
}

// Only the day is ever lowered: 2100 has no leap day, so 21000229 becomes 21000228, but month 13,
// month 00, day 00 and short text come back as they were.
TEST_F(DateStepsTest, ClampAndNormalize) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {
      {"20030231", "20030228"}, {"20040231", "20040229"}, {"21000229", "21000228"},
      {"20240431", "20240430"}, {"20240131", "20240131"}, {"20241331", "20241331"},
      {"20240031", "20240031"}, {"20240100", "20240100"}, {"2024", "2024"},
  };
  for (const Case& c : cases) EXPECT_EQ(ClampMonthDay(c.in), c.out) << c.in;
  EXPECT_EQ(NormalizeYymmdd("030231"), "030228");
  EXPECT_EQ(NormalizeYymmdd("040231"), "040229");
  EXPECT_EQ(NormalizeYymmdd("041331"), "041331");
}

}  // namespace
}  // namespace zelq
