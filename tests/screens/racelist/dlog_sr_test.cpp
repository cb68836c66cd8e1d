// The search conditions: the reset by part, the G1 presets, the window's
// option string and its closing rule.
#include "screens/racelist/dlog_sr.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_race_search.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Every condition changed from its neutral value.
TSrDlog Changed() {
  TSrDlog r;
  r.Place = 0x20;
  r.Class1 = 0x400;
  r.KyoriLow = 1200;
  r.TanLow = 500;
  r.RaceName = "X";
  r.TokuNo = 7;
  r.RMark1[1].set(3);
  r.Kishu = "01201";
  r.ChakuHigh = 3;
  r.NinkiLow = 2;
  r.Sex = 2;
  r.UMark2Kind = 5;
  r.UMark1.set(4);
  // The neutral value is 1, so 0 is the changed one here.
  r.ChakuType2 = 0;
  r.GeneLow = 2000;
  r.UseIndex = true;
  r.CareerKind = 1;
  return r;
}

TEST(SrDlogTest, TheFullResetLeavesNoConditionAndDependsOnTheListModeAndYear) {
  struct Case {
    int mode, part, chakuHigh;
  };
  // Parts 255 and 0 both mean the full reset. The upper finishing place depends on the mode: 1 in
  // mode 4, and 28 in modes 5, 0 and 7.
  for (const Case c : {Case{4, 255, 1}, Case{4, 0, 1}, Case{5, 255, 28}, Case{0, 0, 28}, Case{7, 255, 28}}) {
    SCOPED_TRACE(c.mode);
    TSrDlog r = Changed();
    ResetSrDlog(c.mode, r, c.part, 2024);
    // A default-constructed record is already neutral apart from the two fields that depend on
    // mode and year. Comparing whole records also catches a field that the reset forgets, provided
    // Changed() alters it.
    TSrDlog neutral;
    neutral.ChakuHigh = static_cast<uint8_t>(c.chakuHigh);
    neutral.GeneHigh = 2024;
    EXPECT_EQ(r, neutral);
    EXPECT_EQ(r.ChakuHigh, c.chakuHigh);
    EXPECT_EQ(r.GeneHigh, 2024);
    EXPECT_EQ(r.CareerKind, 0);
  }
}

TEST(SrDlogTest, RaceAndHorsePartsKeepEachOthersFieldsAndBothClearTheIndex) {
  TSrDlog r = Changed();
  ResetSrDlog(4, r, kResetRace, 2024);
  EXPECT_EQ(r.Place, 0);
  EXPECT_EQ(r.Class1, 0);
  EXPECT_EQ(r.KyoriLow, 1000);
  EXPECT_EQ(r.TanLow, 100);
  EXPECT_TRUE(r.RaceName.empty());
  EXPECT_EQ(r.TokuNo, 0);
  EXPECT_TRUE(r.RMark1[1].none());
  EXPECT_FALSE(r.UseIndex);
  // The horse conditions stay.
  EXPECT_EQ(r.Kishu, "01201");
  EXPECT_EQ(r.ChakuHigh, 3);
  EXPECT_EQ(r.Sex, 2);
  EXPECT_EQ(r.UMark2Kind, 5);
  EXPECT_EQ(r.ChakuType2, 0);
  EXPECT_EQ(r.CareerKind, 1);

  TSrDlog h = Changed();
  // A year other than 2024 shows that the upper birth year comes from the argument. It belongs to
  // the horse part, together with the lower one.
  ResetSrDlog(4, h, kResetHorse, 2023);
  EXPECT_TRUE(h.Kishu.empty());
  EXPECT_EQ(h.ChakuHigh, 1);
  EXPECT_EQ(h.NinkiLow, 1);
  EXPECT_EQ(h.Sex, 0);
  EXPECT_EQ(h.UMark2Kind, 1);
  EXPECT_TRUE(h.UMark1.none());
  EXPECT_EQ(h.ChakuType2, 1);
  EXPECT_EQ(h.GeneLow, 1960);
  EXPECT_EQ(h.GeneHigh, 2023);
  EXPECT_FALSE(h.UseIndex);
  // Neither partial reset touches CareerKind; it takes the full reset to bring it back to 0.
  EXPECT_EQ(h.CareerKind, 1);
  // The race conditions stay.
  EXPECT_EQ(h.Place, 0x20);
  EXPECT_EQ(h.RaceName, "X");
  EXPECT_EQ(h.TanLow, 500);
}

TEST(SrDlogTest, G1PresetsWriteTheRaceConditionsOfTheirRow) {
  TSrDlog r;
  // These two are set beforehand to show what a preset touches: Juryo has to be cleared, while the
  // jockey, a horse condition, has to survive.
  r.Juryo = 2;
  r.Kishu = "00001";
  SetG1Preset(14, r);  // ダービー
  EXPECT_EQ(r.Class1, 1 << 10);
  EXPECT_EQ(r.Place, 1 << 5);  // 東京
  EXPECT_EQ(r.Month, (1 << 5) | (1 << 6));
  EXPECT_EQ(r.Gentei, 1 << 3);  // 牡牝
  EXPECT_EQ(r.Shubetsu, 1 << 2);  // ３歳
  EXPECT_EQ(r.Track, 1 << 0);  // 芝
  // One exact distance is written as a range with equal ends.
  EXPECT_EQ(r.KyoriLow, 2400);
  EXPECT_EQ(r.KyoriHigh, 2400);
  EXPECT_EQ(r.Juryo, 0);
  EXPECT_TRUE(r.RaceName.empty());
  EXPECT_EQ(r.Kishu, "00001");

  // The same record is used again, so anything left over from the preset before would show. This
  // one sets a race name, which preset 22 then has to clear.
  SetG1Preset(20, r);
  EXPECT_EQ(r.RaceName, SJ(u8"朝日杯"));
  EXPECT_EQ(r.Place, (1 << 6) | (1 << 9));
  SetG1Preset(22, r);
  EXPECT_EQ(r.Track, 1 << 2);  // 障害
  EXPECT_EQ(r.KyoriLow, 4000);
  EXPECT_EQ(r.KyoriHigh, 5000);
  EXPECT_TRUE(r.RaceName.empty());

  const TSrDlog before = r;
  // Numbers outside the preset table, above or below, leave the record as it is.
  SetG1Preset(26, r);
  SetG1Preset(-1, r);
  EXPECT_EQ(r, before);
}

TEST(SrDlogTest, TheWindowFlagIsCompletedFromTheDefaultAndOddDigitsFallBack) {
  struct Case {
    const char* stored;
    int dosuCols, dosuDigits, sortOrder;
    bool ascending;
  };
  const Case cases[] = {
      {"", 4, 0, 1, false},
      {"1155011002", 4, 5, 2, true},      // 10 characters: the rest from the default
      {"1036010003", 6, 0, 3, false},     // digits 3 becomes automatic
      {"1006010009", 6, 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    const DlogOptions o = ParseDlogWindowFlag(c.stored);
    // The result has 49 characters even when nothing was stored, so code reading a later position
    // does not run past the end.
    EXPECT_EQ(o.flags.size(), 49u);
    EXPECT_EQ(o.dosuCols, c.dosuCols);
    EXPECT_EQ(o.dosuDigits, c.dosuDigits);
    EXPECT_EQ(o.umaSortOrder, c.sortOrder);
    EXPECT_EQ(o.dateAscending, c.ascending);
  }
  const DlogOptions ten = ParseDlogWindowFlag("0000500000");
  EXPECT_EQ(ten.dosuCols, 4);  // a stored 5 reads 4
  // The ten stored characters replace the front of the default, and everything from position 10 on
  // stays the default's.
  EXPECT_EQ(ten.flags.substr(10), DefaultDlogWindowFlag().substr(10));
}

// Adds nothing to VlmTest; it gives these tests that environment under a suite name of their own.
class RaceSearchCloseTest : public test::VlmTest {};

TEST_F(RaceSearchCloseTest, TheClosingQuestionComesOnlyWithRowsOutsideTheRaceListMode) {
  RaceSearch s(std::make_shared<NoSearchLookups>());
  for (const int mode : {4, 5, 0}) {
    SCOPED_TRACE(mode);
    s.ListMode = mode;
    // One object serves the three modes, so the row added in the previous pass has to go before
    // the empty case is checked.
    s.Rows.clear();
    EXPECT_FALSE(s.AsksBeforeClose());
    s.Rows.emplace_back();
    // With a row present, modes 4 and 0 ask before closing, but mode 5, the race list, does not.
    EXPECT_EQ(s.AsksBeforeClose(), mode != 5);
  }
}

TEST_F(RaceSearchCloseTest, ListModesGiveTheirCaptions) {
  EXPECT_EQ(ListModeCaption(4, 0, false), SJ(u8"レース検索"));
  // Mode 9 gets the same caption as mode 4.
  EXPECT_EQ(ListModeCaption(9, 0, false), SJ(u8"レース検索"));
  EXPECT_EQ(ListModeCaption(5, 0, false), SJ(u8"レース一覧"));
  // In mode 3 the number and the flag become part of the caption: 12 gives "(12頭)" and true adds
  // the note on several owners.
  EXPECT_EQ(ListModeCaption(3, 12, true), SJ(u8"馬グループ戦歴(12頭)(複数馬主有効)"));
}

}  // namespace
}  // namespace zelq
