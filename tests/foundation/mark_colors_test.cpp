/*
 * Checks the lookups that turn mark, cell and check type codes into colours and short labels. The
 * user's choices are written into the main window or a CheckTypeTable first, and each table of
 * cases then mixes codes that use them with built-in and out-of-range ones.
 */
#include "foundation/mark_colors.h"

#include <gtest/gtest.h>

#include "foundation/check_types.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class MarkColorsTest : public test::VlmTest {
 protected:
  // A value that no other colour here uses, so a result of 0x123456 shows that the window
  // background was taken.
  MarkColorsTest() { Vlm().MainWindow.BackColor = 0x123456; }
};

TEST_F(MarkColorsTest, JockeyAndTrainerMarkColours) {
  // The user's colour applies to code 3 but not to 103. The cases also probe the edges of both
  // ranges, 1 to 12 and 101 to 112.
  Vlm().MainWindow.KCCheckColor[3] = 0x010203;
  const struct {
    int code;
    Color expected;
  } cases[] = {{1, 0xFFFF00},   {3, 0x010203},   {12, 0x9090C8}, {101, 0xFFFF00},
               {103, 0x00FFFF}, {112, 0x9090C8}, {0, 0x123456},  {13, 0x123456},
               {100, 0x123456}, {113, 0x123456}, {-1, 0x123456}};
  for (const auto& c : cases) EXPECT_EQ(MarkColorOfCode(c.code), c.expected) << c.code;
}

TEST_F(MarkColorsTest, HorseMarkTextColoursFollowTheUsersChoice) {
  // The flags hold differing digits, so that a kind reading the wrong flag tends to show. Kinds -1
  // to -3 give the same colours as 1 to 3.
  FlagString& f = Vlm().MainWindow.WindowFlag;
  f.Set(26, '1');
  f.Set(45, '2');
  f.Set(46, '3');
  f.Set(83, '0');
  f.Set(87, '3');
  const struct {
    int kind;
    Color expected;
  } cases[] = {{1, 0x0000FF},  {2, 0xFF0000},  {3, 0x008000},  {4, 0}, {8, 0x008000},
               {-1, 0x0000FF}, {-2, 0xFF0000}, {-3, 0x008000}, {0, 0}, {9, 0}};
  for (const auto& c : cases) EXPECT_EQ(TextColorOfKind(c.kind), c.expected) << c.kind;
}

TEST_F(MarkColorsTest, MarkSymbolsAndBracketNumbers) {
  Vlm().MainWindow.UMarkTitle[3] = SJ(u8"◎本命");
  Vlm().MainWindow.UMarkTitle[4] = "  ";
  Vlm().MainWindow.UMarkTitle[5] = "A B";
  EXPECT_EQ(MarkSymbolText(1), SJ(u8"印"));
  EXPECT_EQ(MarkSymbolText(2), "M2");
  // The title is cut after its first character, not its first byte: ◎ takes two bytes in
  // Shift-JIS. A title of blanks counts as none and gives M and the number.
  EXPECT_EQ(MarkSymbolText(3), SJ(u8"◎"));
  EXPECT_EQ(MarkSymbolText(4), "M4");
  EXPECT_EQ(MarkSymbolText(5), "A");
  EXPECT_EQ(MarkSymbolText(9), SJ(u8"印"));
  EXPECT_EQ(BracketNumberText(0), SJ(u8"無し"));
  EXPECT_EQ(BracketNumberText(5), "[05]");
  EXPECT_EQ(BracketNumberText(123), "[123]");
}

TEST_F(MarkColorsTest, CellColourCodes) {
  // Code 35 reads index 19, 16 below the code. Codes 0 and 36 get the fixed 0xFFFF00 and not the
  // background, which code 9 gives.
  Vlm().MainWindow.UserMarkColorB[19] = 0x0A0B0C;
  Vlm().MainWindow.UserMarkColorF[19] = 0x0C0B0A;
  const struct {
    int code;
    Color back, text;
  } cases[] = {{1, 0x00FF00, 0},         {3, 0xFF0000, 0xFFFFFF}, {6, 0x000000, 0xFFFFFF},
               {9, 0x123456, 0},         {15, 0xC0C0FF, 0},       {16, 0xFFFF00, 0},
               {35, 0x0A0B0C, 0x0C0B0A}, {36, 0xFFFF00, 0},       {0, 0xFFFF00, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(CellColorOfCode(c.code), c.back) << c.code;
    EXPECT_EQ(CellTextColorOfCode(c.code), c.text) << c.code;
  }
}

TEST_F(MarkColorsTest, PaletteWrapsAndNegativeIsTheBackground) {
  EXPECT_EQ(PaletteColor(0), 0x80FF80u);
  EXPECT_EQ(PaletteColor(34), 0xFFE0E0u);
  // The palette has 35 entries: 35 % 35 = 0 gives the first again, and 36 the second.
  EXPECT_EQ(PaletteColor(35), 0x80FF80u);
  EXPECT_EQ(PaletteColor(36), 0xFFFF00u);
  EXPECT_EQ(PaletteColor(-1), 0x123456u);
}

TEST_F(MarkColorsTest, CheckTypeNamesAndColours) {
  CheckTypeTable t;
  t.names[0] = SJ(u8"注目");
  t.colors[2] = 0x010101;
  EXPECT_EQ(CheckTypeName(t, 0, "X"), SJ(u8"注目"));
  // Types count from 0 but labels from 1, so type 4 shows as [05]. The last type with a label is
  // 98.
  EXPECT_EQ(CheckTypeName(t, 4, SJ(u8"種牡馬")), SJ(u8"種牡馬") + "[05]");
  EXPECT_EQ(CheckTypeName(t, 98, ""), "[99]");
  EXPECT_EQ(CheckTypeName(t, 99, "X"), "");
  EXPECT_EQ(CheckTypeName(t, -1, "X"), "");
  // Types 99, 120 and -5 have no colour, so the fallback decides: 7 is returned as a colour value
  // itself, while -1 means the background.
  const struct {
    int type, fallback;
    Color expected;
  } cases[] = {{2, 7, 0x010101},  {3, 7, 0xFFC0C0},    {20, 7, 0x80FF80},       {21, 7, 0xFFFFFF},
               {98, 7, 0xFFFFFF}, {100, 7, 0x00FFFF},  {105, 7, 0x80FF80},      {119, 7, 0x40A000},
               {99, 7, 7},        {120, -1, 0x123456}, {-5, 0x222222, 0x222222}};
  for (const auto& c : cases) {
    EXPECT_EQ(CheckTypeColor(t, c.type, c.fallback), c.expected) << c.type;
  }
}

}  // namespace
}  // namespace zelq
