/*
 * Fixes the marks, names and colours that stand for affiliation, frame, sex, finishing rank, pace
 * index and ratio codes. Tests on the CodeColorsTest fixture cover lookups that depend on the
 * settings in Vlm().MainWindow, or share a table with them; the plain tests pass in what the
 * function needs. Colours hold blue in the high byte and red in the low one, so 0x0000FF is red
 * and 0xFF0000 is blue.
 */
#include "foundation/code_colors.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class CodeColorsTest : public test::VlmTest {};

TEST_F(CodeColorsTest, AffiliationMarksNamesAndColors) {
  struct Case {
    // Only 1 to 4 have entries of their own. 0, 5 and 255 share the unknown one, so a stray code
    // still yields a printable mark.
    int code;
    std::string mark, name;
    Color color;
  } cases[] = {
      {0, SJ(u8"(無)"), SJ(u8"不明"), 0x008000},   {1, SJ(u8"(美)"), SJ(u8"美浦"), 0x000000},
      {2, SJ(u8"(栗)"), SJ(u8"栗東"), 0xFF0000},   {3, SJ(u8"[地]"), SJ(u8"地方"), 0x3300FF},
      {4, SJ(u8"[外]"), SJ(u8"外国"), 0x3300FF},   {5, SJ(u8"(無)"), SJ(u8"不明"), 0x008000},
      {255, SJ(u8"(無)"), SJ(u8"不明"), 0x008000},
  };
  for (const auto& c : cases) {
    const auto code = static_cast<std::uint8_t>(c.code);
    EXPECT_EQ(ShozokuMark(code), c.mark) << c.code;
    EXPECT_EQ(ShozokuName(code), c.name) << c.code;
    EXPECT_EQ(ShozokuColor(code), c.color) << c.code;
  }
}

TEST_F(CodeColorsTest, AffiliationColorsFollowTheSettings) {
  // Four different values show which setting each code reads: 3 and 4 share KCOtherFColor, and
  // codes outside 1 to 4 take KCUnknownFColor. The new values count at the next call.
  Vlm().MainWindow.KCMihoFColor = 0x111111;
  Vlm().MainWindow.KCRittoFColor = 0x222222;
  Vlm().MainWindow.KCOtherFColor = 0x333333;
  Vlm().MainWindow.KCUnknownFColor = 0x444444;
  EXPECT_EQ(ShozokuColor(1), 0x111111u);
  EXPECT_EQ(ShozokuColor(2), 0x222222u);
  EXPECT_EQ(ShozokuColor(3), 0x333333u);
  EXPECT_EQ(ShozokuColor(4), 0x333333u);
  EXPECT_EQ(ShozokuColor(0), 0x444444u);
  EXPECT_EQ(ShozokuColor(9), 0x444444u);
}

TEST_F(CodeColorsTest, CrossColorsArePaletteColorsRepeatedAfterThirtyFiveAndNegativeIsTheTable) {
  const struct {
    // The palette has 35 entries and the index wraps: 35 is entry 0 again, and 72 is 72 - 2 * 35 =
    // entry 2.
    int index;
    Color color;
  } cases[] = {{0, 0x80FF80},  {1, 0xFFFF00},  {11, 0x808080}, {33, 0x80C028},
               {34, 0xFFE0E0}, {35, 0x80FF80}, {72, 0x80C0FF}};
  for (const auto& c : cases) EXPECT_EQ(PaletteColor(c.index), c.color) << c.index;
  // Any value unlike the palette entries above will do here; it shows that a negative index reads
  // BackColor at the time of the call.
  Vlm().MainWindow.BackColor = 0x123456;
  EXPECT_EQ(PaletteColor(-1), 0x123456u);
  EXPECT_EQ(PaletteColor(-5), 0x123456u);
}

TEST(CodeColors, FrameColors) {
  struct Case {
    int frame;
    // 0 and 9 lie outside the frames 1 to 8 and look like frame 1. The light shade differs from
    // the normal one only for frames 2, 3, 4 and 6; the rest repeat their colour.
    Color color, font, light;
  } cases[] = {
      {0, 0xFFFFFF, 0x000000, 0xFFFFFF}, {1, 0xFFFFFF, 0x000000, 0xFFFFFF},
      {2, 0x000000, 0xFFFFFF, 0xC0C0C0}, {3, 0x2020FF, 0xFFFFFF, 0x4040FF},
      {4, 0xFF0000, 0xFFFFFF, 0xFFFF00}, {5, 0x00FFFF, 0x000000, 0x00FFFF},
      {6, 0x808000, 0xFFFFFF, 0x80FF00}, {7, 0x0080FF, 0xFFFFFF, 0x0080FF},
      {8, 0xFF00FF, 0xFFFFFF, 0xFF00FF}, {9, 0xFFFFFF, 0x000000, 0xFFFFFF},
  };
  for (const auto& c : cases) {
    const auto frame = static_cast<std::uint8_t>(c.frame);
    EXPECT_EQ(WakuColor(frame), c.color) << c.frame;
    EXPECT_EQ(WakuFontColor(frame), c.font) << c.frame;
    EXPECT_EQ(WakuColorLight(frame), c.light) << c.frame;
  }
}

TEST_F(CodeColorsTest, FilliesInRedWhenSwitchedOn) {
  EXPECT_EQ(SexFontColor(2), 0x0000FFu);  // on by default
  EXPECT_EQ(SexFontColor(1), 0u);
  EXPECT_EQ(SexFontColor(3), 0u);
  // Flag 40 is the switch; with it off, code 2 falls back to black like the others.
  Vlm().MainWindow.WindowFlag.SetOn(40, false);
  EXPECT_EQ(SexFontColor(2), 0u);
}

TEST(CodeColors, TopThreeColors) {
  struct Case {
    // Mode 2 picks the paler shade, such as 0x80FFFF for 0x00FFFF. It has no effect on the HTML
    // name, which depends on the rank alone. Ranks outside 1 to 3 return the caller's own fallback
    // in both functions.
    int rank, mode;
    Color color;
    const char* html;
  } cases[] = {
      {1, 0, 0x00FFFF, "yellow"}, {2, 0, 0xFFFF00, "aqua"},  {3, 1, 0x00FF00, "lime"},
      {1, 2, 0x80FFFF, "yellow"}, {2, 2, 0xFFFF80, "aqua"},  {3, 2, 0x80FF80, "lime"},
      {0, 0, 0x123456, "white"},  {4, 2, 0x123456, "white"},
  };
  for (const auto& c : cases) {
    const auto rank = static_cast<std::uint8_t>(c.rank);
    EXPECT_EQ(Top3Color(rank, 0x123456, static_cast<std::uint8_t>(c.mode)), c.color) << c.rank;
    EXPECT_EQ(Top3HtmlColor(rank, "white"), c.html) << c.rank;
  }
}

TEST(CodeColors, PaceIndexColors) {
  struct Case {
    // Values below 1 count as no index and keep the caller's colour. The first band still takes
    // 48.001 but not 48.1, and the last one starts at 56 exactly.
    float value;
    Color color;
  } cases[] = {
      {0.0f, 0xABCDEF},  {0.99f, 0xABCDEF},   {1.0f, 0x8080FF},
      {48.0f, 0x8080FF}, {48.001f, 0x8080FF}, {48.1f, 0x80FFFF},
      {55.9f, 0x80FFFF}, {56.0f, 0x80FF80},   {99.9f, 0x80FF80},
  };
  for (const auto& c : cases) EXPECT_EQ(PciColor(0xABCDEF, c.value), c.color) << c.value;
}

TEST(CodeColors, RatioCellColorsSetOneColour) {
  constexpr Color kFont = 0x111111, kBrush = 0x222222;
  struct Case {
    float value;
    // Below 75 and above 150 the brush carries the signal, and from 75 to 150 the font does. The
    // other colour must come back as it went in.
    Color font, brush;
  } cases[] = {
      {10, kFont, 0xFF8080},   {24.9f, kFont, 0xFF8080}, {25, kFont, 0xFFFF00},
      {49, kFont, 0xFFFF00},   {50, kFont, 0xFFFFC0},    {74, kFont, 0xFFFFC0},
      {75, 0xFF0000, kBrush},  {99, 0xFF0000, kBrush},   {100, 0x0000FF, kBrush},
      {150, 0x0000FF, kBrush}, {151, kFont, 0xC0C0FF},   {200, kFont, 0xC0C0FF},
      {201, kFont, 0x8080FF},  {300, kFont, 0x8080FF},   {301, kFont, 0x2020FF},
  };
  for (const auto& c : cases) {
    // Both are passed by reference and changed in place, so each case needs fresh copies.
    Color font = kFont, brush = kBrush;
    SetRatioCellColors(font, brush, c.value, 100);
    EXPECT_EQ(font, c.font) << c.value;
    EXPECT_EQ(brush, c.brush) << c.value;
  }
}

}  // namespace
}  // namespace zelq
