/*
 * Checks how the mark palettes are put together and how marks are turned into indexes, menu texts
 * and sort keys. A window flag per set chooses which of three settings strings, or which of them
 * joined, forms the palette; two bytes make one mark. The tests change flags and settings
 * directly, and the functions must follow at once.
 */
#include "userdata/marks_palette.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "userdata_fixture.h"

namespace zelq {
namespace {

using PaletteTest = test::UserDataTest;

TEST_F(PaletteTest, APaletteIsBuiltFromTheSetsChoice) {
  const MarkSettings& m = vlm().Mark;
  struct Case {
    int set;
    char choice;
    std::string palette;
  };
  const Case cases[] = {
      {1, '0', m.UmaMarks},
      {2, '1', m.UmaMarks2},
      {3, '2', m.UmaMarks3},
      {4, '3', m.UmaMarks + m.UmaMarks2},
      {5, '4', m.UmaMarks + m.UmaMarks3},
      {6, '5', m.UmaMarks2 + m.UmaMarks3},
      {7, '6', m.UmaMarks + m.UmaMarks2 + m.UmaMarks3},
      {8, '9', m.UmaMarks},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    // Sets 1 to 3 have the flags 47 to 49, sets 4 to 8 the flags 88 to 92. The unknown choice 9 in
    // the last case falls back to the first palette.
    vlm().MainWindow.WindowFlag.Set(c.set <= 3 ? 46 + c.set : 84 + c.set, c.choice);
    EXPECT_EQ(GetUmaMarkChars(c.set), c.palette);
    EXPECT_EQ(UmaMarkCount(c.set), static_cast<int>(c.palette.size() / 2));
  }
  EXPECT_EQ(UmaMarkCount(7), 40);  // all three defaults joined
  EXPECT_EQ(GetUmaMarkChars(0), "");
  EXPECT_EQ(GetUmaMarkChars(9), "");
}

TEST_F(PaletteTest, DefaultChoicesOfTheEightSets) {
  const MarkSettings& m = vlm().Mark;
  EXPECT_EQ(GetUmaMarkChars(1), m.UmaMarks);
  EXPECT_EQ(GetUmaMarkChars(2), m.UmaMarks2);
  EXPECT_EQ(GetUmaMarkChars(3), m.UmaMarks3);
  EXPECT_EQ(GetUmaMarkChars(4), m.UmaMarks + m.UmaMarks3);
  EXPECT_EQ(GetUmaMarkChars(5), m.UmaMarks2 + m.UmaMarks3);
  EXPECT_EQ(GetUmaMarkChars(6), m.UmaMarks);
  EXPECT_EQ(UmaMarkCount(1), 11);
  EXPECT_EQ(UmaMarkCount(2), 18);
}

// An empty or blank mark gets index 9, a mark not in the palette 999. The full-width blank counts
// as unknown here, unlike in the file readers, which turn it into blanks.
TEST_F(PaletteTest, MarkIndexes) {
  struct Case {
    std::string mark;
    int index;
  };
  const Case cases[] = {
      {SJ(u8"◎"), 0}, {SJ(u8"消"), 10}, {"", 9},           {" ", 9},
      {"  ", 9},      {SJ(u8"★"), 999}, {SJ(u8"　"), 999}, {"AB", 999},
  };
  for (const Case& c : cases) EXPECT_EQ(UmaMarkIndex(c.mark, 1), c.index) << c.mark;
  EXPECT_EQ(UmaMarkIndex("17", 2), 16);
}

TEST_F(PaletteTest, MarkTextsOfMenuItems) {
  EXPECT_EQ(UmaMarkText(1, 0), SJ(u8"◎"));
  EXPECT_EQ(UmaMarkText(1, 10), SJ(u8"消"));
  EXPECT_EQ(UmaMarkText(1, 11), "");
  EXPECT_EQ(UmaMarkText(1, -2), "  ");
  // One answer is used per direct input, item -1. The third has three bytes, so cutting it to two
  // splits its second character; the last stands for cancelling.
  dialogs_.texts = {SJ(u8"★"), "X", SJ(u8"A★"), "\x1b"};
  EXPECT_EQ(UmaMarkText(1, -1), SJ(u8"★"));
  EXPECT_EQ(dialogs_.asked[0], SJ(u8"馬印の直接入力"));
  EXPECT_EQ(dialogs_.asked[1], SJ(u8"馬印を入力して下さい(全角1字または半角2字)"));
  EXPECT_EQ(UmaMarkText(1, -1), "X ");
  EXPECT_EQ(UmaMarkText(1, -1), "A ");  // the cut lead byte becomes a blank
  EXPECT_EQ(UmaMarkText(1, -1), "");    // cancelled
}

TEST_F(PaletteTest, ThePopUpStartsColumnsAtMarks15And31And47) {
  std::string palette;
  // Two digits per mark make each mark spell its own index, so item 15 must have the caption 15.
  for (int i = 0; i < 50; ++i) palette += (i < 10 ? "0" : "") + std::to_string(i);
  vlm().Mark.UmaMarks = palette;
  const std::vector<UmaMarkPaletteItem> items = UmaMarkPaletteItems(1);
  ASSERT_EQ(items.size(), 50u);
  std::vector<int> breaks;
  for (const UmaMarkPaletteItem& i : items) {
    if (i.newColumn) breaks.push_back(i.tag);
  }
  EXPECT_EQ(breaks, (std::vector<int>{15, 31, 47}));
  EXPECT_EQ(items[15].caption, "15");
  EXPECT_EQ(UmaMarkPaletteItems(1, 20).size(), 20u);
  EXPECT_TRUE(UmaMarkPaletteItems(9).empty());
}

// A race mark is two colour digits and four bytes of text, and both must match the list. 9998
// stands for a mark not in the list, 9999 for a blank one or one of the wrong length.
TEST_F(PaletteTest, RaceMarkIndexesAndSortKeys) {
  const std::string shobu = SJ(u8"勝負");
  struct Case {
    std::string mark;
    int index;
  };
  const Case cases[] = {
      {"00" + shobu, 0},
      {"01" + shobu, 9998},  // the colour differs from the list's
      {"00" + SJ(u8"外れ"), 15},
      {"00" + SJ(u8"ﾁｪｯｸ"), 3},
      {"00" + SJ(u8"ABCD").substr(0, 4), 9998},
      {"      ", 9999},
      {"00" + shobu + " ", 9999},
      {"", 9999},
  };
  for (const Case& c : cases) EXPECT_EQ(RaceMarkIndex(c.mark), c.index) << c.mark;

  EXPECT_EQ(RaceMarkSortKey("      "), "9999999");
  EXPECT_EQ(RaceMarkSortKey(""), "9999999");
  // The key is the index in four digits, a 1, the text and the colour. Blank marks get only nines
  // and so sort last. With flag 53 at 0 the index is left out and the text decides the order.
  EXPECT_EQ(RaceMarkSortKey("00" + shobu), std::string("00001") + shobu + "00");
  EXPECT_EQ(RaceMarkSortKey("01" + shobu), std::string("99981") + shobu + "01");
  vlm().MainWindow.WindowFlag.Set(53, '0');
  EXPECT_EQ(RaceMarkSortKey("00" + shobu), "1" + shobu + "00");
}

// The single colour 5 belongs to the first mark, and the second falls back to 0.
TEST_F(PaletteTest, RaceMarkColoursShorterThanTheListCountAsZero) {
  vlm().Mark.RaceMarkColors = std::string(1, '5');
  EXPECT_EQ(RaceMarkIndex("05" + SJ(u8"勝負")), 0);
  EXPECT_EQ(RaceMarkIndex("00" + SJ(u8"見送")), 1);
  vlm().Mark.RaceMarks.clear();
  EXPECT_EQ(RaceMarkIndex("05" + SJ(u8"勝負")), 9998);
}

}  // namespace
}  // namespace zelq
