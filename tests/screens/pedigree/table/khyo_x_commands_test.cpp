// The nine-generation table's commands over the core both tables share:
// the data sheet of an ancestor, the import classes, where a double click
// leads, the pop-up's items, the female line and the offspring's dam over
// nine generations, the back steps, the new sire of a virtual mating and the
// ancestor's own table.
#include "screens/pedigree/table/khyo_x_commands.h"

#include <gtest/gtest.h>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "khyo_command_fixtures.h"
#include "screens/pedigree/table/khyo_commands.h"
#include "screens/pedigree/table/khyo_table_x.h"

namespace zelq {
namespace {

class KettoXCommandsTest : public test::StoreFixture {
 protected:
  // Slots are numbered as a binary tree: the sire of slot n is 2n + 1 and its dam 2n + 2, so apart
  // from the subject in slot 0 odd slots are sires and even ones mares. The number is the breeding
  // number and ketto the registration number; either may stay empty, and several tests rest on
  // which of the two is missing.
  void Set(int slot, const char8_t* name, std::string number = {}, std::string ketto = {}) {
    test::SetSlot(t, slot, name, std::move(number), std::move(ketto));
  }
  static const KettoCommandItem* Find(const std::vector<KettoCommandItem>& items,
                                      std::string_view name) {
    return test::FindItem(items, name);
  }
  // Stores a breeding record, so that a table can be filled from the store rather than by Set. A
  // sire or dam of 0 means no parent is given. A failed ASSERT in this helper ends the helper
  // alone, not the calling test.
  void Hn(int number, int sex, const char8_t* name, int year, int sire = 0, int dam = 0) {
    ASSERT_TRUE(
        vlm().EntJvHN(test::HnRecord({number, sex, detail::SjisFromU8(name), year, sire, dam})));
  }
  // Stores a racehorse record. The year of birth is cut from the registration number, so
  // "2019100001" is born on 20190401; the age limits in the sire search depend on that.
  void Uma(const std::string& ketto, const char8_t* name, int sex) {
    devtools::JvRecordBuilder b("UM");
    b.Header('1', "20240101").Set("KettoNum", ketto).Set("BirthDate", ketto.substr(0, 4) + "0401");
    b.Set("Bamei", detail::SjisFromU8(name)).Set("SexCD", sex);
    ASSERT_TRUE(b.ok()) << b.error();
    ASSERT_TRUE(vlm().StoreUmaRecord(b.Take()));
  }
  KettoTableX t;
};

// Slot 7 is reached by three sire steps, 0 to 1 to 3 to 7, which gives both the third generation
// on the sire's side and the relation in the last line. The whole text is compared, so the order
// of the lines and the padding of the labels count too.
TEST_F(KettoXCommandsTest, TheDataSheetOfSlot7) {
  Set(7, u8"チチノチチノチチ", "00000107");
  KettoSlot& s = t.ancestors[7];
  s.latinName = "Grand Sire";
  s.breedCode = '1';
  s.importClass = 3;
  s.coatCode = 3;
  s.birthYear = 1990;
  s.birthplace = SJ(u8"米");
  EXPECT_EQ(KettoDataSheet(t, 7), SJ(u8"[英字]         Grand Sire\r\n"
                                     u8"[名前]         チチノチチノチチ\r\n"
                                     u8"[性別]         牡\r\n"
                                     u8"[品種]         サラブレッド(コード:1)\r\n"
                                     u8"[持込区分]     輸入\r\n"
                                     u8"[繁殖馬コード] 00000107\r\n"
                                     u8"[血統登録番号] (無し)\r\n"
                                     u8"[毛色]         鹿毛\r\n"
                                     u8"[生年]         1990年\r\n"
                                     u8"[産地]         米\r\n"
                                     u8"[位置]         ３代・父方 (7)\r\n"
                                     u8"[本馬との関係] 父の父の父"));
  EXPECT_EQ(KettoDataSheetTitle(t, 7), SJ(u8"繁殖馬データ:チチノチチノチチ"));
  // A Latin name equal to the name has no line; a mare of the dam's side
  // without number, year, coat or birthplace.
  Set(1022, u8"ハハ", {}, "2001104321");
  // Slot 1022 is the last one of the ninth generation, nine dam steps from the subject: 2, 6, 14,
  // 30, 62, 126, 254, 510, 1022.
  t.ancestors[1022].latinName = SJ(u8"ハハ");
  t.ancestors[1022].importClass = 7;
  const std::string mare = KettoDataSheet(t, 1022);
  // The sheet has to start with the name line, which proves that the line for the Latin name was
  // left out and not just moved.
  EXPECT_TRUE(mare.starts_with(SJ(u8"[名前]         ハハ\r\n[性別]         牝\r\n"))) << mare;
  EXPECT_NE(mare.find(SJ(u8"[持込区分]     不明コード(7)\r\n")), std::string::npos);
  EXPECT_NE(mare.find(SJ(u8"[繁殖馬コード] (無し)\r\n[血統登録番号] 2001104321\r\n"
                         u8"[毛色]         (無し)\r\n[生年]         (無し)\r\n"
                         u8"[産地]         (無し)\r\n[位置]         ９代・母方 (1022)\r\n")),
            std::string::npos);
}

// Codes without a name of their own, here 7 and 4, fall back to a text that carries the number.
TEST_F(KettoXCommandsTest, ImportClasses) {
  const struct {
    int code;
    const char8_t* name;
  } kCases[] = {{0, u8"内国産"}, {1, u8"持込"},          {2, u8"輸入内国産"},   {3, u8"輸入"},
                {9, u8"その他"}, {7, u8"不明コード(7)"}, {4, u8"不明コード(4)"}};
  for (const auto& c : kCases)
    EXPECT_EQ(ImportKindName(c.code), detail::SjisFromU8(c.name)) << c.code;
}

// A registration number decides the outcome: slots 1 and 3 have one, slot 4 has a breeding number
// alone and so leads to the ancestor. For the sire in slot 1 the clicked line matters as well, as
// his name label alone opens the horse data. Slot 1023 lies one past the last slot and gives
// nothing.
TEST_F(KettoXCommandsTest, ADoubleClickOpensARegisteredHorsesDataOrMovesTheTable) {
  Set(1, u8"チチ", "00000101", "2007100101");  // a registered sire
  Set(3, u8"チチノチチ", "00000103", "1995100103");
  Set(4, u8"チチノハハ", "00000104");
  const struct {
    int slot, line;
    KettoXClick click;
  } kCases[] = {
      {1, 1, KettoXClick::kHorseData},                                   // his name label
      {1, 2, KettoXClick::kAncestor},                                    // his second line
      {1, 3, KettoXClick::kAncestor},   {1, 0, KettoXClick::kAncestor},  // the sire's panel
      {3, 0, KettoXClick::kHorseData},                                   // a grandparent's panel
      {3, -1, KettoXClick::kHorseData}, {4, 1, KettoXClick::kAncestor},  // no horse data
      {4, -1, KettoXClick::kAncestor},  {1023, 1, KettoXClick::kNone},
  };
  for (const auto& c : kCases)
    EXPECT_EQ(KettoXDoubleClick(t, c.slot, c.line), c.click) << c.slot << " " << c.line;
}

// The last argument of KettoPopupItems asks for the items of the nine-generation table; left out,
// the five-generation set is built.
TEST_F(KettoXCommandsTest, ThePopUpsItems) {
  Set(1, u8"チチ", "00000101", "2007100101");
  Set(1000, u8"ハハ", "00001000");
  const auto sire = KettoPopupItems(t, 1, false, false, true);
  ASSERT_NE(Find(sire, "pmHighLight"), nullptr);
  EXPECT_EQ(Find(sire, "pmHighLight")->caption, SJ(u8"チチ をハイライト表示する(&H)"));
  EXPECT_EQ(Find(sire, "pmKettoHyo5")->caption, SJ(u8"チチ からの５代血統表を別画面で表示(&5)"));
  EXPECT_EQ(Find(sire, "pmKettoHyo")->caption, SJ(u8"チチ からの血統表に移行する(&K)"));
  EXPECT_EQ(Find(sire, "pmDispData")->caption, SJ(u8"チチ の繁殖馬データを表示(&P)"));
  EXPECT_NE(Find(sire, "pmDJBE"), nullptr);
  EXPECT_NE(Find(sire, "pmDispUmaData"), nullptr);
  EXPECT_EQ(Find(sire, "pmVKHyo"), nullptr);
  // The five-generation table has none of the four.
  const auto five = KettoPopupItems(t, 1, false, false);
  for (const char* item : {"pmHighLight", "pmKettoHyo5", "pmDispData"})
    EXPECT_EQ(Find(five, item), nullptr) << item;
  // Slot 1000 is even and therefore a mare, so she is offered the virtual mating that the sire in
  // slot 1 was refused.
  EXPECT_NE(Find(KettoPopupItems(t, 1000, false, false, true), "pmVKHyo"), nullptr);
  // A known sire without a name: only his tables and the data sheet.
  Set(999, u8"", "00000999");
  const auto unnamed = KettoPopupItems(t, 999, false, true, true);
  // The size is asserted first because the next lines index the list directly; they also fix the
  // order of the two items.
  ASSERT_EQ(unnamed.size(), 2u);
  EXPECT_EQ(unnamed[0].name, "pmKettoHyo5");
  EXPECT_EQ(unnamed[1].name, "pmDispData");
  // The subject offers no highlight; a subject of no known sex no virtual mating.
  Set(0, u8"ホンバ", "00000001");
  EXPECT_EQ(Find(KettoPopupItems(t, 0, false, false, true), "pmHighLight"), nullptr);
  EXPECT_EQ(Find(KettoPopupItems(t, 0, false, false, true), "pmVKHyo"), nullptr);
  // The subject has no parity to tell its sex, so t.sex decides: 2 makes it a mare and brings the
  // virtual mating into the menu.
  t.sex = 2;
  EXPECT_NE(Find(KettoPopupItems(t, 0, false, false, true), "pmVKHyo"), nullptr);
  EXPECT_EQ(KettoChildItems(t, true)[0].caption, SJ(u8"産駒一覧(登録馬のみ/賞金順)\tShift+F6"));
}

TEST_F(KettoXCommandsTest, TheFemaleLineAndTheOffspringsDamReachTheNinthGeneration) {
  // The dam of slot 509 is 2 * 509 + 2 = 1020, still within the table. For 511, already in the
  // ninth generation, the result would be 1024, past the last slot 1022, hence -1.
  EXPECT_EQ(SameFemaleLineSlot(t, 509), 1020);
  EXPECT_EQ(SameFemaleLineSlot(t, 511), -1);
  Set(509, u8"チチ", "00000509");
  Set(1020, u8"ハハ", "00001020");
  const KettoAction line = KettoSlotAction(t, "pmScanDoukei", 0, 509, 2026);
  ASSERT_TRUE(line.request.has_value());
  EXPECT_EQ(line.request->Get<DispDumaRelationReq>().code, 1020);
  t.ancestors[509].birthYear = 2000;
  const KettoAction all = KettoSlotAction(t, "pmScanSanku", 0, 509, 2026);
  ASSERT_TRUE(all.request.has_value());
  const auto& r = all.request->Get<DispOffspringOfBreedingReq>();
  EXPECT_EQ(r.maresDamNo, 1020);
  // The highest age of the offspring follows from the sire's year of birth: 2026 - 2000 - 3 = 23.
  EXPECT_EQ(r.ageMax, 2026 - 2000 - 3);
  // Slot 1021 is a sire of the ninth generation whose dam would be slot 2044. The request is still
  // made, with 0 in place of the dam's number.
  Set(1021, u8"ソセン", "00001021");
  const KettoAction last = KettoSlotAction(t, "pmScanSanku", 0, 1021, 2026);
  ASSERT_TRUE(last.request.has_value());
  EXPECT_EQ(last.request->Get<DispOffspringOfBreedingReq>().maresDamNo, 0);
}

// The records form one sire line, 810 to 811 to 813 to 814, so going to slot 1 three times ends at
// a horse without a stored sire.
TEST_F(KettoXCommandsTest, BackAfterThreeMovesReturnsOneTableAtATime) {
  Hn(810, 1, u8"ホンバ", 2015, 811, 812);
  Hn(811, 1, u8"チチ", 2008, 813);
  Hn(812, 2, u8"ハハ", 2009);
  Hn(813, 1, u8"チチノチチ", 2000, 814);
  Hn(814, 1, u8"チチノチチノチチ", 1990);
  t.OpenHanshoku("00000810", 1);
  EXPECT_FALSE(t.CanGoBack());
  for (int slot : {1, 1, 1}) {
    // The number is taken before the move, because opening it fills the table anew and slot 1 then
    // holds the next sire.
    const std::string number = t.AncestorNumber(slot);
    t.OpenHanshoku(number, 1);
  }
  EXPECT_EQ(t.slot(0).name, SJ(u8"チチノチチノチチ"));
  for (const char8_t* back : {u8"チチノチチ", u8"チチ", u8"ホンバ"}) {
    ASSERT_TRUE(t.CanGoBack());
    // Reload must not record a step of its own; if it did, CanGoBack would still be true after the
    // third return.
    t.Reload(t.TakeBackStep());
    EXPECT_EQ(t.slot(0).name, detail::SjisFromU8(back));
  }
  EXPECT_FALSE(t.CanGoBack());
  // Taking a step from the empty history is allowed and yields one marked as not valid.
  EXPECT_FALSE(t.TakeBackStep().valid);
}

// AncestorMove answers in one of two ways: with a number and sex for the same window to load, or,
// in a virtual mating, with a request for a new window and an empty number. When it finds nothing,
// both stay empty.
TEST_F(KettoXCommandsTest, InAVirtualMatingAMoveToAnAncestorIsANewWindow) {
  Set(2, u8"ハハ", "00000102");
  Set(5, u8"ハハノチチ");
  KettoAncestorMove move = AncestorMove(t, 2);
  EXPECT_EQ(move.number, "00000102");
  EXPECT_EQ(move.sex, 2);
  EXPECT_FALSE(move.request.has_value());
  t.virtualMating = true;
  move = AncestorMove(t, 2);
  EXPECT_TRUE(move.number.empty());
  ASSERT_TRUE(move.request.has_value());
  EXPECT_EQ(move.request->Get<DispKettoHyoByHanshokuReq>().breedingNo, "00000102");
  EXPECT_EQ(move.request->Get<DispKettoHyoByHanshokuReq>().side, 2);
  // Without a number the name is looked up first, and the miss said.
  move = AncestorMove(t, 5);
  EXPECT_TRUE(move.number.empty());
  EXPECT_FALSE(move.request.has_value());
  EXPECT_EQ(messenger().texts().back(), SJ(u8"ハハノチチ の繁殖コードが見つかりませんでした"));
  EXPECT_FALSE(AncestorMove(t, 0).request.has_value());
}

// With the current year 2026 the horses born in 2019 are 7 years old and outside the range of 2 to
// 5. A leading "*" drops the range, and a leading year replaces it, so 2019 finds the horse and
// 2018 does not. The number returned is the registration number without its first two digits.
TEST_F(KettoXCommandsTest, ANewSireFromTheRacehorses) {
  TVLM& v = vlm();
  v.CurYear = 2026;
  v.SearchAgeMin = 2;
  v.SearchAgeMax = 5;
  Uma("2019100001", u8"ゼルクコ", 1);
  Uma("2019100002", u8"ゼルクメ", 2);
  struct Case {
    const char8_t* text;
    const char* number;
    const char8_t* message;
  } const kCases[] = {
      // Seven years old: outside the range of the settings, inside "*"'s.
      {u8"ゼルクコ", "",
       u8"2～5歳の中には該当馬が見つかりませんでした　：ゼルクコ\r\n検索年齢範囲を広げる場合には、"
       u8"馬名の頭に*を付けて下さい\r\nまた頭に半角4桁の生年を付けると生年を固定できます"},
      {u8"*ゼルクコ", "19100001", u8""},
      {u8"2019ゼルクコ", "19100001", u8""},
      {u8"2018ゼルクコ", "",
       u8"2～5歳の中には該当馬が見つかりませんでした　：ゼルクコ\r\n検索年齢範囲を広げる場合には、"
       u8"馬名の頭に*を付けて下さい\r\nまた頭に半角4桁の生年を付けると生年を固定できます"},
      {u8"1899ゼルクコ", "", u8"生年の指定が不正です"},
      {u8"*ゼルクメ", "", u8"ゼルクメ は牝馬です"},
  };
  for (const Case& c : kCases) {
    const KettoSireChoice sire = ChooseNewSire(0, detail::SjisFromU8(c.text));
    const std::string text = detail::SjisFromU8(c.text);
    EXPECT_EQ(sire.number, c.number) << text;
    EXPECT_EQ(sire.kind, kKettoParentUma) << text;
    EXPECT_EQ(sire.message, detail::SjisFromU8(c.message)) << text;
  }
  // Kind 1 takes the text as a breeding number instead of a racehorse's name.
  EXPECT_EQ(ChooseNewSire(1, "00000101").kind, kKettoParentHanshoku);
}

// The request depends on what the slot knows. A registered horse found in the index is opened by
// its key, even though slot 1 has a breeding number too; otherwise the breeding number is used,
// then a registration number that the index lacks. An empty slot gives no request.
TEST_F(KettoXCommandsTest, TheAncestorsOwnTable) {
  Uma("2019100001", u8"ゼルクコ", 1);
  Set(1, u8"ゼルクコ", "00000101", "2019100001");
  Set(2, u8"ハハ", "00000102");
  Set(5, u8"ミトウロク", {}, "2019100099");
  const auto horse = SlotTableRequest(t, 1);
  ASSERT_TRUE(horse.has_value());
  EXPECT_EQ(horse->Get<DispKettoHyoReq>().horseKey, "19100001");
  const auto mare = SlotTableRequest(t, 2);
  ASSERT_TRUE(mare.has_value());
  EXPECT_EQ(mare->Get<DispKettoHyoByHanshokuReq>().breedingNo, "00000102");
  EXPECT_EQ(mare->Get<DispKettoHyoByHanshokuReq>().side, 2);
  const auto foal = SlotTableRequest(t, 5);  // not in the horse index
  ASSERT_TRUE(foal.has_value());
  EXPECT_EQ(foal->Get<DispKettoHyoBySankuCodeReq>().key, "19100099");
  EXPECT_FALSE(SlotTableRequest(t, 6).has_value());
}

}  // namespace
}  // namespace zelq
