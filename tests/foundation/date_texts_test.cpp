/*
 * Checks how six- and eight-digit dates become display text, in a numbered style or in a fixed
 * Japanese or dotted form, and which dates are refused. The expected Japanese texts are converted
 * to Shift-JIS, the encoding the formatters return. The style number is either passed directly or
 * read from the settings, and both routes must give the same text. Refused dates give empty text.
 */
#include "foundation/date_texts.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Today is 2024-06-01: two-digit years up to 34 are 20yy, from 35 on 19yy.
class DateTextsTest : public test::VlmTest {};

TEST_F(DateTextsTest, EveryDateStyle) {
  struct Case {
    int style;
    // March 7 has a one-digit month and day, so it tells blank-padded styles from unpadded ones;
    // December 25 looks the same in both. Styles 0 and 13 lie outside 1 to 12 and fall back to the
    // plain eight digits.
    std::string march7, december25;
  } cases[] = {
      {1, "050307", "981225"},
      {2, SJ(u8"2005年 3月 7日"), SJ(u8"1998年12月25日")},
      {3, SJ(u8"2005年3月7日"), SJ(u8"1998年12月25日")},
      {4, SJ(u8"05年 3月 7日"), SJ(u8"98年12月25日")},
      {5, "2005. 3. 7", "1998.12.25"},
      {6, "2005.3.7", "1998.12.25"},
      {7, "2005/ 3/ 7", "1998/12/25"},
      {8, "2005/3/7", "1998/12/25"},
      {9, "2005- 3- 7", "1998-12-25"},
      {10, "2005-3-7", "1998-12-25"},
      {11, " 3/ 7/2005", "12/25/1998"},
      {12, "3/7/2005", "12/25/1998"},
      {0, "20050307", "19981225"},
      {13, "20050307", "19981225"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatDate8("20050307", c.style), c.march7) << c.style;
    EXPECT_EQ(FormatDate8("19981225", c.style), c.december25) << c.style;
    // The settings' style reaches DateToStyleText, for 8- and 6-byte dates.
    const char digits[3] = {static_cast<char>('0' + c.style / 10),
                            static_cast<char>('0' + c.style % 10), '\0'};
    // The style is stored as two digits at position 75, so style 3 is written as "03" and style 12
    // as "12".
    env_.vlm().MainWindow.WindowFlag.SetSlice(75, digits);
    EXPECT_EQ(DateStyle(), c.style);
    EXPECT_EQ(DateToStyleText("20050307"), c.march7) << c.style;
    EXPECT_EQ(DateToStyleText("050307"), c.march7) << c.style;
    EXPECT_EQ(DateToStyleText("981225"), c.december25) << c.style;
  }
}

TEST_F(DateTextsTest, DefaultStyleAndRefusedTexts) {
  // Nothing has set a style here, so the default of 6, unpadded with dots, applies.
  EXPECT_EQ(DateStyle(), 6);
  EXPECT_EQ(DateToStyleText("240601"), "2024.6.1");
  // 17991231 is a real calendar day and is refused for its year; the others fail on length, month
  // or letters.
  for (const char* bad : {"", "2005030", "17991231", "20051301", "abcdefgh"}) {
    EXPECT_EQ(FormatDate8(bad, 2), "") << bad;
  }
  for (const char* bad : {"", "05031", " 50307", "051307", "2005030"}) {
    EXPECT_EQ(DateToStyleText(bad), "") << bad;
  }
}

TEST_F(DateTextsTest, FixedForms) {
  EXPECT_EQ(Date6ToJpText("050307"), SJ(u8"2005年 3月 7日"));
  // 35 is the first two-digit year that falls in the 1900s.
  EXPECT_EQ(Date6ToJpText("351107"), SJ(u8"1935年11月 7日"));
  EXPECT_EQ(Date6ToDotText("050307"), "2005. 3. 7");
  EXPECT_EQ(Date6ToShortDotText("050307"), "2005.3.7");
  EXPECT_EQ(Date8ToJpText("20241015"), SJ(u8"2024年10月15日"));
  EXPECT_EQ(Date8ToDotText("20241015"), "2024.10.15");
  for (const char* bad : {"", "051307", "0503"}) {
    EXPECT_EQ(Date6ToJpText(bad), "") << bad;
    EXPECT_EQ(Date6ToDotText(bad), "") << bad;
    EXPECT_EQ(Date6ToShortDotText(bad), "") << bad;
  }
  EXPECT_EQ(Date8ToJpText("20241315"), "");
  EXPECT_EQ(Date8ToDotText("2024101"), "");
}

// Unlike the day steps, which refuse 240600, this check lets a day of 00 through.
TEST_F(DateTextsTest, IsValidDate6) {
  struct Case {
    const char* date;
    bool valid;
  } cases[] = {
      {"000229", true},   // 2000 is a leap year
      {"010229", false},  // 2001 is not
      {"240229", true},
      {"240230", false},
      {"050400", true},   // day 00 passes
      {"050430", true},
      {"050431", false},
      {"050131", true},
      {"051131", false},
      {"051301", false},
      {"", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsValidDate6(c.date), c.valid) << c.date;
}

}  // namespace
}  // namespace zelq
