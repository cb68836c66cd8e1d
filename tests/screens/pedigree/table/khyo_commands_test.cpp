// The pedigree table's commands: which pop-up items a slot offers, the
// female-line slot, the nick and check-type keys, the racehorse text of
// the father change, the lookups by name and the nine-generation request.
#include "screens/pedigree/table/khyo_commands.h"

#include <gtest/gtest.h>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "khyo_command_fixtures.h"
#include "userdata/check_lists_names.h"

namespace zelq {
namespace {

// Runs the table's commands without a window. A test fills slots of the shared table t, asks which
// items a slot offers, or runs one by its item name through KettoSlotAction or KettoBrotherAction.
// The resulting KettoAction carries a request for another screen, a message for the user, or
// neither. Lookups by name go to the store, so those tests enter a breeding record with EntJvHN
// first.
class KettoCommandsTest : public test::StoreFixture {
 protected:
  // Numbers left out are emptied, not kept, so a second Set on a slot wipes the earlier ones.
  // Fields such as birthYear stay as they were.
  void Set(int slot, const char8_t* name, std::string number = {}, std::string ketto = {}) {
    test::SetSlot(t, slot, name, std::move(number), std::move(ketto));
  }
  // The pointer leads into the vector passed in, so a caller that reads it later must keep that
  // vector alive. A temporary list serves only for checks within one expression.
  static const KettoCommandItem* Find(const std::vector<KettoCommandItem>& items,
                                      std::string_view name) {
    return test::FindItem(items, name);
  }
  KettoTable t;
};

TEST_F(KettoCommandsTest, AFemaleAncestorOffersAVirtualMatingButNoSireCommands) {
  Set(2, u8"ハハ", "00000102");
  const auto items = KettoPopupItems(t, 2, false, false);
  const KettoCommandItem* v = Find(items, "pmVKHyo");
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->caption, SJ(u8"ハハ を母として新たに仮想血統表を開く"));
  EXPECT_EQ(Find(items, "pmDJBE"), nullptr);
  EXPECT_EQ(Find(items, "pmKettoDlog"), nullptr);
  EXPECT_EQ(Find(items, "pmCheckKetto"), nullptr);
  // The third argument adds the check-sire item even for a dam; the fourth, further down, adds the
  // raw data item.
  EXPECT_NE(Find(KettoPopupItems(t, 2, true, false), "pmCheckKetto"), nullptr);

  Set(1, u8"チチ", "00000101");
  const auto sire = KettoPopupItems(t, 1, false, false);
  EXPECT_EQ(Find(sire, "pmVKHyo"), nullptr);
  ASSERT_NE(Find(sire, "pmDJBE"), nullptr);
  EXPECT_EQ(Find(sire, "pmCheckKetto")->caption, SJ(u8"チチ をチェック種牡馬に登録する"));
  EXPECT_EQ(Find(sire, "pmThisLine")->caption,
            SJ(u8"チチ からの牡系子孫(サイアーライン)を展開する"));
  EXPECT_EQ(Find(sire, "pmDispRawData"), nullptr);
  EXPECT_NE(Find(KettoPopupItems(t, 1, false, true), "pmDispRawData"), nullptr);
  // "(不明)" is no name: only the virtual mating is left for a dam slot.
  Set(6, u8"(不明)");
  const auto unknown = KettoPopupItems(t, 6, false, false);
  ASSERT_EQ(unknown.size(), 1u);
  EXPECT_EQ(unknown[0].name, "pmVKHyo");
  // Slots run from 0 to 62, so 63 is outside the table and offers nothing.
  EXPECT_TRUE(KettoPopupItems(t, 63, false, false).empty());
}

TEST_F(KettoCommandsTest, TheFemaleLineOfAMaleSlotIsItsDam) {
  // Slot 29 is a male, and his dam is 2 x 29 + 2 = 60. For slot 31 the dam would be 64, past the
  // last slot, hence -1. A female slot stands for itself.
  EXPECT_EQ(SameFemaleLineSlot(t, 29), 60);
  EXPECT_EQ(SameFemaleLineSlot(t, 31), -1);
  EXPECT_EQ(SameFemaleLineSlot(t, 30), 30);
  Set(60, u8"ハハ", "00000060");
  const KettoAction on29 = KettoSlotAction(t, "pmScanDoukei", 0, 29, 2026);
  ASSERT_TRUE(on29.request.has_value());
  const auto& r = on29.request->Get<DispDumaRelationReq>();
  EXPECT_EQ(r.code, 60);
  EXPECT_EQ(r.kind, 2);
  // With no dam in the table the command ends silently, with neither request nor message.
  const KettoAction on31 = KettoSlotAction(t, "pmScanDoukei", 0, 31, 2026);
  EXPECT_FALSE(on31.request.has_value());
  EXPECT_TRUE(on31.message.empty());
}

TEST_F(KettoCommandsTest, ALookupByNameStoresTheNumberOrSaysItIsMissing) {
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({101, 1, SJ(u8"チチ"), 2007, 0, 0})));
  // The slot has a name and birth year but no number, which forces the lookup in the store.
  Set(1, u8"チチ");
  t.ancestors[1].birthYear = 2007;
  const KettoAction found = KettoSlotAction(t, "pmScanUma", 0, 1, 2026);
  ASSERT_TRUE(found.request.has_value());
  EXPECT_EQ(found.request->Get<DispDumaRelationReq>().code, 101);
  // The number found is written back into the table, padded to eight digits, so the action changes
  // the t it is given.
  EXPECT_EQ(t.slot(1).hanshokuNo, "00000101");
  Set(3, u8"ナイウマ");
  const KettoAction missing = KettoSlotAction(t, "pmSankuSire", 0, 3, 2026);
  EXPECT_FALSE(missing.request.has_value());
  EXPECT_EQ(missing.message, SJ(u8"ナイウマ の繁殖コードが見つかりませんでした"));
  EXPECT_EQ(KettoSlotAction(t, "pmThisKetto", 0, 3, 2026).message,
            SJ(u8"ナイウマ の繁殖馬データが見つかりませんでした"));
}

TEST_F(KettoCommandsTest, NickKeysAre36BytesANameAlsoWhenMissing) {
  Set(1, u8"チチ");
  Set(13, u8"ハハノハハノチチ");
  // The second argument chooses the depth: 0 joins the sire and the dam's sire (2 x 36 bytes), 1
  // adds the sire of the dam's dam, slot 13 (3 x 36).
  EXPECT_EQ(SameNickKey(t, 0).size(), 72u);
  const std::string three = SameNickKey(t, 1);
  ASSERT_EQ(three.size(), 108u);
  EXPECT_EQ(three.substr(0, 4), SJ(u8"チチ"));
  // Slot 5 was never named, yet its 36 bytes must be there as spaces, or the third name would move
  // out of its place.
  EXPECT_EQ(three.substr(36, 36), std::string(36, ' '));  // the dam's sire has no name
  EXPECT_EQ(three.substr(72, 16), SJ(u8"ハハノハハノチチ"));
  const KettoAction a = KettoBrotherAction(t, "pmSameNicks", 1);
  ASSERT_TRUE(a.request.has_value());
  EXPECT_EQ(a.request->Get<DispSumaModeReq>().mode, 9);
  EXPECT_TRUE(a.generalRoot);
}

TEST_F(KettoCommandsTest, CheckTypeCodesCountAnUnlistedSireAsZero) {
  Set(1, u8"チチ");
  Set(5, u8"ハハノチチ");
  // Runs before a sire is listed: with nothing to compare, the action gives a message instead of a
  // request.
  const KettoAction none = KettoBrotherAction(t, "pmDispSameType", 0);
  EXPECT_FALSE(none.request.has_value());
  EXPECT_EQ(none.message, SJ(u8"該当するチェック種牡馬が設定されていません"));
  ASSERT_TRUE(AddCheckKetto(SJ(u8"チチ"), 4));
  // Each sire takes three digits. Type 4 is written as 005, one higher, which leaves 000 free for
  // a sire that is not listed.
  EXPECT_EQ(SameTypeCode(t, 0), "005000");
  EXPECT_EQ(SameTypeCode(t, 1), "005000000");
  const KettoAction a = KettoBrotherAction(t, "pmDispSameType", 0);
  ASSERT_TRUE(a.request.has_value());
  EXPECT_EQ(a.request->Get<DispSumaModeReq>().mode, 13);
  EXPECT_EQ(a.request->Get<DispSumaModeReq>().text, "005000");
}

TEST_F(KettoCommandsTest, TheRacehorseTextSetsTheAgeRange) {
  struct Case {
    const char8_t* text;
    int from, to;
    const char8_t* name;
    const char8_t* message;
  } const kCases[] = {
      {u8"*サクラ", 1, 99, u8"サクラ", u8""},
      {u8"2015サクラ", 11, 11, u8"サクラ", u8""},
      {u8"2015 サクラ", 11, 11, u8"サクラ", u8""},
      {u8"1899サクラ", 0, 0, u8"", u8"生年の指定が不正です"},
      {u8"2027サクラ", 0, 0, u8"", u8"生年の指定が不正です"},
      {u8"サクラ", 2, 11, u8"サクラ", u8""},
      {u8"20サクラ", 2, 11, u8"20サクラ", u8""},  // digit 4 is no digit
  };
  for (const Case& c : kCases) {
    const RacehorseQuery q = ParseRacehorseText(detail::SjisFromU8(c.text), 2026, 2, 11);
    const std::string text = detail::SjisFromU8(c.text);
    EXPECT_EQ(q.message, detail::SjisFromU8(c.message)) << text;
    // A refused text is judged by its message alone; the range and name are not compared.
    if (!q.message.empty()) continue;
    EXPECT_EQ(q.from, c.from) << text;
    EXPECT_EQ(q.to, c.to) << text;
    EXPECT_EQ(q.name, detail::SjisFromU8(c.name)) << text;
  }
  const RacehorseQuery plain = ParseRacehorseText(SJ(u8"サクラ"), 2026, 2, 11);
  EXPECT_EQ(RacehorseNotFoundText(plain, 2, 11),
            SJ(u8"2～11歳の中には該当馬が見つかりませんでした　：サクラ\r\n検索年齢範囲を広げる場合"
               u8"には、馬名の頭に*を付けて下さい\r\nまた頭に半角4桁の生年を付けると生年を固定でき"
               u8"ます"));
  const RacehorseQuery star = ParseRacehorseText(SJ(u8"*サクラ"), 2026, 2, 11);
  // The star search already has the widest range, so its message leaves out the advice on widening
  // it.
  EXPECT_EQ(RacehorseNotFoundText(star, 2, 11), SJ(u8"該当馬が見つかりませんでした　：サクラ"));
}

TEST_F(KettoCommandsTest, TheSireTextIsANumberOrAName) {
  // Eight digits are taken as the number itself: no record has been stored at this point.
  EXPECT_EQ(ChooseSireByText("00000101").number, "00000101");
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({101, 1, SJ(u8"チチ"), 2007, 0, 0})));
  EXPECT_EQ(ChooseSireByText(SJ(u8"チチ")).number, "00000101");
  const KettoSireChoice none = ChooseSireByText(SJ(u8"ナイ"));
  EXPECT_TRUE(none.number.empty());
  EXPECT_EQ(none.message, SJ(u8"該当する種牡馬が見つかりませんでした　：ナイ\r\n\r\n半角8桁の繁"
                             u8"殖コードを入力して指定することも可能です"));
}

TEST_F(KettoCommandsTest, NineGenerationsOfAVirtualMatingKeepTheDamsKind) {
  t.virtualMating = true;
  Set(1, u8"チチ", "00000101");
  Set(2, u8"ハハ", "", "2015104321");
  const auto r = NinthGenerationRequest(t);
  ASSERT_TRUE(r.has_value());
  const auto& v = r->Get<DispVirtualKettoHyoReq>();
  EXPECT_EQ(v.sire, "00000101");
  EXPECT_EQ(v.sireKind, kKettoParentHanshoku);
  // The dam has no breeding number, so she goes by her registration number without its first two
  // digits, 2015104321 becoming 15104321. damKind tells the receiver which of the two kinds of
  // number it got.
  EXPECT_EQ(v.dam, "15104321");
  EXPECT_EQ(v.damKind, kKettoParentUma);
  EXPECT_TRUE(v.extended);
  // A subject known by its breeding number opens by that number.
  KettoTable known;
  known.ancestors[0].hanshokuNo = "00000130";
  known.sex = 2;
  const auto byNumber = NinthGenerationRequest(known);
  ASSERT_TRUE(byNumber.has_value());
  EXPECT_EQ(byNumber->Get<DispKettoHyoByHanshokuReq>().breedingNo, "00000130");
  EXPECT_EQ(byNumber->Get<DispKettoHyoByHanshokuReq>().side, 2);
}

TEST_F(KettoCommandsTest, AVirtualMatingWithADamGivenByKey) {
  Set(2, u8"ハハ", "", "2015104321");
  const DispVirtualKettoHyoReq r = VirtualMatingWithDam(t, 2);
  EXPECT_EQ(r.dam, "15104321");
  EXPECT_EQ(r.damKind, kKettoParentUma);
  // Only the dam's side is filled from the slot; the sire is left open for the user to choose.
  EXPECT_EQ(r.sireKind, kKettoParentNone);
  EXPECT_EQ(r.damName, SJ(u8"ハハ"));
}

}  // namespace
}  // namespace zelq
