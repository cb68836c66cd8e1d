/*
 * Pins down the one-character code for 0 to 99 and the two-character code for 0 to 999 that is
 * built on it. Boundary tables fix single values, and round-trip loops then show that writing and
 * reading agree over the full range. Bad input has fixed results too, mostly 0, so the readers
 * need no error path.
 */
#include "foundation/code_chars.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(CodeChars, WriteTheTableOfValues) {
  struct Case {
    // The ranges join up without gaps: digits for 0 to 9, capitals from 10, small letters from 36,
    // half-width katakana from 62. 99 is 0xB1 + 37 = 0xD6. 100 to 255 give NUL, and 256 wraps
    // round to 0.
    int value;
    char want;
  } cases[] = {
      {0, '0'},     {9, '9'},     {10, 'A'},    {35, 'Z'},   {36, 'a'},   {61, 'z'},
      {62, '\xB1'}, {99, '\xD6'}, {100, '\0'},  {255, '\0'}, {256, '0'},  {266, 'A'},
  };
  for (const auto& c : cases) EXPECT_EQ(IntToCodeChar(c.value), c.want) << c.value;
  EXPECT_EQ(std::string(1, IntToCodeChar(62)), SJ(u8"ｱ"));
  EXPECT_EQ(std::string(1, IntToCodeChar(99)), SJ(u8"ﾖ"));
}

TEST(CodeChars, EveryValueComesBack) {
  for (int v = 0; v <= 99; ++v) {
    const char c = IntToCodeChar(v);
    EXPECT_EQ(CodeCharToInt(c), v) << v;
    // Room for two digits and the terminator, enough because v stops at 99.
    char want[3];
    std::snprintf(want, sizeof want, "%2.2d", v);
    EXPECT_EQ(CodeCharToNumStr(c), want) << v;
  }
}

TEST(CodeChars, ReadingCapsTheLaterKatakanaAndRefusesOtherBytes) {
  // ﾗ is 0xD7, one past the code for 99, so it would be 100 without the cap.
  EXPECT_EQ(CodeCharToInt(SJ(u8"ﾗ")[0]), 99);
  EXPECT_EQ(CodeCharToInt(SJ(u8"ﾝ")[0]), 99);
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    // The ranges are tested on the int b, because a plain char may be negative from 0x80 up.
    const bool coded = (b >= '0' && b <= '9') || (b >= 'A' && b <= 'Z') ||
                       (b >= 'a' && b <= 'z') || (b >= 0xB1 && b <= 0xDD);
    if (!coded) {
      EXPECT_EQ(CodeCharToInt(c), 0) << b;
    }
  }
  EXPECT_EQ(CodeCharToInt('-'), 0);
  EXPECT_EQ(CodeCharToInt('\xB0'), 0);  // ｰ, just before ｱ
  EXPECT_EQ(CodeCharToInt('\xDE'), 0);  // ﾞ, just after ﾝ
  EXPECT_EQ(CodeCharToNumStr('\xDD'), "99");
}

TEST(CodeChars, NumberTextsBecomeCodeCharacters) {
  EXPECT_EQ(NumStrToCodeChar("05"), '5');
  EXPECT_EQ(NumStrToCodeChar(" 5"), '5');
  EXPECT_EQ(NumStrToCodeChar("5"), '5');
  EXPECT_EQ(NumStrToCodeChar("12"), 'C');
  EXPECT_EQ(NumStrToCodeChar("00"), '0');
  EXPECT_EQ(NumStrToCodeChar("61"), 'z');
  EXPECT_EQ(NumStrToCodeChar("62"), '\xB1');  // the first half-width kana
  EXPECT_EQ(NumStrToCodeChar("xx"), '0');
}

// Small letters share the values of capitals here, so 'a' is 10, while CodeCharToInt reads it as
// 36.
TEST(Base36Digit, FoldsCaseAndStopsAt35) {
  EXPECT_EQ(Base36Digit('0'), 0);
  EXPECT_EQ(Base36Digit('9'), 9);
  EXPECT_EQ(Base36Digit('A'), 10);
  EXPECT_EQ(Base36Digit('a'), 10);
  EXPECT_EQ(Base36Digit('z'), 35);
  EXPECT_EQ(Base36Digit('\xB1'), 0);
  EXPECT_EQ(Base36Digit(' '), 0);
}

TEST(IntToCode2, WritesItemNumbers) {
  struct Case {
    int value;
    // The first character codes value / 10 and the second is the plain last digit: 123 splits into
    // 12 and 3, giving "C3".
    std::string want;
  } cases[] = {
      {0, "00"}, {7, "07"}, {99, "99"}, {100, "A0"}, {123, "C3"}, {355, "Z5"},
      {360, "a0"}, {620, SJ(u8"ｱ0")}, {999, SJ(u8"ﾖ9")},
  };
  for (const auto& c : cases) EXPECT_EQ(IntToCode2(c.value), c.want) << c.value;
}

TEST(IntToCode2, EveryItemNumberComesBack) {
  for (int v = 0; v <= 999; ++v) {
    const std::string code = IntToCode2(v);
    ASSERT_EQ(code.size(), 2u) << v;
    EXPECT_EQ(Code2ToInt(code), v) << v;
  }
}

TEST(Code2ToInt, ReadsTrimmedAndShortTexts) {
  struct Case {
    std::string text;
    // "Ax" is 10 * 10 plus 0 for the unreadable digit. ﾝ is capped at 99, so "ﾝ9" is 999. A lone
    // "7" counts as units, while a lone "A" gives 0.
    int want;
  } cases[] = {
      {"Z5", 355}, {"07", 7}, {" 07 ", 7}, {"7", 7}, {"", 0}, {"A", 0},
      {"123", 123}, {"Ax", 100}, {SJ(u8"ﾝ9"), 999}, {"-5", 5},
  };
  for (const auto& c : cases) EXPECT_EQ(Code2ToInt(c.text), c.want) << '"' << c.text << '"';
}

}  // namespace
}  // namespace zelq
