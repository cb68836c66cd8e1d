/*
 * Tests ages worked out from dates kept as text: a horse's from the two-digit birth year that
 * opens its key, a person's from a full birth date. Horse ages count calendar years, and the "Old"
 * variants add one; person ages depend on month and day. The fixture's fixed date stands for
 * today, so the expected numbers do not drift.
 */
#include "foundation/horse_ages.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Today is 2024-06-01 in tests.
class HorseAgesTest : public test::VlmTest {};

// An unusable key gives 0 in all four functions, so the "Old" variants do not add their one there.
// A birth year ahead of today is not cut off: 34 means 2034, and 2024 - 2034 = -10.
TEST_F(HorseAgesTest, HorseAgesFromTheKey) {
  struct Case {
    const char* key;
    const char* yy;
    int now, atYear, nowOld, atYearOld;
  } cases[] = {
      {"21105678", "24", 3, 3, 4, 4},
      {"20100001", "22", 4, 2, 5, 3},
      // Across the century: born 1998, seen in 2001.
      {"98100001", "01", 26, 3, 27, 4},
      // The two-digit year window: up to ten years ahead is this century.
      {"34100001", "35", -10, 1, -9, 2},
      {"35100001", "36", 89, 1, 90, 2},
      {"2", "24", 0, 0, 0, 0},
      {"", "24", 0, 0, 0, 0},
      {"A1000001", "24", 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(UmaAgeNow(c.key), c.now);
    EXPECT_EQ(UmaAgeAtYear(c.key, c.yy), c.atYear);
    EXPECT_EQ(UmaAgeNowOld(c.key), c.nowOld);
    EXPECT_EQ(UmaAgeAtYearOld(c.key, c.yy), c.atYearOld);
  }
}

// The plain text pads the number to three places and the bracketed one does not. A date that is
// malformed or lies before the birth gives -1, which both texts show as dashes.
TEST_F(HorseAgesTest, PersonAges) {
  struct Case {
    const char* birth;
    const char* date;
    int years;
    std::string text, paren;
  } cases[] = {
      {"19800615", "20240614", 43, SJ(u8" 43歳"), SJ(u8"(43歳)")},
      // The birthday itself counts the new year.
      {"19800615", "20240615", 44, SJ(u8" 44歳"), SJ(u8"(44歳)")},
      {"19800615", "20240701", 44, SJ(u8" 44歳"), SJ(u8"(44歳)")},
      {"19801231", "20240101", 43, SJ(u8" 43歳"), SJ(u8"(43歳)")},
      {"20240601", "20240601", 0, SJ(u8"  0歳"), SJ(u8"(0歳)")},
      {"20240602", "20240601", -1, " ----", "(----)"},
      {"1980061", "20240601", -1, " ----", "(----)"},
      {"19801315", "20240601", -1, " ----", "(----)"},
      {"19800615", "2024-6-1", -1, " ----", "(----)"},
      {"        ", "20240601", -1, " ----", "(----)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.birth << " " << c.date);
    EXPECT_EQ(AgeInYears(c.birth, c.date), c.years);
    EXPECT_EQ(PersonAgeText(c.birth, c.date), c.text);
    EXPECT_EQ(PersonAgeParenText(c.birth, c.date), c.paren);
  }
}

TEST_F(HorseAgesTest, AnEmptyDateMeansToday) {
  EXPECT_EQ(PersonAgeText("19800601", ""), SJ(u8" 44歳"));
  EXPECT_EQ(PersonAgeParenText("19800602", ""), SJ(u8"(43歳)"));
  // The text functions put in today's date themselves; AgeInYears treats an empty date as invalid.
  EXPECT_EQ(AgeInYears("19800601", ""), -1);
}

}  // namespace
}  // namespace zelq
