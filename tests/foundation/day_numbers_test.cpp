/*
 * Checks the serial day numbers of six-digit dates, the differences built on them, a distance that
 * ignores the year, and the reading of clock times as minutes. An unreadable date has the number
 * 0, but a difference reports -99999, since 0 and -1 are real differences.
 */
#include "foundation/day_numbers.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

class DayNumbersTest : public test::VlmTest {};

TEST_F(DayNumbersTest, SerialNumbersKeepTheStoredRuleAround2000) {
  struct Case {
    const char* first;
    const char* second;
    int diff;
  } cases[] = {
      {"001231", "010101", 0},    // 2000-12-31 and 2001-01-01 share a number
      {"991231", "000101", 2},    // 1999 to 2000 steps by two
      {"000229", "000301", 0},
      {"010101", "011231", 364},
      {"240228", "240301", 2},    // leap day of a later year counts
      {"230228", "230301", 1},
      {"980101", "990101", 365},
      {"960101", "970101", 366},
      {"240601", "240531", -1},
      {"240601", "241301", -99999},
      {"bad", "240601", -99999},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysDiffYymmdd(c.first, c.second), c.diff) << c.first << " " << c.second;
  }
  // 2000 counts as 100 years of 365 days plus 25 leap days plus day one, 36526. The year 35 is
  // read as 1935, so its number is only 12784.
  EXPECT_EQ(DateNumYymmdd("000101"), 100 * 365 + 25 + 1);
  EXPECT_EQ(DateNumYymmdd("350101"), 35 * 365 + 8 + 1);
}

TEST_F(DayNumbersTest, RefusedTexts) {
  for (const char* bad : {"", "24060", "2406011", " 40601", "24060 ", "240001", "241301",
                          "240600", "240632"}) {
    EXPECT_EQ(DateNumYymmdd(bad), 0) << bad;
  }
  // Reading starts at the third character and takes six, so a full race id works as well as an
  // eight-digit date.
  EXPECT_EQ(DateNumAt3("20240601"), DateNumYymmdd("240601"));
  EXPECT_EQ(DateNumAt3("2024060105010203"), DateNumYymmdd("240601"));
  EXPECT_EQ(DateNumAt3("20"), 0);
}

// The years are dropped, so March 10 and March 15 are 5 days apart whatever their years or order;
// -1 marks an unreadable date.
TEST_F(DayNumbersTest, DaysBetweenComparesBySeason) {
  struct Case {
    const char* first;
    const char* second;
    int days;
  } cases[] = {
      {"050310", "080315", 5},
      {"20050310", "20080315", 5},
      {"080315", "20050310", 5},
      {"240101", "241231", 365},  // inside 2024, the current year
      {"240601", "bad", -1},
      {"241301", "240601", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(DaysBetween(c.first, c.second), c.days) << c.first;
}

// Without a colon four characters are hours then minutes, and a blank hour counts as 0. A lone "9"
// is taken as hours, 540 minutes.
TEST(ParseHhmm, Forms) {
  struct Case {
    const char* text;
    int minutes;
  } cases[] = {
      {"0930", 570}, {"09:30", 570}, {"9:30", 570}, {"1545", 945}, {"15:45", 945},
      {"  30", 30},  {"", 0},        {"9", 540},    {"abcd", 0},   {"2359", 1439},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHhmm(c.text), c.minutes) << c.text;
}

}  // namespace
}  // namespace zelq
