#include "foundation/record_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zelq {
namespace {

TEST(FieldToStr, CutsByByteOffsetAndClampsToTheRecord) {
  const std::string record = "RA7  05 1.5\r\n";
  struct Case {
    int offset, length;
    std::string want;
  } cases[] = {
      {0, 2, "RA"},
      {2, 3, "7  "},
      {3, 4, "  05"},
      {0, 0, ""},
      {0, -3, ""},
      // past the end of a short record: the short or empty field
      {11, 10, "\r\n"},
      {13, 2, ""},
      {40, 5, ""},
      {-1, 3, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FieldToStr(record, c.offset, c.length), c.want) << c.offset << "," << c.length;
    EXPECT_EQ(FieldView(record, c.offset, c.length), c.want) << c.offset << "," << c.length;
  }
  EXPECT_EQ(FieldToStr("", 0, 4), "");
}

TEST(FieldToStr, KeepsEveryByteOfTheField) {
  const std::string record("A\0\xB1\x82\xA0 ", 6);
  EXPECT_EQ(FieldToStr(record, 0, 6), record);
  EXPECT_EQ(FieldToStr(record, 1, 2), std::string("\0\xB1", 2));
}

TEST(FieldToInt, ReadsTheFieldWithStrToIntZ) {
  const std::string record = "  05|05  |0042|    |-3";
  EXPECT_EQ(FieldToInt(record, 0, 4), 5);
  EXPECT_EQ(FieldToInt(record, 5, 4), 0);
  EXPECT_EQ(FieldToInt(record, 10, 4), 42);
  EXPECT_EQ(FieldToInt(record, 15, 4), 0);
  EXPECT_EQ(FieldToInt(record, 20, 9), -3);  // short at the end
  EXPECT_EQ(FieldToInt(record, 30, 2), 0);
  // Plain digits up to the widest field and past the 32-bit range.
  const std::string digits = "999999999|2147483647|2147483648|12x4";
  EXPECT_EQ(FieldToInt(digits, 0, 9), 999999999);
  EXPECT_EQ(FieldToInt(digits, 10, 10), 2147483647);
  EXPECT_EQ(FieldToInt(digits, 21, 10), 0);
  EXPECT_EQ(FieldToInt(digits, 32, 4), 0);
  EXPECT_EQ(FieldToInt(digits, 32, 2), 12);
}

TEST(FieldToFloat, BlankFieldsReadZeroAndTrailingBlanksSpoilTheNumber) {
  const std::string record = "  1.5|1.5 |    |2e1";
  EXPECT_DOUBLE_EQ(FieldToFloat(record, 0, 5), 1.5);
  EXPECT_DOUBLE_EQ(FieldToFloat(record, 6, 4), 0.0);
  EXPECT_DOUBLE_EQ(FieldToFloat(record, 11, 4), 0.0);
  EXPECT_DOUBLE_EQ(FieldToFloat(record, 16, 8), 20.0);
  EXPECT_DOUBLE_EQ(FieldToFloat(record, 99, 3), 0.0);
}

TEST(StrToField, CopiesTheTextAndLeavesTheRestOfTheField) {
  std::string record = "RA**********";
  StrToField(record, 2, 6, "abc");
  EXPECT_EQ(record, "RAabc*******");
  // A text longer than its field stops at the field's end.
  StrToField(record, 2, 2, "XYZ");
  EXPECT_EQ(record, "RAXYc*******");
  // A field past the end of the record writes only what fits.
  StrToField(record, 10, 5, "12345");
  EXPECT_EQ(record, "RAXYc*****12");
  StrToField(record, 12, 5, "zz");
  StrToField(record, -1, 5, "zz");
  EXPECT_EQ(record, "RAXYc*****12");

  char field[4] = {'.', '.', '.', '.'};
  StrToField(field, "ab");
  EXPECT_EQ(std::string(field, 4), "ab..");
  StrToField(field, "123456");
  EXPECT_EQ(std::string(field, 4), "1234");
}

TEST(UInt24, WritesAndReadsLeastSignificantFirst) {
  unsigned char b[4] = {0, 0, 0, 0xEE};
  PutUInt24(0x12345678, b);
  EXPECT_EQ(b[0], 0x78);
  EXPECT_EQ(b[1], 0x56);
  EXPECT_EQ(b[2], 0x34);
  EXPECT_EQ(b[3], 0xEE);
  EXPECT_EQ(GetUInt24(b), 0x345678u);
  EXPECT_EQ(GetUInt16(b), 0x5678u);
  for (uint32_t v : {0u, 1u, 0xFFu, 0x100u, 0xABCDEFu, 0xFFFFFFu}) {
    PutUInt24(v, b);
    EXPECT_EQ(GetUInt24(b), v);
  }
  const char chars[2] = {'\xFF', '\x01'};
  EXPECT_EQ(GetUInt16(chars), 0x01FFu);
}

TEST(UInt16, WritesTheLowTwoBytesLeastSignificantFirst) {
  unsigned char b[3] = {0, 0, 0xEE};
  PutUInt16(0x12345678, b);
  EXPECT_EQ(b[0], 0x78);
  EXPECT_EQ(b[1], 0x56);
  EXPECT_EQ(b[2], 0xEE);
  PutUInt16(static_cast<uint32_t>(-2), b);  // a negative int keeps its low bits
  EXPECT_EQ(GetUInt16(b), 0xFFFEu);
  for (uint32_t v : {0u, 1u, 0xFFu, 0x100u, 0xFFFFu}) {
    PutUInt16(v, b);
    EXPECT_EQ(GetUInt16(b), v);
  }
}

}  // namespace
}  // namespace zelq
