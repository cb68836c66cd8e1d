/*
 * Checks the eight-digit horse key: which strings are one, how typed forms are cut down to it, and
 * how its two-digit year is widened to four.
 */
#include "foundation/uma_keys.h"

#include <gtest/gtest.h>

#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(UmaKeys, IsUmaKeyWantsEightDigits) {
  EXPECT_TRUE(IsUmaKey("19104567"));
  EXPECT_TRUE(IsUmaKey("00000000"));
  EXPECT_FALSE(IsUmaKey("1910456"));
  EXPECT_FALSE(IsUmaKey("191045678"));
  EXPECT_FALSE(IsUmaKey("1910456a"));
  EXPECT_FALSE(IsUmaKey(" 9104567"));
  EXPECT_FALSE(IsUmaKey(""));
}

// " UX2019104567 " loses its blanks and prefix, leaving 2019104567; the century 20 is then
// dropped, giving 19104567. What doesn't end as a key gives an empty string.
TEST(UmaKeys, NormalizeTakesTypedAndPrefixedForms) {
  struct Case {
    const char* text;
    const char* want;
  } cases[] = {
      {" UX2019104567 ", "19104567"},
      {"ux19104567", "19104567"},
      {"2019104567", "19104567"},
      {"19104567", "19104567"},
      {"1819104567", ""},  // first two digits 18: no century to drop
      {"1910456", ""},
      {"UX201910456799", "19104567"},  // at most ten bytes after the prefix
      {"UX", ""},
      {"2019A04567", ""},
      {"\t19104567\r\n", "19104567"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeUmaKey(c.text), c.want) << c.text;
}

using UmaKeyYearTest = test::VlmTest;

// The result must not drift with the clock: 19 stays 2019 even when today is in 2009, and 99 stays
// 1999 in 2088.
TEST_F(UmaKeyYearTest, UmaKeyToKettoNumWidensTheBirthYear) {
  for (int year : {2009, 2024, 2088}) {
    env_.clock().Set(DateTime{year, 1, 5, 9, 0, 0, 0});
    env_.vlm().UpdateToday();
    EXPECT_EQ(UmaKeyToKettoNum("19104567"), "2019104567") << year;
    EXPECT_EQ(UmaKeyToKettoNum("99104567"), "1999104567") << year;
  }
  EXPECT_EQ(UmaKeyToKettoNum("1910456"), "");
  EXPECT_EQ(UmaKeyToKettoNum(""), "");
}

}  // namespace
}  // namespace zelq
