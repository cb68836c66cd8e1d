/*
 * Pins down how texts turn into 32-bit and 64-bit integers, floating-point numbers and bit
 * patterns. Tables pair edge-case texts with expected values, and a generated sweep checks decimal
 * parsing against a plain digit-by-digit model. Blanks are treated differently: the 32-bit and
 * floating-point parsers skip them in front but reject them behind, while the 64-bit one trims
 * both ends and can report failure through a flag.
 */
#include "foundation/number_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

// Hexadecimal texts may use all 32 bits, so $FFFFFFFF is -1, while decimal 4294967295 is out of
// range and gives 0. Leading zeros do not count towards the range.
TEST(StrToIntZ, AcceptsOnlyWholeIntegerTexts) {
  struct Case {
    // A std::string keeps its length, so a row can hold a NUL: the three bytes of "12\0" must give
    // 0, not 12.
    std::string text;
    int32_t want;
  } cases[] = {
      // blanks: only leading half-width blanks are skipped
      {"", 0},
      {" 12", 12},
      {"   7", 7},
      {"12 ", 0},
      {"\t12", 0},
      {"1 2", 0},
      // signs
      {"+7", 7},
      {"-7", -7},
      {"-0", 0},
      {"-", 0},
      {"+", 0},
      {"+-1", 0},
      {" -15", -15},
      {"- 15", 0},
      // leading zeros
      {"0", 0},
      {"0005", 5},
      {"05", 5},
      // hexadecimal forms
      {"$1F", 31},
      {"x1F", 31},
      {"X1f", 31},
      {"0x1F", 31},
      {"0X1f", 31},
      {"-$10", -16},
      {"$", 0},
      {"0x", 0},
      {"$1G", 0},
      {"$7FFFFFFF", 2147483647},
      {"$FFFFFFFF", -1},
      {"$80000000", INT32_MIN},
      {"$100000000", 0},
      {"$000000001", 1},
      // garbage
      {"1.0", 0},
      {"1,000", 0},
      {"12a", 0},
      {"a12", 0},
      {std::string("12\0", 3), 0},
      {SJ(u8"１２"), 0},
      {"1" + SJ(u8"２"), 0},
      // range
      {"2147483647", 2147483647},
      {"2147483648", 0},
      {"-2147483648", INT32_MIN},
      {"-2147483649", 0},
      {"99999999999999999999", 0},
      {"00000000002147483647", 2147483647},
      // fixed-width vote counts: eleven digits
      {"00000123456", 123456},
      {"02147483647", 2147483647},
      {"02147483648", 0},
      {"99999999999", 0},
      {"999999999999999999", 0},
      {"000000000000000012", 12},
      {"00000000000", 0},
      {"4294967295", 0},
      {"4294967296", 0},
      {"00000000004294967295", 0},
      {"0000000000000000001", 1},
      {"-02147483648", INT32_MIN},
      {"+12345678901", 0},
      // digits taken eight at a time: every way a byte beside '0'-'9' can
      // look like a digit to a test of the whole word
      {"12345678", 12345678},
      {"123456789", 123456789},
      {"00000000000000001", 1},
      {"1234567:", 0},
      {"1234567/", 0},
      {":2345678", 0},
      {"/2345678", 0},
      {"123\xfa" "5678", 0},
      {"123\xf9" "5678", 0},
      {"\xff\xff\xff\xff\xff\xff\xff\xff", 0},
      {"\xb0\xb1\xb2\xb3\xb4\xb5\xb6\xb7", 0},
      {"\x10\x11\x12\x13\x14\x15\x16\x17", 0},
      {"12345678 ", 0},
      {" 2345678", 2345678},
      {"-1234567", -1234567},
      {"000\xfa" "000000", 0},
      {std::string("1234\0" "678", 8), 0},
      {std::string("123\0" "4567890", 11), 0},
  };
  for (const auto& c : cases) EXPECT_EQ(StrToIntZ(c.text), c.want) << '"' << c.text << '"';
}

TEST(StrToIntZ, DigitTextsOfEveryLengthAndEveryByteThatIsNoDigit) {
  // The value of a text of digits: itself within the 32-bit range, else 0.
  auto digitsValue = [](const std::string& t) -> int32_t {
    uint64_t v = 0;
    for (const char c : t) {
      v = v * 10 + static_cast<uint64_t>(c - '0');
      // Stopping here keeps v at or below 21474836479, ten times the limit plus nine, so even
      // twenty digits cannot overflow the 64-bit sum.
      if (v > INT32_MAX) return 0;
    }
    return static_cast<int32_t>(v);
  };
  const char* const digits = "9081726354";
  for (size_t length = 1; length <= 20; ++length) {
    for (size_t start = 0; start < 10; ++start) {
      std::string t;
      // Stepping by 3 reaches a different digit at each of ten successive places. An even start
      // zeroes the first half, which lets long texts stay in range: start 0 with length 4 gives
      // "0064", start 1 with length 3 gives "073".
      for (size_t i = 0; i < length; ++i) t.push_back(i < length / 2 && start % 2 == 0 ? '0' : digits[(start + i * 3) % 10]);
      ASSERT_EQ(StrToIntZ(t), digitsValue(t)) << t;
      // One byte that is no digit, at every place, makes it no number.
      for (const char bad : {'/', ':', '.', 'a', '\0', '\x80', '\xfa', '\xff', '\xb5', '\x15'}) {
        for (size_t at = 0; at < length; ++at) {
          std::string broken = t;
          broken[at] = bad;
          ASSERT_EQ(StrToIntZ(broken), 0) << broken << " at " << at;
        }
      }
      // A blank, a sign: only before the digits.
      for (const char c : {' ', '+', '-'}) {
        // Place 0 is left out because a blank or sign is legal there: "-73" is a number, "0-3" is
        // not.
        for (size_t at = 1; at < length; ++at) {
          std::string broken = t;
          broken[at] = c;
          ASSERT_EQ(StrToIntZ(broken), 0) << broken;
        }
      }
    }
  }
}

// Blank text counts as a valid 0, so the flag is what tells it from a rejected text, which also
// returns 0.
TEST(StrToInt64Z, TrimsAndReportsTextsThatAreNoNumber) {
  struct Case {
    std::string text;
    int64_t want;
    bool ok;
  } cases[] = {
      {"", 0, true},
      {"   ", 0, true},
      {" 12 ", 12, true},
      {"\t-34\r\n", -34, true},
      {"9223372036854775807", INT64_MAX, true},
      {"-9223372036854775808", INT64_MIN, true},
      {"9223372036854775808", 0, false},
      {"$FFFFFFFFFFFFFFFF", -1, true},
      {"12x", 0, false},
      {"1 2", 0, false},
  };
  for (const auto& c : cases) {
    // Starting from the opposite of the expected flag makes the check fail if the parser leaves ok
    // unwritten.
    bool ok = !c.ok;
    EXPECT_EQ(StrToInt64Z(c.text, &ok), c.want) << '"' << c.text << '"';
    EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
  }
  EXPECT_EQ(StrToInt64Z("nonsense"), 0);
}

// The point needs a digit on at least one side, and an exponent needs digits of its own. A value
// beyond the range of double, 1e999, gives 0 and not infinity.
TEST(StrToFloatZ, AcceptsOnlyWholeNumberTexts) {
  struct Case {
    std::string text;
    double want;
  } cases[] = {
      {"", 0},
      {"1.5", 1.5},
      {"  1.5", 1.5},
      {"1.5 ", 0},
      {"-2.25", -2.25},
      {"+2.25", 2.25},
      {"12", 12},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},
      {"1e3", 1000},
      {"1E3", 1000},
      {"2.5e-1", 0.25},
      {"1e+2", 100},
      {"1e", 0},
      {"1e+", 0},
      {"1,5", 0},
      {"1.2.3", 0},
      {"inf", 0},
      {"nan", 0},
      {"0x10", 0},
      {"1e999", 0},
      {SJ(u8"１.５"), 0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(StrToFloatZ(c.text), c.want) << '"' << c.text << '"';
}

// The last byte is the lowest bit, and the "x" counts as a 0 bit: "1x1" is 4 + 0 + 1 = 5.
// Thirty-two ones fill the sign bit too, hence -1.
TEST(BinStrToInt, EachByteIsOneBit) {
  EXPECT_EQ(BinStrToInt("101"), 5);
  EXPECT_EQ(BinStrToInt("1x1"), 5);
  EXPECT_EQ(BinStrToInt(""), 0);
  EXPECT_EQ(BinStrToInt("0001"), 1);
  EXPECT_EQ(BinStrToInt(std::string(32, '1')), -1);
}

}  // namespace
}  // namespace zelq
