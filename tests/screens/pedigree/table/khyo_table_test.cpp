// The pedigree table's loads over records registered through the store:
// a registered horse, a breeding horse, an offspring record and a virtual
// mating; the corrections, the horse master's names, the back history, the
// lookups by name.
#include "screens/pedigree/table/khyo_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/table/khyo_cells.h"

namespace zelq {
namespace {

// Loads KettoTable from records that the fixture registers in the store and checks which horse
// lands in which slot. The parents of slot n go to 2n + 1 (sire) and 2n + 2 (dam), with the
// subject in slot 0. Opening a table by key or record also puts an entry at the front of its
// history, and TakeBackStep followed by Reload returns to the table before. Tests that need
// further horses, corrections or foals add them before they open the table.
class KettoTableTest : public test::StoreFixture {
 protected:
  // Horse 101 is the sire in slot 1, its dam 112 goes to slot 4 and her dam 122 to slot 10. 102 is
  // the dam in slot 2 with her parents in 5 and 6. 130 stands outside this pedigree and serves as
  // the dam of the foals below.
  void SetUp() override {
    Hn(101, 1, u8"チチ", 2007, 111, 112);
    Hn(111, 1, u8"チチノチチ", 1995);
    Hn(112, 2, u8"チチノハハ", 1996, 0, 122);
    Hn(122, 2, u8"チチノハハノハハ", 1985);
    Hn(102, 2, u8"ハハ", 2011, 113, 114);
    Hn(113, 1, u8"ハハノチチ", 1999);
    Hn(114, 2, u8"ハハノハハ", 2000);
    Hn(130, 2, u8"サクラヒメ", 2008, 111);
    Uma("2019100001", u8"ゼルクコ", 1, 101, 102);
  }
  void Hn(int number, int sex, const char8_t* name, int year, int sire = 0, int dam = 0) {
    // ASSERT_TRUE leaves only this helper: a refused record fails the test, but the caller still
    // runs on.
    ASSERT_TRUE(
        vlm().EntJvHN(test::HnRecord({number, sex, detail::SjisFromU8(name), year, sire, dam})));
  }
  // A UM record; `names` fill its pedigree entries from entry 1 on.
  void Uma(const std::string& ketto, const char8_t* name, int sex, int sire, int dam,
           std::initializer_list<const char8_t*> names = {}) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101").Set("KettoNum", ketto).Set("BirthDate", ketto.substr(0, 4) + "0401");
    b.Set("Bamei", detail::SjisFromU8(name)).Set("SexCD", sex);
    // Entry 0 is the sire and entry 1 the dam. The names below follow the same order and go on
    // with the sire's parents, so entry k shows up in slot k + 1.
    b.SetAt("Ketto3HansyokuNum", 0, sire).SetAt("Ketto3HansyokuNum", 1, dam);
    int k = 0;
    for (const char8_t* n : names) b.SetAt("Ketto3Bamei", k++, detail::SjisFromU8(n));
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().StoreUmaRecord(b.Take()));
  }
  std::string Name(const KettoTable& t, int slot) { return t.slot(slot).name; }
  void WriteCorrection(std::string_view line) {
    // The directory has to exist before the file can be written into it.
    std::filesystem::create_directories(SjisToPath(vlm().ProgramDir));
    WriteAll(SjisToPath(vlm().ProgramDir + "VL_HCDF.LST"), line);
  }
};

TEST_F(KettoTableTest, ARegisteredHorseAndItsAncestorsBySlot) {
  KettoTable t;
  t.OpenUma("19100001");
  EXPECT_EQ(Name(t, 0), SJ(u8"ゼルクコ"));
  EXPECT_EQ(t.sex, 1);
  EXPECT_EQ(t.slot(0).kettoNo, "2019100001");
  EXPECT_EQ(t.slot(0).birthYear, 2019);
  EXPECT_EQ(Name(t, 1), SJ(u8"チチ"));
  EXPECT_EQ(t.slot(1).hanshokuNo, "00000101");
  EXPECT_EQ(t.slot(1).birthYear, 2007);
  EXPECT_EQ(Name(t, 5), SJ(u8"ハハノチチ"));         // the dam's sire
  EXPECT_EQ(Name(t, 10), SJ(u8"チチノハハノハハ"));  // the sire's dam's dam
  EXPECT_TRUE(IsRegisteredHorse(t.slot(0)));
  EXPECT_FALSE(IsRegisteredHorse(t.slot(1)));
  // An entry is 12 characters: two of prefix and a ten-digit number. The first prefix character is
  // 0 after OpenUma, 1 after OpenHanshoku and 2 after OpenSanku; the second matches the horse's
  // sex in the entries spelled out in these tests. Eight-digit breeding numbers are filled up with
  // "00" to keep the length.
  EXPECT_EQ(t.history,
            "01"
            "2019100001");
  EXPECT_FALSE(t.busy);
  EXPECT_EQ(KettoCaption(t), SJ(u8"血統表 ゼルクコ"));
}

TEST_F(KettoTableTest, AnUnknownKeyGivesAnEmptyTableAndAWholeBackEntry) {
  KettoTable t;
  t.OpenUma("19999999");
  for (int i = 0; i < kKettoSlotCount; ++i) {
    EXPECT_FALSE(IsKnown(t.slot(i))) << i;
    EXPECT_EQ(Name(t, i), "") << i;
  }
  EXPECT_EQ(KettoCaption(t), SJ(u8"血統表 "));
  ASSERT_EQ(t.history.size(), 12u);
  EXPECT_EQ(t.history.substr(2), "2019999999");
  // Back steps still read whole entries.
  t.OpenUma("19100001");
  EXPECT_TRUE(t.CanGoBack());
  // The front entry belongs to the table now shown, so the step comes from the one behind it. Its
  // key is back in the short form: 2019999999 gives 19999999.
  const KettoBackStep step = t.TakeBackStep();
  EXPECT_EQ(step.mode, kKettoByUma);
  EXPECT_EQ(step.key, "19999999");
}

TEST_F(KettoTableTest, BackGoesThroughTheEarlierTablesInTurn) {
  KettoTable t;
  t.OpenUma("19100001");  // A
  EXPECT_FALSE(t.CanGoBack());
  t.OpenHanshoku(t.AncestorNumber(1), 1);  // B, the sire
  EXPECT_TRUE(t.CanGoBack());
  t.OpenHanshoku(t.AncestorNumber(1), 1);  // C, the sire's sire
  EXPECT_EQ(Name(t, 0), SJ(u8"チチノチチ"));
  // The history C B A becomes B A: the entry of the table being left goes, and the reloaded table
  // is at the front without being entered twice.
  t.Reload(t.TakeBackStep());
  EXPECT_EQ(Name(t, 0), SJ(u8"チチ"));
  EXPECT_EQ(Name(t, 1), SJ(u8"チチノチチ"));
  EXPECT_EQ(t.history,
            "11"
            "00"
            "00000101"
            "01"
            "2019100001");
  t.Reload(t.TakeBackStep());
  EXPECT_EQ(Name(t, 0), SJ(u8"ゼルクコ"));
  EXPECT_EQ(t.history,
            "01"
            "2019100001");
  // Only the entry of the shown table is left, so there is nothing to go back to and the step is
  // marked invalid.
  EXPECT_FALSE(t.TakeBackStep().valid);
}

TEST_F(KettoTableTest, AnUnnamedFoalIsCalledAfterItsDam) {
  test::SkFoal foal;
  foal.key = "15100009";
  foal.sex = 2;
  foal.sire = 101;
  foal.dam = 130;
  const std::string record = test::SkRecord(foal);
  KettoTable t;
  t.OpenSanku(record, "");
  // The name is the dam's in half-width kana, then の and the two-digit birth year, here 15 from
  // the key 15100009.
  EXPECT_EQ(Name(t, 0), SJ(u8"ｻｸﾗﾋﾒの15"));
  EXPECT_EQ(t.sex, 2);
  EXPECT_EQ(Name(t, 5), SJ(u8"チチノチチ"));  // the dam's sire
  EXPECT_EQ(t.history,
            "22"
            "2015100009");
  // A name given keeps; back reloads the kept record.
  t.firstLoad = false;
  t.OpenHanshoku("00000101", 1);
  t.Reload(t.TakeBackStep());
  EXPECT_EQ(Name(t, 0), SJ(u8"ｻｸﾗﾋﾒの15"));
  // What is no offspring record loads nothing and leaves no entry.
  KettoTable other;
  // Only the two leading characters, the record type, are changed; the rest is still a proper foal
  // record.
  other.OpenSanku("XX" + record.substr(2), "");
  EXPECT_EQ(other.history, "");
}

TEST_F(KettoTableTest, AMissingSireIsTakenFromTheCorrectionsWhileTheyAreOn) {
  Hn(140, 1, u8"ホセイウマ", 2012);
  WriteCorrection("00000140,00000111\r\n");
  for (int on : {1, 0}) {
    // The setting is changed before the table is opened, and each round takes a new table, so
    // nothing loaded with corrections on can carry over.
    vlm().MainWindow.KettoCorrect = on;
    KettoTable t;
    t.OpenHanshoku("00000140", 1);
    EXPECT_EQ(Name(t, 0), SJ(u8"ホセイウマ"));
    EXPECT_EQ(t.history,
              "11"
              "00"
              "00000140");
    EXPECT_EQ(Name(t, 1), on == 1 ? SJ(u8"チチノチチ") : std::string()) << on;
  }
}

TEST_F(KettoTableTest, WithoutBreedingRecordsTheHorseMastersNamesShow) {
  // 901 and 902 have no breeding records, so the names can come only from this horse's own record.
  Uma("2018100002", u8"ナゾノウマ", 2, 901, 902,
      {u8"ナゾノチチ", u8"ナゾノハハ", u8"ナゾノソフ", u8"ナゾノソボ"});
  KettoTable t;
  t.OpenUma("18100002");
  EXPECT_EQ(t.sex, 2);
  EXPECT_EQ(Name(t, 1), SJ(u8"ナゾノチチ"));
  EXPECT_EQ(t.slot(1).hanshokuNo, "00000901");  // kept without its record
  EXPECT_EQ(Name(t, 2), SJ(u8"ナゾノハハ"));
  EXPECT_EQ(Name(t, 3), SJ(u8"ナゾノソフ"));
  EXPECT_EQ(Name(t, 4), SJ(u8"ナゾノソボ"));
  // Four names reach slots 1 to 4; the dam's sire in slot 5 has neither a name nor a record.
  EXPECT_EQ(KettoPlaceholder(t.slot(5), false), SJ(u8"(不明)"));
}

TEST_F(KettoTableTest, AVirtualDamKnownOnlyFromTheOffspringData) {
  test::SkFoal foal;
  foal.key = "15100009";
  foal.sex = 2;
  foal.sire = 113;
  foal.dam = 130;
  // The foal is stored this time because the mating is given only its key and has to find the
  // parents 113 and 130 through it.
  ASSERT_TRUE(vlm().EntJvSK(test::SkRecord(foal)));
  KettoTable t;
  t.ClearSlots();
  t.LoadVirtualMating("00000101", "15100009", kKettoParentUma, kKettoParentHanshoku,
                      SJ(u8"ミトウロク"));
  EXPECT_TRUE(t.virtualMating);
  // A mating has no subject yet, so slot 0 stays blank and the sex is 0.
  EXPECT_EQ(t.slot(0).name, "");
  EXPECT_EQ(t.slot(0).kettoNo, "");
  EXPECT_EQ(t.sex, 0);
  EXPECT_EQ(Name(t, 1), SJ(u8"チチ"));
  EXPECT_EQ(Name(t, 3), SJ(u8"チチノチチ"));
  EXPECT_EQ(t.slot(2).kettoNo, "2015100009");
  EXPECT_EQ(Name(t, 2), SJ(u8"ミトウロク"));
  EXPECT_EQ(Name(t, 5), SJ(u8"ハハノチチ"));
  EXPECT_EQ(Name(t, 6), SJ(u8"サクラヒメ"));
  EXPECT_EQ(t.history, "");
  EXPECT_EQ(KettoCaption(t), SJ(u8"仮想配合血統表 [チチ x ミトウロク]"));
}

TEST_F(KettoTableTest, LookupsByName) {
  KettoTable t;
  EXPECT_FALSE(t.OpenByName(SJ(u8"ナイナマエ  "), 1));
  ASSERT_EQ(messenger().texts().size(), 1u);
  EXPECT_EQ(messenger().texts()[0], SJ(u8"ナイナマエ の血統データが見つかりませんでした"));
  EXPECT_TRUE(t.OpenByName(SJ(u8"ハハ"), 2));
  EXPECT_EQ(t.slot(0).hanshokuNo, "00000102");
  EXPECT_EQ(Name(t, 1), SJ(u8"ハハノチチ"));
  // An ancestor without a number is looked up by its name.
  t.ancestors[1].hanshokuNo.clear();
  // With the number cleared, the name ハハノチチ still in the slot leads to 113.
  EXPECT_EQ(t.AncestorNumber(1), "00000113");
  t.ancestors[2].hanshokuNo.clear();
  t.ancestors[2].name = SJ(u8"ダレカ");
  EXPECT_EQ(t.AncestorNumber(2), "");
  EXPECT_EQ(messenger().texts().back(), SJ(u8"ダレカ の繁殖コードが見つかりませんでした"));
  // Slot 0 is the subject, not an ancestor, and gives no number although it holds 00000102.
  EXPECT_EQ(t.AncestorNumber(0), "");
  // The fill by name reaches the ancestors of what it finds.
  KettoTable scan;
  scan.ancestors[1].name = SJ(u8"チチ");
  scan.ScanByName();
  EXPECT_EQ(scan.slot(1).hanshokuNo, "00000101");
  EXPECT_EQ(Name(scan, 4), SJ(u8"チチノハハ"));
  EXPECT_FALSE(scan.busy);
}

TEST_F(KettoTableTest, TheLastGenerationRedrawsAsItLoads) {
  KettoTable t;
  int redraws = 0;
  t.onRedraw = [&] { ++redraws; };
  // Every second pair of generation 5: the parents of odd slots of generation 4.
  for (int a = 7; a <= 30; ++a) t.FillParents(a, 0, 0);
  // Slots 7 to 14 are generation 3 and cause no redraw; of the 16 slots 15 to 30, the odd ones 15,
  // 17 and so on to 29 cause one each, which makes 8.
  EXPECT_EQ(redraws, 8);
}

}  // namespace
}  // namespace zelq
