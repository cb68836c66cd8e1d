/*
 * Checks how two-digit years gain their century relative to the current year, and which texts pass
 * as six- or eight-digit dates. The widening tests first set the year through the fixture, because
 * the same text gives different years under different clocks. The date checks depend on no clock
 * and run without the fixture.
 */
#include "foundation/year_window.h"

#include <gtest/gtest.h>

#include "foundation/date_checks.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class YearWindowTest : public test::VlmTest {
 protected:
  void SetCurrentYear(int year) {
    env_.clock().Set(DateTime{year, 6, 1, 10, 0, 0, 0});
    // Runs after the clock is set, so that the application state takes its current day from the
    // new date.
    env_.vlm().UpdateToday();
  }
};

// The last year taken as 20xx is the current year plus ten: in 2026 "36" gives 2036 and "37" gives
// 1937. Text without a readable number counts as 00.
TEST_F(YearWindowTest, TwoDigitYearsWidenWithinTenYearsAhead) {
  struct Case {
    int currentYear;
    const char* text;
    int want;
  } cases[] = {
      {2026, "36", 2036}, {2026, "37", 1937}, {2026, "00", 2000}, {2026, "99", 1999},
      {2024, "24", 2024}, {2024, "34", 2034}, {2024, "35", 1935}, {2089, "99", 2099},
      {2088, "99", 1999}, {2026, "240525", 2024}, {2026, "", 2000}, {2026, "ab", 2000},
      {2026, "x5", 2005},  // "x" introduces a hexadecimal number
  };
  for (const auto& c : cases) {
    SetCurrentYear(c.currentYear);
    EXPECT_EQ(FullYear(c.text), c.want) << c.currentYear << " " << c.text;
  }
  SetCurrentYear(2026);
  EXPECT_EQ(FullYearStr("37"), "1937");
}

TEST_F(YearWindowTest, Date6To8WidensTheYear) {
  SetCurrentYear(2026);
  EXPECT_EQ(Date6To8("240525"), "20240525");
  EXPECT_EQ(Date6To8("880101"), "19880101");
  EXPECT_EQ(Date6To8("24"), "2024");
  EXPECT_EQ(Date6To8(""), "");
}

// The last argument picks the year's form: 8 widens it, 6 keeps two digits. In the last case ten
// characters of the second text follow the year, and the remaining "345" is dropped.
TEST_F(YearWindowTest, JoinRaceIdTextByMode) {
  SetCurrentYear(2026);
  EXPECT_EQ(JoinRaceIdText("19", "0415", 8), "20190415");
  EXPECT_EQ(JoinRaceIdText("1999", "0415", 8), "20190415");  // only "19" is read
  EXPECT_EQ(JoinRaceIdText("1999", "0415", 6), "190415");
  EXPECT_EQ(JoinRaceIdText("24", "0525050212345", 6), "240525050212");
}

// The day needs two digits but its value is not tested, so "240599" passes. One trailing space is
// accepted, a seventh digit is not.
TEST(DateChecks, IsDate6TestsTheShapeAndTheMonth) {
  struct Case {
    const char* text;
    bool want;
  } cases[] = {
      {"240525", true},   {"240525 ", true},  {"241231", true},   {"240001", false},
      {" 40525", false},  {"241325", false},  {"249925", false},  {"24052", false},
      {"2405251", false}, {"", false},        {"24 525", false},  {"240599", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDate6(c.text), c.want) << '"' << c.text << '"';
}

TEST(DateChecks, IsDate8TestsYearMonthAndDay) {
  struct Case {
    const char* text;
    bool want;
  } cases[] = {
      {"20240525", true},  {"30001231", true},  {"18000101", true},  {"17991231", false},
      {"30010101", false}, {"20241301", false}, {"20240001", false}, {"2024052", false},
      {"202405251", false}, {"20240500", false}, {"20240532", false}, {"20240531", true},
      {"2024ab01", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsDate8(c.text), c.want) << '"' << c.text << '"';
}

}  // namespace
}  // namespace zelq
