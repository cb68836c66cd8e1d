/*
 * Checks the display texts for odds timings, sources and prices. Names come back in Shift-JIS and
 * are converted to UTF-8 before comparison, while formatted prices are compared as they are.
 */
#include "intake/odds/odds_texts.h"

#include <gtest/gtest.h>

#include "foundation/cp932.h"

namespace zelq {
namespace {

std::string U8(const std::string& sjis) { return SjisToUtf8(sjis); }

// The first character selects the wording and the next four may hold a clock time. An unknown code
// such as 2 gives question marks even when a time follows, and an empty timing gives an empty
// name.
TEST(OddsTextsTest, TimingNames) {
  struct Case {
    const char* timing;
    const char* name;
    const char* shortName;
  } cases[] = {
      {"01230", "12:30現在", " 12:30"}, {"11540", "15:40発走", "15:40発"},
      {"40000", "確定", " 確定"},       {"4    ", "確定", " 確定"},
      {"5", "予想ｵｯｽﾞ", "予想ｵｯｽﾞ"},   {"61730", "17:30前日", "17:30前"},
      {"70000", "前売最終", "前売終"},  {"80000", "発走10分前", "10分前"},
      {"90000", "推定ｵｯｽﾞ", "推定ｵｯｽﾞ"}, {"21200", "??:??", " ??:??"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(U8(OddsTimingName(c.timing)), c.name) << c.timing;
    EXPECT_EQ(U8(OddsTimingNameShort(c.timing)), c.shortName) << c.timing;
  }
}

TEST(OddsTextsTest, SourceNames) {
  EXPECT_EQ(U8(OddsSourceName(0)), "データ無し");
  EXPECT_EQ(U8(OddsSourceName(1)), "DataLab票数");
  EXPECT_EQ(U8(OddsSourceName(10)), "ZELQ CSV形式オッズ");
  EXPECT_EQ(U8(OddsSourceName(19)), "指定時系列オッズ[ PART 2 ]");
  EXPECT_EQ(U8(OddsSourceName(22)), "Data Lab時系列");
  for (int unknown : {6, 23, 99, -1}) EXPECT_EQ(U8(OddsSourceName(unknown)), "不明") << unknown;
}

// The digit in each name is the text width. Width 5 drops the decimal for 1234.5, while widths 6
// to 8 stop at their largest value and width 9 still shows 2000000.0. Prices below 1.0 are blank
// at widths 5 and 6, but width 8 prints 0.5.
TEST(OddsTextsTest, Formats) {
  struct Case {
    std::string got;
    const char* want;
  } cases[] = {
      {FormatOdds5(999.9), "999.9"},     {FormatOdds5(1234.5), " 1234"},
      {FormatOdds5(0.5), ""},            {FormatOdds5(1.0), "  1.0"},
      {FormatOdds6(12000.0), "9999.9"},  {FormatOdds6(9999.9), "9999.9"},
      {FormatOdds6(12.3), "  12.3"},     {FormatOdds6(0.9), ""},
      {FormatOdds7(100000.0), "99999.9"}, {FormatOdds7(123.4), "  123.4"},
      {FormatOdds7(0), ""},              {FormatOdds8(2000000.0), "999999.9"},
      {FormatOdds8(0.5), "     0.5"},    {FormatOdds8(-1), ""},
      {FormatOdds9(2000000.0), "2000000.0"}, {FormatOdds9(0), ""},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace zelq
