/*
 * Checks the scanners that take blanks, numbers, digit runs and fields out of a line of Shift-JIS
 * text. Many of them share one convention: a cursor passed by reference counts bytes from 1, and
 * the scan leaves it on the byte that stopped it or one past the end, so that calls can follow one
 * another along a line. Input with nothing to find gives 0 or an empty text.
 */
#include "foundation/text_scan.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"

namespace zelq {
namespace {

const std::string kZenBlank = "\x81\x40";

TEST(TextScan, SkipBlanksPassesHalfFullWidthBlanksAndTabs) {
  struct Case {
    std::string text;
    size_t from;
    char separator;
    char found;
    size_t pos;
  } cases[] = {
      {"  a", 0, ',', 'a', 3},                    // position 0 counts as 1
      {" \t" + kZenBlank + "x", 1, ',', 'x', 5},  // all three kinds of blank
      {"\tx", 1, '\t', '\t', 1},                  // the tab is no blank while it separates
      {"   ", 1, ',', '\0', 4},
      {"ab", 5, ',', '\0', 5},  // past the end
  };
  for (const auto& c : cases) {
    size_t pos = c.from;
    EXPECT_EQ(SkipBlanks(c.text, pos, c.separator), c.found) << c.text;
    EXPECT_EQ(pos, c.pos) << c.text;
  }
}

TEST(TextScan, NumbersAndDigitRuns) {
  // One cursor runs through the three calls: it stops at 5 after "42", at 8 after "abc" and at 9,
  // one past the end, after "7". The texts agree in their first seven bytes, so the position
  // carries over.
  size_t pos = 1;
  EXPECT_EQ(ScanInt("  42abc", pos), 42);
  EXPECT_EQ(pos, 5u);  // on "a"
  EXPECT_EQ(ScanNonDigits("  42abc7", pos), "abc");
  EXPECT_EQ(pos, 8u);
  EXPECT_EQ(ScanDigits("  42abc7", pos), "7");
  EXPECT_EQ(pos, 9u);

  pos = 1;
  EXPECT_EQ(ScanInt("x", pos), 0);  // no digits
  EXPECT_EQ(pos, 1u);
  pos = 1;
  EXPECT_EQ(ScanInt("99999999999", pos), 0);  // beyond 32 bits
  pos = 0;
  EXPECT_EQ(ScanDigits("12", pos), "12");
  pos = 0;
  EXPECT_EQ(ScanNonDigits(SJ(u8"第12回"), pos), SJ(u8"第"));
  pos = 9;
  EXPECT_EQ(ScanDigits("12", pos), "");

  EXPECT_EQ(LeadingDigits(" " + kZenBlank + "0123x"), "0123");
  EXPECT_EQ(LeadingDigits("x1"), "");

  // A plus is dropped and a minus kept, even with a blank before the digits, and a second point
  // ends the number.
  struct Case {
    const char* text;
    const char* number;
  } cases[] = {
      {"  -12.5kg", "-12.5"}, {"1.2.3", "1.2"}, {"-", ""},    {".", ""}, {"+ 7", "7"},
      {"- 3", "-3"},          {"abc", ""},      {".5", ".5"}, {"", ""},  {"-.", "-."},
  };
  for (const auto& c : cases) EXPECT_EQ(ScanNumberText(c.text), c.number) << c.text;
}

TEST(TextScan, FieldsStopAtSeparatorAndLoseTrailingBlanks) {
  size_t pos = 1;
  const std::string line = " a b " + kZenBlank + ",next";
  EXPECT_EQ(ScanField(line, pos), "a b");
  // The trimmed blanks are passed all the same: the value ends at byte 4, but the cursor rests on
  // the comma at byte 8.
  EXPECT_EQ(line[pos - 1], ',');

  pos = 1;
  EXPECT_EQ(ScanField("a,b\tc", pos, '\t'), "a,b");  // tab mode keeps commas
  EXPECT_EQ(pos, 4u);

  // A trail byte 0x5C ("ソ") or 0x40 never ends a field or counts as a blank.
  pos = 1;
  EXPECT_EQ(ScanField(SJ(u8"ソメ") + "@,x", pos), SJ(u8"ソメ") + "@");

  pos = 1;
  EXPECT_EQ(ScanListToken(" red ;green", pos), "red");
  EXPECT_EQ(pos, 6u);
  // The scan stops on the semicolon without passing it, so the caller steps over it.
  ++pos;
  EXPECT_EQ(ScanListToken(" red ;green", pos), "green");

  pos = 1;
  EXPECT_EQ(ScanUntilBlank("  ab" + kZenBlank + "cd", pos), "ab");
  EXPECT_EQ(pos, 5u);
  pos = 1;
  EXPECT_EQ(ScanUntilBlank(SJ(u8"馬名") + "\r\n", pos), SJ(u8"馬名"));
}

TEST(TextScan, NthField) {
  // Fields count from 1. A number outside the line gives the same empty text as an empty field.
  struct Case {
    std::string text;
    int n;
    std::string field;
  } cases[] = {
      {"10, 20 ,30", 2, "20"},
      {"10, 20 ,30", 3, "30"},
      {"10, 20 ,30", 4, ""},
      {"10, 20 ,30", 0, ""},
      {"", 1, ""},
      {"a,,c", 2, ""},
      {"a,,c", 3, "c"},
      {SJ(u8"ソ,表"), 2, SJ(u8"表")},
      {"a\tb,c", 2, "b"},  // a control byte ends a field like the separator
  };
  for (const auto& c : cases) EXPECT_EQ(NthField(c.text, c.n), c.field) << c.text << " " << c.n;
}

}  // namespace
}  // namespace zelq
