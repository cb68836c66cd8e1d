#include "foundation/run_times.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

TEST(RunTimes, CodesAndTextsOfATime) {
  struct Case {
    int tenths;
    const char* code4;
    const char* text;
  } cases[] = {
      {834, "1234", "1.23.4"}, {0, "----", "------"},   {5, "0005", "0.00.5"},
      {599, "0599", "0.59.9"}, {600, "1000", "1.00.0"}, {1999, "3199", "3.19.9"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeToCode4(c.tenths), c.code4) << c.tenths;
    EXPECT_EQ(TimeToText(c.tenths), c.text) << c.tenths;
    if (c.tenths != 0) {
      EXPECT_EQ(ParseTimeCode4(c.code4), c.tenths) << c.code4;
      EXPECT_EQ(ParseTimeText(c.text), c.tenths) << c.text;
    }
  }
}

TEST(RunTimes, ParsingRejectsOtherShapes) {
  struct Case {
    const char* text;
    int code4, text6;
  } cases[] = {
      {"12345", 0, 0},    {"123", 0, 0},      {"", 0, 0},
      {"123456", 0, 0},   {"1:23.4", 0, 834}, {"1.23.45", 0, 834},
      {"1 23 4", 0, 834}, {"1a2b", 600, 0},   {"-234", 234, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ParseTimeCode4(c.text), c.code4) << c.text;
    EXPECT_EQ(ParseTimeText(c.text), c.text6) << c.text;
  }
}

TEST(RunTimes, TimeWithHundredths) {
  EXPECT_EQ(TimeToText100(834.5), "1.23.45");
  EXPECT_EQ(TimeToText100(0), "-------");
  EXPECT_EQ(TimeToText100(600.0), "1.00.00");
  // Hundredths are rounded, a tie to the even one.
  EXPECT_EQ(TimeToText100(834.25), "1.23.42");
  EXPECT_EQ(TimeToText100(834.75), "1.23.48");
  EXPECT_EQ(TimeToText100(834.56), "1.23.46");
}

TEST(RunTimes, TimeStyles) {
  struct Case {
    int style;
    std::string tenths834, hundredths8345;
  } cases[] = {
      {1, "1234", "12345"},
      {2, "1:23.4", "1:23.45"},
      {3, "083.4", "083.45"},
      {4, " 83.4", " 83.45"},
      {5, "83.4", "83.45"},
      {6, "0834", "08345"},
      {7, SJ(u8"1分23.4秒"), SJ(u8"1分23.45秒")},
      {8, SJ(u8"083.4秒"), SJ(u8"083.45秒")},
      {9, SJ(u8"83.4秒"), SJ(u8"83.45秒")},
      {0, "1.23.4", "1.23.45"},
      {10, "1.23.4", "1.23.45"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTime10(834, c.style), c.tenths834) << c.style;
    EXPECT_EQ(FormatTime100(c.style, 834.5), c.hundredths8345) << c.style;
  }
}

TEST(RunTimes, TimeStyleRange) {
  EXPECT_EQ(FormatTime10(0, 0), "0.00.0");
  EXPECT_EQ(FormatTime10(9999, 0), "16.39.9");
  EXPECT_EQ(FormatTime10(10000, 0), "");
  EXPECT_EQ(FormatTime10(-1, 2), "");
  EXPECT_EQ(FormatTime100(0, 0), "0.00.00");
  EXPECT_EQ(FormatTime100(0, 9999.5), "");
  EXPECT_EQ(FormatTime100(2, -0.1), "");
}

TEST(RunTimes, LastThreeFurlongs) {
  struct Case {
    int tenths;
    const char* text;
  } cases[] = {{345, "34.5"}, {0, "----"}, {999, "----"}, {1200, "----"},
               {998, "99.8"}, {5, " 0.5"}, {-12, "-1.2"}};
  for (const auto& c : cases) EXPECT_EQ(Last3FText(c.tenths), c.text) << c.tenths;
}

}  // namespace
}  // namespace zelq
