// What the pedigree table shows of its slots: the drawn columns and the
// point-to-slot test, placeholders, the lines of each generation, colours,
// the underline of a registered horse, the age line and the switches kept
// in the settings.
#include "screens/pedigree/table/khyo_cells.h"

#include <gtest/gtest.h>

#include <string>

#include "app/tvlm.h"
#include "foundation/code_colors.h"
#include "foundation/mark_colors.h"
#include "foundation/sjis_literal.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Builds pedigree tables in memory and compares the texts, colours and fonts that the cell
// functions return, without painting anything. Most tests start from Sample(), blank or alter the
// few slots they are about, and hand the table with its options to KettoCellOf or KettoPanelOf.
// Slots number the tree from 0, the subject; the sire of slot n is 2n+1 and the dam 2n+2, so odd
// slots are males. The colour and switch tests also go through the settings held by Vlm(), and the
// switch test expects those at their defaults when it begins.
class KettoCellsTest : public test::VlmTest {};

TEST_F(KettoCellsTest, ColumnsAndThePointToSlotTest) {
  const int starts[] = {0, 207, 387, 517};
  const int heights[] = {120, 60, 30, 15};
  for (int g = 2; g <= 5; ++g) {
    const KettoColumn c = KettoColumnOf(g, 100);
    EXPECT_EQ(c.x, starts[g - 2]) << g;
    EXPECT_EQ(c.cellHeight, heights[g - 2]) << g;
    // 4 x 120, 8 x 60, 16 x 30 and 32 x 15 all make 480, so the columns end on one bottom edge. A
    // height changed without its cell count would break this.
    EXPECT_EQ(c.cells * c.cellHeight, 480) << g;
  }
  EXPECT_EQ(KettoColumnOf(5, 100).x + KettoColumnOf(5, 100).width, 627);
  struct Case {
    int x, y, percent, slot;
  };
  // The points sit on both sides of each edge. A slot is the first of its generation plus the row:
  // (626, 479) lies in the last column, so 31 + 479 / 15 = 62. The right and bottom bounds, 627
  // and 480, are already outside and give -1.
  const Case cases[] = {
      {0, 0, 100, 3},
      {206, 479, 100, 6},
      {207, 0, 100, 7},
      {10, 120, 100, 4},
      {386, 59, 100, 7},
      {387, 0, 100, 15},
      {517, 0, 100, 31},
      {626, 479, 100, 62},
      {627, 0, 100, -1},
      {-1, 0, 100, -1},
      {10, 480, 100, -1},
      {10, -1, 100, -1},
      // Enlarged, the cells and the bounds grow alike: 207 becomes 269.
      {268, 0, 130, 3},
      {269, 0, 130, 7},
      {10, 159, 130, 3},
      {10, 160, 130, 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SlotAt(c.x, c.y, c.percent), c.slot) << c.x << "," << c.y << " " << c.percent;
  }
  // 207 x 1.3 is 269.1, cut to 269. It has to be the same edge at which SlotAt changes from slot 3
  // to slot 7, or clicks would land beside the drawn cell.
  EXPECT_EQ(KettoColumnOf(3, 130).x, 269);
}

// Slot 0 stays at its defaults, which is why its panel reads as unknown below. The names carry the
// slot number, so a text taken from the wrong slot shows up in a comparison.
KettoTable Sample() {
  KettoTable t;
  for (int i = 1; i < kKettoSlotCount; ++i) {
    KettoSlot& s = t.ancestors[i];
    s.hanshokuNo = "0000" + std::to_string(1000 + i);
    s.name = SJ(u8"ウマ") + std::to_string(i);
    s.latinName = "Uma " + std::to_string(i);
    s.birthYear = 2000;
    s.coatCode = 1;
    s.birthplace = SJ(u8"米");
    s.breedCode = '2';
  }
  return t;
}

// A slot without a name still shows its breeding number if it has one. The last argument of
// KettoCellOf says that the search is running, and it replaces the unknown text.
TEST_F(KettoCellsTest, PlaceholdersOfUnknownSlots) {
  KettoTable t = Sample();
  t.ancestors[7] = KettoSlot{};
  t.ancestors[7].hanshokuNo = "00000777";
  t.ancestors[8] = KettoSlot{};
  const KettoOptions o;
  EXPECT_EQ(KettoCellOf(t, 7, 60, 100, o, false).main, SJ(u8"(不明:00000777)"));
  EXPECT_EQ(KettoCellOf(t, 8, 60, 100, o, false).main, SJ(u8"(不明)"));
  const KettoCell loading = KettoCellOf(t, 8, 60, 100, o, true);
  EXPECT_EQ(loading.main, SJ(u8"(検索中)"));
  EXPECT_TRUE(loading.placeholder);
  EXPECT_EQ(loading.font, kKettoUnknownFont);
  EXPECT_EQ(KettoPanelOf(t, 0, o, false).name, SJ(u8"(不明)"));
}

TEST_F(KettoCellsTest, LinesOfEachGeneration) {
  KettoTable t = Sample();
  t.ancestors[3].importClass = 3;
  const KettoOptions o;
  const struct {
    int slot;
    bool info, second;
  } cases[] = {{3, true, true}, {7, true, false}, {15, false, false}, {31, false, false}};
  // Slots 3, 7, 15 and 31 are the first of generations 2 to 5: the lower the cell, the fewer lines
  // it gets, down to the name alone.
  for (const auto& c : cases) {
    const KettoColumn col = KettoColumnOf(GenerationOfSlot(c.slot), 100);
    const KettoCell cell = KettoCellOf(t, c.slot, col.cellHeight, 100, o, false);
    EXPECT_EQ(!cell.info.empty(), c.info) << c.slot;
    EXPECT_EQ(!cell.second.empty(), c.second) << c.slot;
    EXPECT_FALSE(cell.main.empty()) << c.slot;
  }
  const KettoCell two = KettoCellOf(t, 3, 120, 100, o, false);
  EXPECT_EQ(two.main, "*" + SJ(u8"ウマ3"));
  EXPECT_EQ(two.info, SJ(u8"　2000年　栗毛  (米)"));
  EXPECT_EQ(two.second, SJ(u8"[サラ系]  Uma 3"));
  EXPECT_EQ(two.font, kKettoSireFont);
  EXPECT_EQ(KettoCellOf(t, 4, 120, 100, o, false).font, kKettoDamFont);
  const KettoPanel sire = KettoPanelOf(t, 1, o, false);
  EXPECT_EQ(sire.line2, SJ(u8"[サラ系]  Uma 1"));
  EXPECT_EQ(sire.line3, SJ(u8"2000年  栗毛  (米)"));
  EXPECT_EQ(sire.hint, SJ(u8"ウマ1/繁殖馬C:00001001/血統登録N:"));
}

TEST_F(KettoCellsTest, ColoursOfCrossesAndTheTableBackground) {
  KettoTable t = Sample();
  t.ancestors[7].crossNo = 1;
  Vlm().MainWindow.BackColor = 0x445566;
  KettoOptions o;
  o.mode = kKettoAllCrosses;
  const KettoBack crossed = KettoCellOf(t, 7, 60, 100, o, false).back;
  EXPECT_TRUE(crossed.colored);
  EXPECT_EQ(crossed.color, PaletteColor(0));
  EXPECT_FALSE(KettoCellOf(t, 8, 60, 100, o, false).back.colored);  // the window face
  o.useBackColor = true;
  const KettoBack plain = KettoCellOf(t, 8, 60, 100, o, false).back;
  EXPECT_TRUE(plain.colored);
  EXPECT_EQ(plain.color, 0x445566u);
  // This mode ignores the cross number, so slot 7 loses its cross colour and falls back to the
  // table background, or to no colour once that is switched off.
  o.mode = kKettoCheckSire;  // no check sire listed
  EXPECT_EQ(KettoCellOf(t, 7, 60, 100, o, false).back.color, 0x445566u);
  o.useBackColor = false;
  EXPECT_FALSE(KettoCellOf(t, 7, 60, 100, o, false).back.colored);
  EXPECT_EQ(KettoHint(t.slot(7), 7, o), SJ(u8"ウマ7"));
}

TEST_F(KettoCellsTest, ARegisteredAncestorIsUnderlined) {
  KettoTable t = Sample();
  t.ancestors[3].kettoNo = "2005104321";
  // A registration number of zeros counts as none, just like the empty one of slot 1.
  t.ancestors[4].kettoNo = "0000000000";
  const KettoOptions o;
  EXPECT_TRUE(KettoCellOf(t, 3, 120, 100, o, false).underline);
  EXPECT_FALSE(KettoCellOf(t, 4, 120, 100, o, false).underline);
  EXPECT_FALSE(KettoPanelOf(t, 1, o, false).underline);
}

TEST_F(KettoCellsTest, TheAgeLine) {
  KettoTable t;
  t.sex = 1;
  t.ancestors[0].birthYear = 2019;
  t.ancestors[1].birthYear = 2007;
  t.ancestors[2].birthYear = 2011;
  // The subject's age is 2024 - 2019 = 5, but the parents' ages are taken at its birth: 2019 -
  // 2007 = 12 and 2019 - 2011 = 8. A birth year of 0 drops that part, and without the subject's
  // own year only the sex is left.
  EXPECT_EQ(KettoAgeLine(t, 2024), SJ(u8"牡  5歳　　　父 12歳・母 8歳時産駒"));
  t.ancestors[1].birthYear = 0;
  EXPECT_EQ(KettoAgeLine(t, 2024), SJ(u8"牡  5歳　　　・母 8歳時産駒"));
  t.ancestors[2].birthYear = 0;
  EXPECT_EQ(KettoAgeLine(t, 2024), SJ(u8"牡  5歳"));
  t.sex = 2;
  t.ancestors[0].birthYear = 0;
  EXPECT_EQ(KettoAgeLine(t, 2024), SJ(u8"牝"));
}

TEST_F(KettoCellsTest, SwitchesLiveInTheSettings) {
  EXPECT_EQ(Vlm().KettoHyo.Flags.str(), "00100100010010000");
  KettoOptions o = LoadKettoOptions();
  EXPECT_EQ(o.mode, kKettoCheckSire);
  EXPECT_FALSE(o.useBackColor);
  EXPECT_FALSE(o.malesOnly);
  EXPECT_FALSE(o.keepBounds);
  EXPECT_FALSE(o.large);
  o.mode = kKettoOwnCrosses;
  o.useBackColor = true;
  o.large = true;
  SaveKettoOptions(o);
  // Three characters change: the first holds the mode, the second the background switch and the
  // last but one the enlargement. The others must come through a save untouched.
  EXPECT_EQ(Vlm().KettoHyo.Flags.str(), "21100100010010010");
  EXPECT_EQ(LoadKettoOptions().mode, kKettoOwnCrosses);
}

}  // namespace
}  // namespace zelq
