// What the nine-generation table shows: the press mode's row unit, the
// columns and the point-to-slot test with its bands, the grandparent
// panels' places, the cells' texts and colours in each colouring mode, the
// cross grid's cells and the switches kept in [KETTO_HYO] Flags.
#include "screens/pedigree/table/khyo_x_cells.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

class KettoXCellsTest : public test::VlmTest {
 protected:
  void SetUp() override {
    for (int i = 0; i < kKettoXSlotCount; ++i) {
      t_.ancestors[static_cast<size_t>(i)].hanshokuNo = std::to_string(10000000 + i);
      t_.ancestors[static_cast<size_t>(i)].name = "H" + std::to_string(i);
    }
    t_.sex = 1;
  }
  KettoTableX t_;
};

TEST_F(KettoXCellsTest, PressRowUnits) {
  const struct {
    int height, unit;
  } cases[] = {{280, 2}, {2300, 16}, {100, 2}, {24 + 128 * 9, 9}, {5000, 16}};
  for (const auto& c : cases) EXPECT_EQ(PressRowUnit(c.height), c.unit) << c.height;
}

TEST_F(KettoXCellsTest, ColumnsBandsAndSlots) {
  const int edges[] = {128, 234, 340, 412, 476, 540, 604, 668};
  for (int percent : {100, 130}) {
    for (int i = 0; i < kKettoXColumns; ++i) {
      int p = percent;
      const int edge = ScaleByPercent(edges[i], p);
      EXPECT_NE(KettoXSlotAt(edge - 1, 0, 9, percent), -1) << i;
      EXPECT_EQ(KettoXSlotAt(edge - 1, 0, 9, percent), KettoXColumnOf(i, 9, percent).first);
    }
    int p = percent;
    EXPECT_EQ(KettoXSlotAt(ScaleByPercent(668, p), 0, 9, percent), -1);
  }
  EXPECT_EQ(KettoXSlotAt(-1, 0, 9, 100), -1);
  // Column 3 with u = 9: cells of 144, a band of 8 after every second cell.
  EXPECT_EQ(KettoXSlotAt(10, 0, 9, 100), 7);
  EXPECT_EQ(KettoXSlotAt(10, 287, 9, 100), 8);
  EXPECT_EQ(KettoXSlotAt(10, 290, 9, 100), -1);
  EXPECT_EQ(KettoXSlotAt(10, 296, 9, 100), 9);
  EXPECT_EQ(KettoXSlotAt(10, 3 * 296 + 287, 9, 100), 14);
  EXPECT_EQ(KettoXSlotAt(10, 4 * 296, 9, 100), -1);
  // Column 8 holds the sires only, columns 9-1 and 9-2 every fourth slot.
  EXPECT_EQ(KettoXSlotAt(477, 9, 9, 100), 257);
  EXPECT_EQ(KettoXSlotAt(541, 9, 9, 100), 515);
  EXPECT_EQ(KettoXSlotAt(605, 9, 9, 100), 517);
  // The grandparent panels over the drawing.
  EXPECT_EQ(GrandparentPanelTop(0, 9, 100), 128);
  EXPECT_EQ(GrandparentPanelTop(1, 9, 100), 428);
  EXPECT_EQ(KettoXImageHeight(9, 100), 128 * 9 + 59);
}

TEST_F(KettoXCellsTest, PressedCellsOfTheLastColumnsCarryNoText) {
  for (int i = 4; i < kKettoXColumns; ++i) {
    const KettoXColumn c = KettoXColumnOf(i, 2, 100);
    EXPECT_EQ(c.cellHeight, 2) << c.label;
    EXPECT_EQ(KettoXFontSize(c, 100, false), 0) << c.label;
  }
  const KettoXColumn third = KettoXColumnOf(0, 2, 100);
  EXPECT_EQ(third.cellHeight, 32);
  EXPECT_GT(KettoXFontSize(third, 100, false), 0);
  const KettoXOptions o;
  const KettoCell cell = KettoXCellOf(t_, 7, third.cellHeight, o, false);
  EXPECT_EQ(cell.main, "H7");
  EXPECT_EQ(cell.info, "");  // names only
  t_.ancestors[7].latinName = "LATIN";
  EXPECT_EQ(KettoXCellOf(t_, 7, 144, o, false).second, "LATIN");
}

TEST_F(KettoXCellsTest, ColouringModes) {
  ASSERT_TRUE(CheckSires().Register("H3", 4));
  ASSERT_TRUE(CheckSires().Register("H21", 4));
  const int type = CheckKettoType("H3");
  ASSERT_LT(type, 99);
  const std::string bracket = SJ(u8"【 ") + KettoTypeText(type) + SJ(u8" 】");
  KettoXOptions o;
  o.mode = kKettoTypeName;
  // Slots up to 14 keep the name; deeper ones and the panels over the image
  // show only the type; a drawn cell shows the type.
  EXPECT_EQ(KettoXPanelOf(t_, 3, o, false).name, "H3\r\n" + bracket);
  EXPECT_EQ(KettoXPanelOf(t_, 3, o, false, true).name, bracket);
  EXPECT_EQ(KettoXPanelOf(t_, 21, o, false).name, bracket);
  EXPECT_EQ(KettoXCellOf(t_, 3, 144, o, false).main, bracket);
  EXPECT_EQ(KettoXHint(t_.slot(3), 3, o), SJ(u8"【") + KettoTypeText(type) + SJ(u8"】 H3"));

  // "ハイライト": the chosen ancestor red, the others the window face.
  o.mode = kKettoHighlight;
  t_.highlightList = {{"none", 0}, {"H9", 10000009}};
  t_.highlightIndex = 1;
  EXPECT_EQ(KettoXCellOf(t_, 9, 144, o, false).back.color, kKettoHighlightColor);
  EXPECT_TRUE(KettoXCellOf(t_, 9, 144, o, false).back.colored);
  EXPECT_FALSE(KettoXCellOf(t_, 10, 144, o, false).back.colored);
  EXPECT_EQ(KettoXHint(t_.slot(9), 9, o), SJ(u8"H9/繁殖馬C:10000009/血統登録N:"));

  // Without "表の背景色を使う" an uncoloured ancestor has the window face;
  // with it the table background.
  for (int mode : {kKettoNoColor, kKettoAllCrosses, kKettoCheckSire}) {
    o.mode = mode;
    o.useBackColor = false;
    EXPECT_FALSE(KettoXSlotBack(t_.slot(11), 11, o, 0).colored) << mode;
    o.useBackColor = true;
    EXPECT_EQ(KettoXSlotBack(t_.slot(11), 11, o, 0).color, PaletteColor(-1)) << mode;
  }
  // Crosses: all of them, or only those of the subject itself.
  t_.ancestors[11].crossNo = 3;
  t_.ancestors[13].crossNo = kKettoThisCross + 2;
  o.useBackColor = false;
  o.mode = kKettoAllCrosses;
  EXPECT_EQ(KettoXSlotBack(t_.slot(11), 11, o, 0).color, PaletteColor(2));
  EXPECT_EQ(KettoXSlotBack(t_.slot(13), 13, o, 0).color, PaletteColor(1));
  o.mode = kKettoOwnCrosses;
  EXPECT_FALSE(KettoXSlotBack(t_.slot(11), 11, o, 0).colored);
  EXPECT_EQ(KettoXSlotBack(t_.slot(13), 13, o, 0).color, PaletteColor(1));

  // A mare is maroon, a sire black, an unknown ancestor gray.
  EXPECT_EQ(KettoXCellOf(t_, 10, 144, o, false).font, 0x000080u);
  EXPECT_EQ(KettoXCellOf(t_, 9, 144, o, false).font, 0x000000u);
  t_.ancestors[12].name.clear();
  const KettoCell unknown = KettoXCellOf(t_, 12, 144, o, true);
  EXPECT_EQ(unknown.main, SJ(u8"(検索中:10000012)"));
  EXPECT_EQ(unknown.font, kKettoUnknownFont);
}

TEST_F(KettoXCellsTest, TheCrossGrid) {
  EXPECT_EQ(CrossGridHeader(1, 1).back, 0x00FF00u);
  EXPECT_EQ(CrossGridHeader(1, 1).font, 0x000000u);
  EXPECT_EQ(CrossGridHeader(0, 1).back, 0x008000u);
  EXPECT_EQ(CrossGridHeader(0, 1).font, 0xFFFFFFu);
  EXPECT_EQ(CrossGridHeader(2, 1).text, SJ(u8"全クロス状態"));
  TCrossList mare;
  mare.name = SJ(u8"ハハクロス");
  mare.slot = 24;
  mare.blood = 125000;
  mare.crossNo = 1;
  mare.crossText = "4 x 4";
  TCrossList sire = mare;
  sire.name = "X";
  sire.slot = 23;
  t_.crossList = {mare, sire};
  KettoXOptions o;
  o.mode = kKettoAllCrosses;
  const CrossGridCell name = CrossGridCellOf(t_, 0, 0, o);
  EXPECT_EQ(name.text, SJ(u8"♀ ハハクロス"));
  EXPECT_EQ(name.font, 0x000080u);
  EXPECT_EQ(name.back, PaletteColor(0));
  EXPECT_EQ(CrossGridCellOf(t_, 0, 1, o).text, " 12.50%");
  EXPECT_EQ(CrossGridCellOf(t_, 0, 2, o).font, 0x0000FFu);
  EXPECT_EQ(CrossGridCellOf(t_, 1, 2, o).font, 0x000000u);
  EXPECT_EQ(CrossGridCellOf(t_, 1, 0, o).text, "X");
  o.mode = kKettoOwnCrosses;  // not crossed between the sides
  EXPECT_EQ(CrossGridCellOf(t_, 1, 0, o).back, PaletteColor(-1));
  EXPECT_EQ(CrossGridHint(t_, 0, 2), "4 x 4");
  EXPECT_EQ(CrossGridHint(t_, 0, 1), "");
}

TEST_F(KettoXCellsTest, SwitchesInTheFlags) {
  TVLM& v = Vlm();
  v.KettoHyo.Flags = FlagString("00100100010010000");
  KettoXOptions o = LoadKettoXOptions();
  EXPECT_EQ(o.mode, kKettoCheckSire);
  EXPECT_FALSE(o.pressMode);
  EXPECT_TRUE(o.htmlTable);
  EXPECT_TRUE(o.noWrap);
  o.mode = kKettoHighlight;
  o.displayMode = 2;
  o.pressMode = true;
  o.malesOnly = true;
  o.keepBounds = true;
  o.large = true;
  SaveKettoXOptions(o);
  EXPECT_EQ(v.KettoHyo.Flags.str(), "00150112010110101");
  const KettoXOptions back = LoadKettoXOptions();
  EXPECT_EQ(back.DisplayByte(), 12);
  EXPECT_EQ(back.mode, kKettoHighlight);
}

}  // namespace
}  // namespace zelq
