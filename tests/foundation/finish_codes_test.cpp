/*
 * Checks the conversion of race result codes into CP932 display texts: going, weather, finishing
 * position, margin, time difference and the marks for runners without a position. The tests are
 * tables of codes and expected strings, including codes outside the known range, which give a
 * placeholder, an empty text or dashes. Most conversions depend on their arguments alone; the
 * margin text also reads a flag from the settings object, so its tests need the fixture.
 */
#include "foundation/finish_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(FinishCodes, GoingAndWeather) {
  // Going is known for 1 to 4 and weather for 1 to 6; 0 and larger codes give the question mark.
  // The names fill four bytes, so a single character gets a blank on each side.
  struct Case {
    int code;
    std::string letter, going, weather;
  } cases[] = {
      {0, SJ(u8"？"), SJ(u8" ？ "), SJ(u8" ？ ")},   {1, SJ(u8"良"), SJ(u8" 良 "), SJ(u8" 晴 ")},
      {2, SJ(u8"稍"), SJ(u8"稍重"), SJ(u8" 曇 ")},   {3, SJ(u8"重"), SJ(u8" 重 "), SJ(u8" 雨 ")},
      {4, SJ(u8"不"), SJ(u8"不良"), SJ(u8"小雨")},   {5, SJ(u8"？"), SJ(u8" ？ "), SJ(u8" 雪 ")},
      {6, SJ(u8"？"), SJ(u8" ？ "), SJ(u8"小雪")},   {7, SJ(u8"？"), SJ(u8" ？ "), SJ(u8" ？ ")},
      {255, SJ(u8"？"), SJ(u8" ？ "), SJ(u8" ？ ")},
  };
  for (const auto& c : cases) {
    // The table keeps the code as int because a uint8_t would be printed as a character in a
    // failure message.
    const auto code = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(BabaLetter(code), c.letter) << c.code;
    EXPECT_EQ(BabaName(code), c.going) << c.code;
    EXPECT_EQ(WeatherName(code), c.weather) << c.code;
  }
}

TEST(FinishCodes, FinishingMarksAndTexts) {
  // The mark shows a nonzero position first, except with code 6, where 9 still gives "再". In the
  // texts, codes 5 and 6 use the position when there is one (8 with 5 gives "失８"), code 4 ignores
  // it, and code 7 shows it even when it is 0. The 1d form has half-width digits and drops "着"
  // after a plain position.
  struct Case {
    int position, abnormality;
    std::string mark, text, text2d, text1d;
  } cases[] = {
      {1, 0, SJ(u8"１"), SJ(u8"１着"), SJ(u8" 1着"), "1"},
      {12, 0, "12", SJ(u8"12着"), SJ(u8"12着"), "12"},
      // Scratched and excluded runners have no position.
      {0, 1, SJ(u8"消"), SJ(u8"取消"), SJ(u8"取消"), SJ(u8"取消")},
      {0, 2, SJ(u8"外"), SJ(u8"除外"), SJ(u8"除外"), SJ(u8"除外")},
      {0, 3, SJ(u8"外"), SJ(u8"除外"), SJ(u8"除外"), SJ(u8"除外")},
      {0, 4, SJ(u8"止"), SJ(u8"中止"), SJ(u8"中止"), SJ(u8"中止")},
      {5, 4, SJ(u8"５"), SJ(u8"中止"), SJ(u8"中止"), SJ(u8"中止")},
      {0, 5, SJ(u8"失"), SJ(u8"失格"), SJ(u8"失格"), SJ(u8"失格")},
      {8, 5, SJ(u8"８"), SJ(u8"失８"), SJ(u8"失８"), SJ(u8"失8")},
      {0, 6, SJ(u8"再"), SJ(u8"落再"), SJ(u8"落再"), SJ(u8"落再")},
      {9, 6, SJ(u8"再"), SJ(u8"再９"), SJ(u8"再９"), SJ(u8"再9")},
      // A demoted runner shows its new position without "着".
      {3, 7, SJ(u8"３"), SJ(u8"降３"), SJ(u8"降３"), SJ(u8"降3")},
      {11, 7, "11", SJ(u8"降11"), SJ(u8"降11"), SJ(u8"降11")},
      {0, 7, SJ(u8"降"), SJ(u8"降０"), SJ(u8"降０"), SJ(u8"降0")},
      // Codes beyond the table.
      {0, 8, SJ(u8"？"), "", "", ""},
      {4, 10, SJ(u8"４"), "", "", ""},
      {2, 11, SJ(u8"２"), SJ(u8"？？"), SJ(u8"？？"), SJ(u8"？？")},
      {0, 0, SJ(u8"？"), SJ(u8"０着"), SJ(u8" 0着"), "0"},
  };
  for (const auto& c : cases) {
    const auto pos = static_cast<std::uint8_t>(c.position);
    const auto ab = static_cast<std::uint8_t>(c.abnormality);
    SCOPED_TRACE(testing::Message() << c.position << " " << c.abnormality);
    EXPECT_EQ(ChakuMark(pos, ab), c.mark);
    EXPECT_EQ(ChakuText(pos, ab), c.text);
    EXPECT_EQ(ChakuText2d(pos, ab), c.text2d);
    EXPECT_EQ(ChakuText1d(pos, ab), c.text1d);
  }
}

class ChakusaTextTest : public test::VlmTest {};

TEST_F(ChakusaTextTest, MarginCodesWithAndWithoutHalfWidthDigits) {
  // The first character gives whole lengths or a letter, the other two the fraction's digits:
  // "112" is 1 and 1/2, and "200" has no fraction. With Z for 10, "Z34" would read "10 3/4", six
  // bytes, so it is cut to "10 3/"; without the blank, "103/4" just fits. Codes shorter than three
  // characters give an empty text.
  struct Case {
    const char* code;
    std::string half, full;
  } cases[] = {
      {"112", "1 1/2", SJ(u8"１1/2")},
      {" 34", SJ(u8"　3/4"), "3/4"},
      {" 12", SJ(u8"　1/2"), "1/2"},
      {"200", "2", SJ(u8"２")},
      {"9  ", "9", SJ(u8"９")},
      {"Z  ", "10", "10"},
      {"A  ", SJ(u8"頭"), SJ(u8"頭")},
      {"D  ", SJ(u8"同着"), SJ(u8"同着")},
      {"H  ", SJ(u8"ハナ"), SJ(u8"ハナ")},
      {"K  ", SJ(u8"クビ"), SJ(u8"クビ")},
      {"T  ", SJ(u8"大差"), SJ(u8"大差")},
      // Every step keeps the text within 5 bytes.
      {"K12", SJ(u8"クビ "), SJ(u8"クビ1")},
      {"Z34", "10 3/", "103/4"},
      {"A12", SJ(u8"頭 1/"), SJ(u8"頭1/2")},
      {"X  ", "", ""},
      {"   ", "", ""},
      {"12", "", ""},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    // Flag 17 selects the half-width form, which also puts a blank between number and fraction; it
    // is read at each call, so both forms can be tested in turn.
    Vlm().TextOut.EnvFlag.SetOn(17, true);
    EXPECT_EQ(ChakusaText(c.code), c.half) << c.code;
    Vlm().TextOut.EnvFlag.SetOn(17, false);
    EXPECT_EQ(ChakusaText(c.code), c.full) << c.code;
  }
}

// No flag is set here, so the result shows the initial state of the settings.
TEST_F(ChakusaTextTest, HalfWidthDigitsAreTheDefault) { EXPECT_EQ(ChakusaText("112"), "1 1/2"); }

TEST(FinishCodes, TimeBehindTheWinner) {
  // Tenths become seconds with one decimal, padded to four characters: 123 gives "12.3" and 5
  // gives " 0.5". Mode 1 puts a minus before the amount whatever its sign, even for 0, and 9999
  // gives dashes in both modes.
  struct Case {
    int mode, tenths;
    const char* text;
  } cases[] = {
      {0, 5, " 0.5"}, {0, 0, " 0.0"}, {0, 123, "12.3"},  {0, -3, "-0.3"},   {1, -3, "-0.3"},
      {1, 3, "-0.3"}, {1, 0, "-0.0"}, {0, 9999, "----"}, {1, 9999, "----"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TimeDiffText(c.mode, c.tenths), c.text) << c.mode << " " << c.tenths;
  }
}

TEST(FinishCodesTest, OrderOrMarkTextNamesTheFourAbsences) {
  // 97 to 100 are replaced by marks; the ordinary positions 1 and 18 come out as half-width
  // digits.
  const std::pair<int, const char8_t*> cases[] = {{1, u8"1"},   {18, u8"18"}, {97, u8"失"},
                                                  {98, u8"止"}, {99, u8"外"}, {100, u8"消"}};
  for (const auto& c : cases) {
    EXPECT_EQ(OrderOrMarkText(c.first), Utf8ToSjis(reinterpret_cast<const char*>(c.second)))
        << c.first;
  }
}

}  // namespace
}  // namespace zelq
