/*
 * Compares the text forms of numbers and money amounts with exact expected bytes. Several tests
 * build their results inside a table and compare them in one loop, while PutNumber is held against
 * snprintf. Widths count CP932 bytes, in which a kanji or full-width digit takes two. The money
 * tests also cover the change of unit and the colour that goes with it.
 */
#include "foundation/number_texts.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>

#include "foundation/amount_texts.h"
#include "foundation/digit_text.h"
#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// PutNumber writes what "%W.Wd" does: padded to the width, longer numbers
// whole, negative ones with their sign, the 32-bit ends too.
TEST(NumberTexts, PutNumberAsTheFormatterWritesIt) {
  const struct {
    int value, width;
  } cases[] = {{0, 2},  {7, 2},    {42, 2}, {99, 2},         {100, 2},        {255, 2},
               {-5, 2}, {-123, 2}, {5, 4},  {12345, 4},      {INT_MAX, 2},    {INT_MIN, 2},
               {3, 1},  {0, 1},    {-1, 1}, {2024 % 100, 2}, {-2024 % 100, 2}};
  for (const auto& c : cases) {
    char expected[32];
    // Width and precision are the same number. The precision adds zeros and does not count the
    // sign, so at width 2 the value 7 gives "07" and -5 gives "-05".
    std::snprintf(expected, sizeof expected, "%*.*d", c.width, c.width, c.value);
    char out[32];
    const char* end = PutNumber(out, c.value, c.width);
    // PutNumber returns the place after its last character, and the length comes from that, not
    // from a terminator.
    EXPECT_EQ(std::string(out, static_cast<size_t>(end - out)), expected)
        << c.value << " width " << c.width;
  }
}

TEST(NumberTexts, FullWidthAndCircledForms) {
  EXPECT_EQ(ZenkakuDigits(0), "\x82\x4F");
  EXPECT_EQ(ZenkakuDigits(1209), SJ(u8"１２０９"));
  EXPECT_EQ(ZenkakuNum2(7), SJ(u8"７"));
  EXPECT_EQ(ZenkakuNum2(0), SJ(u8"０"));
  // From 10 on the digits are half-width, so 7 and 10 both take two bytes.
  EXPECT_EQ(ZenkakuNum2(10), "10");
  EXPECT_EQ(ZenkakuNum2(123), "123");
  EXPECT_EQ(CircledNum(1), "\x87\x40");
  EXPECT_EQ(CircledNum(1), SJ(u8"①"));
  EXPECT_EQ(CircledNum(12), SJ(u8"⑫"));
  EXPECT_EQ(CircledNum(20), SJ(u8"⑳"));
  // The circled numbers 1 to 20 have consecutive codes from 87 40, so 20 ends in 0x40 + 19 = 0x53.
  // The numbers outside that range fall back to plain digits in two columns.
  EXPECT_EQ(CircledNum(20), "\x87\x53");
  EXPECT_EQ(CircledNum(0), " 0");
  EXPECT_EQ(CircledNum(21), "21");
  EXPECT_EQ(CircledNum(-1), "-1");
}

// Zero gets no sign. IntToSigned2 puts the sign before a two-column number, which grows for 123.
// The magnitude of INT_MIN does not fit an int, and 1.25 is an exact tie that goes to the even
// digit, 1.2.
TEST(NumberTexts, SignedForms) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {IntToSignedStr(5), "+5"},       {IntToSignedStr(0), "0"},
      {IntToSignedStr(-12), "-12"},    {IntToSigned2(5), "+ 5"},
      {IntToSigned2(0), "  0"},        {IntToSigned2(-12), "-12"},
      {IntToSigned2(123), "+123"},     {IntToSigned2(INT_MIN), "-2147483648"},
      {FloatToSigned1(1.25), "+1.2"},  {FloatToSigned1(0), "0.0"},
      {FloatToSigned1(-0.5), "-0.5"},  {FloatToSigned1(12.34), "+12.3"},
      {FloatToSigned2(0.5), "+0.50"},  {FloatToSigned2(-1.234), "-1.23"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(NumberTexts, CommasEveryThreeDigits) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {IntToCommaStr(1234567), "1,234,567"},
      {IntToCommaStr(-1000), "-1,000"},
      {IntToCommaStr(999), "999"},
      {IntToCommaStr(0), "0"},
      {IntToCommaStr(INT_MAX), "2,147,483,647"},
      {IntToCommaStr(INT_MIN), "-2,147,483,648"},
      {Int64ToCommaStr(123456789012345678LL), "123,456,789,012,345,678"},
      {Int64ToCommaStr(-1000000LL), "-1,000,000"},
      {Int64ToCommaStr(100), "100"},
      {Int64ToDecStr(0), "0"},
      {Int64ToDecStr(9000000000LL), "9000000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// The width is a minimum: a longer number is written whole, as -1,234 is at width 4.
TEST(NumberTexts, RightAlignedWidths) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {IntToWidthStr(42, 5, false), "   42"},
      {IntToWidthStr(123456, 3, false), "123456"},
      {IntToWidthStr(7, 0, false), "7"},
      {IntToWidthStr(12, 0, false), "12"},
      {IntToWidthStr(1234, 4, false), "1234"},
      // with commas the field grows by a column per group: 7 + 2 = 9
      {IntToWidthStr(1234, 7, true), "    1,234"},
      {IntToWidthStr(-1234, 4, true), "-1,234"},
      {IntToWidthStr(5, 1, true), "5"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.want);
}

// The expected texts are nine bytes long. Rounding may carry into the next unit: 999999000000 is
// 9999.99億, which rounds to 10000億 and is written as 1兆.
TEST(AmountTexts, UnitTextOfYenAmounts) {
  struct Case {
    int64_t yen;
    std::string want;
  } cases[] = {
      {9999, "     9999"},
      {0, "        0"},
      {-500, "     -500"},
      {12000, SJ(u8"   1万2千")},
      {12500, SJ(u8"   1万2千")},  // 12.5 thousand rounds to 12
      {13500, SJ(u8"   1万4千")},  // 13.5 thousand rounds to 14
      {20000, SJ(u8"      2万")},
      {985000, SJ(u8"  98万5千")},
      {995000, SJ(u8"    100万")},  // 99.5万 rounds to 100万
      {1000000, SJ(u8"    100万")},
      {99990000, SJ(u8"   9999万")},
      {123456789, SJ(u8" 1億2千万")},
      {5000000000, SJ(u8"     50億")},
      {999900000000, SJ(u8"   9999億")},
      {999999000000, SJ(u8"      1兆")},
      {1234567890123LL, SJ(u8" 1兆2千億")},
      {30000000000000LL, SJ(u8"     30兆")},
  };
  for (const auto& c : cases) EXPECT_EQ(AmountToUnitText(c.yen), c.want) << c.yen;
}

// The amount is in units of 100 yen, so 1500 is 150000 yen, or 15万, while 0.5 is 50 yen and gives
// no text. The 1e300 row shows the ceiling on the 兆 figure.
TEST(AmountTexts, ManTextAndItsColour) {
  struct Case {
    double hundredYen;
    std::string want;
    uint32_t colour;
  } cases[] = {
      {0.5, "", 0},
      {0, "", 0},
      {-20, "", 0},
      {5, SJ(u8"   500円"), 0x0000FF},
      {999, SJ(u8" 99900円"), 0x0000FF},
      {1500, SJ(u8"    15万"), 0xFF0000},
      {123456789, SJ(u8"   123億"), 0},
      {1e12, SJ(u8"   100兆"), 0},
      {1e300, SJ(u8"90000000000兆"), 0},
  };
  for (const auto& c : cases) {
    // The starting colour is none of the expected ones, so a call that leaves it untouched fails,
    // even for the empty texts, where it must become 0.
    uint32_t colour = 0x123456;
    EXPECT_EQ(AmountToManText(SJ(u8"円"), colour, c.hundredYen), c.want) << c.hundredYen;
    EXPECT_EQ(colour, c.colour) << c.hundredYen;
  }
}

}  // namespace
}  // namespace zelq
