#include "foundation/number_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(StrToIntZ, AcceptsOnlyWholeIntegerTexts) {
  struct Case {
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
  };
  for (const auto& c : cases) EXPECT_EQ(StrToIntZ(c.text), c.want) << '"' << c.text << '"';
}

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
    bool ok = !c.ok;
    EXPECT_EQ(StrToInt64Z(c.text, &ok), c.want) << '"' << c.text << '"';
    EXPECT_EQ(ok, c.ok) << '"' << c.text << '"';
  }
  EXPECT_EQ(StrToInt64Z("nonsense"), 0);
}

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

TEST(BinStrToInt, EachByteIsOneBit) {
  EXPECT_EQ(BinStrToInt("101"), 5);
  EXPECT_EQ(BinStrToInt("1x1"), 5);
  EXPECT_EQ(BinStrToInt(""), 0);
  EXPECT_EQ(BinStrToInt("0001"), 1);
  EXPECT_EQ(BinStrToInt(std::string(32, '1')), -1);
}

}  // namespace
}  // namespace zelq
