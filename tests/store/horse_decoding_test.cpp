// Horses decoded from their horse and offspring records, with their runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tvlm.h"
#include "breeding_fixtures.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "store/horse_rows_part.h"
#include "uma_fixtures.h"

namespace zelq {
namespace {

using devtools::JvRecordBuilder;

// The last eight digits of the ten-digit horse number, under which the store finds a horse; Um()
// puts the leading 20 back.
constexpr const char* kDecodedKey = "20101234";

// Six runs, newest first: 14, 13, 12 and 11 days apart, and two races of one
// day (at two racecourses: a re-registered race) at the end.
const char* const kRunIds[] = {
    "202403300603041105", "202403160603010402", "202403030602040207",
    "202402200501010109", "202402090801020101", "202402090501020203",
};

// Builds a horse record with the values the tests expect back. Each entry of placings sets the six
// counts of one group, in the order of kGroups: total, turf right, turf left, dirt right, turf
// heavy, turf bad, dirt heavy. There may be seven entries at most, since kGroups is indexed
// without a check; groups left out are not set.
std::string Um(const std::vector<std::array<int, 6>>& placings = {},
               const std::string& name = SJ(u8"ゼルクテストホースロングネーム")) {
  JvRecordBuilder b("UM");
  b.Header('1', "20240415").Set("KettoNum", std::string("20") + kDecodedKey);
  b.Set("DelKubun", 0).Set("RegDate", "20220601").Set("DelDate", "00000000");
  b.Set("BirthDate", "20200412").Set("Bamei", name);
  b.Set("BameiEng", "ZELQ TEST").Set("ZaikyuFlag", 0).Set("UmaKigoCD", 0).Set("SexCD", 1);
  b.Set("KeiroCD", 3);
  const std::pair<int, std::string> ancestors[] = {
      {0, "Deep Sky"}, {1, SJ(u8"テストマーレ")}, {4, SJ(u8"ハハチチ")}, {5, SJ(u8"ソボ")},
      {8, SJ(u8"チチハハチチ")}, {12, SJ(u8"ソボチチ")}};
  for (const auto& [i, name] : ancestors) {
    // The code repeats the slot, so a decoded 10000012 can have come from slot 12 alone.
    b.SetAt("Ketto3HansyokuNum", i, 10000000 + i);
    b.SetAt("Ketto3Bamei", i, name);
  }
  b.Set("ChokyosiCode", 1234).Set("ChokyosiRyakusyo", SJ(u8"調教師"));
  b.Set("Syotai", SJ(u8"香港")).Set("BreederCode", 123456).Set("BreederName", SJ(u8"テスト牧場"));
  b.Set("SanchiName", SJ(u8"日高町富川東")).Set("BanusiCode", 654321);
  b.Set("BanusiName", SJ(u8"テストオーナー"));
  b.Set("RuikeiHonsyoHeiti", 123456).Set("RuikeiHonsyoSyogai", 1000);
  b.Set("RuikeiFukaHeichi", 5000).Set("RuikeiSyutokuHeichi", 98765).Set("RuikeiSyutokuSyogai", 0);
  static const char* const kGroups[] = {"ChakuSogo", "ChakuSibaMigi", "ChakuSibaHidari",
                                        "ChakuDirtMigi", "ChakuSibaOmo", "ChakuSibaFuryo",
                                        "ChakuDirtOmo"};
  for (size_t g = 0; g < placings.size(); ++g) {
    for (int i = 0; i < 6; ++i) b.SetAt(kGroups[g], i, placings[g][static_cast<size_t>(i)]);
  }
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class HorseDecodingTest : public test::StoreFixture {
 protected:
  // ASSERT_TRUE returns from this function and not from the calling test, which then goes on with
  // fewer runs.
  void MakeHistory(const std::string& key) {
    for (const char* id : kRunIds) ASSERT_TRUE(vlm().UpdateJvURIX(test::SeRecord(id, key)));
  }
};

// A name whose 18th byte begins a double-byte character: the first half
// ends before that character, the second half begins with it.
TEST_F(HorseDecodingTest, TheNameIsSplitAtACharacterBoundary) {
  O_UD horse;
  ASSERT_TRUE(Store().DecodeUmaRecord(Um({}, SJ(u8"Aゼルクテストホースロング")), horse));
  // A takes one byte and the eight characters up to ー take sixteen, 17 in all. ス would need bytes
  // 18 and 19, so it moves whole into the second half.
  EXPECT_EQ(horse.OUIndex.UXName, SJ(u8"Aゼルクテストホー"));
  EXPECT_EQ(horse.OUBamei2, SJ(u8"スロング"));
}

TEST_F(HorseDecodingTest, HorseRecordWithItsRunsNewestFirst) {
  MakeHistory(kDecodedKey);
  O_UD horse;
  ASSERT_TRUE(Store().DecodeUmaRecord(Um({{3, 2, 1, 1, 0, 5},
                                  {1, 1, 0, 0, 0, 2},
                                  {1, 0, 1, 1, 0, 1},
                                  {1, 1, 0, 0, 0, 1},
                                  {1, 0, 0, 0, 0, 0},
                                  {0, 1, 0, 0, 0, 0},
                                  {0, 0, 0, 0, 0, 1}}),
                              horse));
  EXPECT_EQ(horse.OUMakeDate, "240415");
  EXPECT_EQ(horse.OUIndex.UXCode, kDecodedKey);
  EXPECT_EQ(horse.OUIndex.UXPtr, -2);
  EXPECT_EQ(horse.OUDecoded, 1);
  EXPECT_EQ(horse.OUIndex.UXName, SJ(u8"ゼルクテストホース"));
  EXPECT_EQ(horse.OUBamei2, SJ(u8"ロングネーム"));
  EXPECT_EQ(horse.OUBameiEng, "ZELQ TEST");
  EXPECT_EQ(horse.OUJraStable, 2);
  EXPECT_EQ(horse.OUSex, 1);
  EXPECT_EQ(horse.OUIndex.UXSex, 1);
  EXPECT_EQ(horse.OUKeiro, 3);
  EXPECT_EQ(horse.OUBirthday, "20200412");
  EXPECT_EQ(horse.OUTorokuDate, "20220601");
  EXPECT_EQ(horse.OUFName, "Deep Sky");
  EXPECT_EQ(horse.OUMName, SJ(u8"テストマーレ"));
  EXPECT_EQ(horse.OUMFCode, 10000004);
  EXPECT_EQ(horse.OUMFName, SJ(u8"ハハチチ"));
  EXPECT_EQ(horse.OUMMName, SJ(u8"ソボ"));
  EXPECT_EQ(horse.OUFMFCode, 10000008);
  EXPECT_EQ(horse.OUFMFName, SJ(u8"チチハハチチ"));
  EXPECT_EQ(horse.OUMMFCode, 10000012);
  EXPECT_EQ(horse.OUMMFName, SJ(u8"ソボチチ"));
  EXPECT_EQ(horse.OUChok.KCCode, 1234);
  // The record's own short name is used with its padding: three characters and a full-width blank
  // make 8 bytes.
  EXPECT_EQ(horse.OUChok.KCName, SJ(u8"調教師") + SJ(u8"　"));  // not in the table
  EXPECT_EQ(horse.OUShotai.substr(0, 4), SJ(u8"香港"));
  EXPECT_EQ(horse.OUIndex.UXBrdrCode, 123456);
  EXPECT_EQ(horse.OUBrdrName, SJ(u8"テスト牧場"));
  EXPECT_EQ(horse.OUSanti, SJ(u8"日高町富川東"));
  EXPECT_EQ(horse.OUOwnrCode, 654321);
  EXPECT_EQ(horse.OUOwnrName, SJ(u8"テストオーナー"));
  // Prize sums lose their last digit: 123456 gives 12345 and the jump prize 1000 gives 100.
  // OUHonsho is the sum of both, OUHonshoJ the jump part alone.
  EXPECT_EQ(horse.OUHonsho, 12345 + 100);
  EXPECT_EQ(horse.OUHonshoJ, 100);
  EXPECT_EQ(horse.OUFukasho, 500);
  EXPECT_EQ(horse.OUShutoku, 9876);
  EXPECT_EQ(horse.OUMark, '*');  // a sire named in Latin letters
  // Four counts per row: first, second, third and the rest, which adds the last three of the
  // record's six counts (1 + 0 + 5 = 6). Turf adds the right- and left-handed groups: 1 + 1, 1 +
  // 0, 0 + 1 and 2 + 2. The first row comes from the total group and not from the rows below,
  // hence 6 there against 5 for flat.
  const std::array<uint8_t, 28> dosu = {
      3, 2, 1, 6,   // all
      3, 2, 1, 5,   // flat: turf and dirt
      2, 1, 1, 4,   // turf: right- and left-handed
      1, 1, 0, 1,   // dirt
      0, 0, 0, 0,   // jumps
      1, 1, 0, 0,   // turf on heavy or bad going
      0, 0, 0, 1};  // dirt on heavy or bad going
  EXPECT_EQ(horse.OUDosu, dosu);

  ASSERT_EQ(horse.OURuns.size(), 7u);
  // Weeks back to the run before. Twelve days already count as two weeks and eleven as one, so
  // neither cutting 12/7 to 1 nor rounding 11/7 to 2 would do. The fifth run has another on the
  // same day and the sixth has none before it: 0 for both.
  const int weeks[] = {2, 2, 2, 1, 0, 0};
  for (size_t i = 0; i < 6; ++i) {
    const OS_UD& run = horse.OURuns[i];
    SCOPED_TRACE(kRunIds[i]);
    EXPECT_EQ(run.OSStatus, kRunNotLoaded);
    EXPECT_EQ(RunDate6(run), std::string(kRunIds[i]).substr(2, 6));
    EXPECT_EQ(RunRunnerKey(run).substr(0, 2), std::string(kRunIds[i]).substr(8, 2));
    EXPECT_EQ(run.OSUmaban, std::string(kRunIds[i]).substr(16, 2));
    EXPECT_EQ(run.OSKankaku, weeks[i]);
  }
  // Of the two runs of 9 February the one at racecourse 08 sorts as the newer.
  EXPECT_EQ(horse.OURuns[4].OSJyoCD, "08");
  EXPECT_TRUE(IsEndEntry(horse.OURuns[6]));
  EXPECT_EQ(horse.OURuns[6].OSJyoCD, "  ");
}

TEST_F(HorseDecodingTest, PlacingCountsWrapInTheirEightBits) {
  O_UD horse;
  ASSERT_TRUE(Store().DecodeUmaRecord(Um({{0, 0, 0, 100, 100, 100}, {200, 0, 0, 0, 0, 0},
                                  {100, 0, 0, 0, 0, 0}}),
                              horse));
  // 300 does not fit in eight bits and leaves 44. The sums overflow in different places: 100 + 100
  // + 100 within one group, 200 + 100 across the two turf groups, and turf plus dirt for flat.
  EXPECT_EQ(horse.OUDosu[kDosuAll * 4 + 3], 300 - 256);
  EXPECT_EQ(horse.OUDosu[kDosuTurf * 4], 300 - 256);
  EXPECT_EQ(horse.OUDosu[kDosuFlat * 4], 300 - 256);
  // No race history: only the end entry.
  ASSERT_EQ(horse.OURuns.size(), 1u);
  EXPECT_TRUE(IsEndEntry(horse.OURuns[0]));
}

TEST_F(HorseDecodingTest, OtherKindsAndShortRecords) {
  O_UD horse;
  EXPECT_FALSE(Store().DecodeUmaRecord("SK" + Um().substr(2), horse));
  EXPECT_FALSE(Store().DecodeUmaRecord("", horse));
  // A refused record leaves the horse without even an end entry, so OURuns.back() must not be
  // called on it.
  EXPECT_EQ(horse.OUDecoded, 0);
  EXPECT_TRUE(horse.OURuns.empty());
  // Shortened records still decode and still get their end entry. A field beyond the cut comes out
  // blank, as the owner's name does at 900 bytes; at 1100 it is complete.
  for (size_t cut : {size_t{2}, size_t{30}, size_t{220}, size_t{900}, size_t{1100}}) {
    O_UD part;
    ASSERT_TRUE(Store().DecodeUmaRecord(Um().substr(0, cut), part)) << cut;
    EXPECT_EQ(part.OUDecoded, 1);
    EXPECT_EQ(part.OUOwnrName, cut > 960 ? SJ(u8"テストオーナー") : "") << cut;
    EXPECT_TRUE(IsEndEntry(part.OURuns.back()));
    O_UD foal;
    EXPECT_TRUE(Store().DecodeSankuRecord(Um().substr(0, cut).replace(0, 2, "SK"), "", foal)) << cut;
  }
}

TEST_F(HorseDecodingTest, OffspringWithoutANameIsCalledAfterItsDam) {
  // A foal called after its dam gets her name in half-width katakana, の and the two-digit birth
  // year. In the third case 16 half-width bytes and の make 18, and the year falls off.
  struct Case {
    const char* label;
    std::string dam;  // name in the breeding-horse master; empty: not there
    std::string given;
    std::string expected;
  } cases[] = {
      {"named by the caller", SJ(u8"テストマーレ"), SJ(u8"ゼルクフォール"), SJ(u8"ゼルクフォール")},
      {"after the dam", SJ(u8"テストマーレ"), "", SJ(u8"ﾃｽﾄﾏｰﾚの22")},
      {"cut to 18 bytes", SJ(u8"アイウエオカキクケコサシスセソタ"), "",
       SJ(u8"ｱｲｳｴｵｶｷｸｹｺｻｼｽｾｿﾀの")},
      {"no dam", "", "", ""},
  };
  for (const Case& c : cases) {
    // A fresh store for each case, so that the dam registered in one case cannot name the foal of
    // the next.
    test::TestVlm env;
    TVLM& v = env.vlm();
    ASSERT_TRUE(v.EntJvBR(test::PersonRecord("BR", 77, SJ(u8"テスト牧場"))));
    ASSERT_TRUE(v.EntJvHN(test::HnRecord({1001, 1, SJ(u8"テストサイアー")})));
    if (!c.dam.empty()) { ASSERT_TRUE(v.EntJvHN(test::HnRecord({2001, 2, c.dam}))); }
    ASSERT_TRUE(v.EntJvHN(test::HnRecord({1002, 1, SJ(u8"ハハチチ")})));
    JvRecordBuilder b("SK");
    b.Header('1', "20240501").Set("KettoNum", "2022000001").Set("BirthDate", "20220315");
    b.Set("SexCD", 2).Set("KeiroCD", 4).Set("BreederCode", 77).Set("SanchiName", SJ(u8"新冠町"));
    // Just numbers are set here: 0 is the sire, 1 the dam, 4 the dam's sire, 5 the dam's dam. The
    // names come from the breeding-horse master; 2002 and 2003 are not registered there, and their
    // codes are kept all the same.
    b.SetAt("HansyokuNum", 0, 1001).SetAt("HansyokuNum", 1, 2001).SetAt("HansyokuNum", 4, 1002);
    b.SetAt("HansyokuNum", 5, 2002).SetAt("HansyokuNum", 13, 2003);
    ASSERT_TRUE(b.ok()) << b.error();
    O_UD horse;
    ASSERT_TRUE(Store().DecodeSankuRecord(b.record(), c.given, horse));
    SCOPED_TRACE(c.label);
    EXPECT_EQ(horse.OUIndex.UXName, c.expected);
    EXPECT_EQ(horse.OUIndex.UXCode, "22000001");
    EXPECT_EQ(horse.OUIndex.UXPtr, -3);
    EXPECT_EQ(horse.OUDecoded, 1);
    EXPECT_EQ(horse.OUJraStable, 0);
    EXPECT_EQ(horse.OUChok.KCCode, 0);
    EXPECT_EQ(horse.OUChok.KCRecNo, -1);
    EXPECT_EQ(horse.OUSex, 2);
    EXPECT_EQ(horse.OUIndex.UXKeiro, 4);
    EXPECT_EQ(horse.OUBirthday, "20220315");
    EXPECT_EQ(horse.OUSanti, SJ(u8"新冠町　　　"));  // the first 12 bytes
    EXPECT_EQ(horse.OUBrdrName, SJ(u8"テスト牧場"));
    EXPECT_EQ(horse.OUFName, SJ(u8"テストサイアー"));
    EXPECT_EQ(horse.OUMName, c.dam);
    EXPECT_EQ(horse.OUMFName, SJ(u8"ハハチチ"));
    EXPECT_EQ(horse.OUIndex.UXKtM2Code, 2002);
    EXPECT_EQ(horse.OUIndex.UXKtM3Code, 2003);
    EXPECT_EQ(horse.OUMark, ' ');
    ASSERT_EQ(horse.OURuns.size(), 1u);
    EXPECT_TRUE(IsEndEntry(horse.OURuns[0]));
  }
}

TEST_F(HorseDecodingTest, ItemTextsFallBackOnTheIndexEntryAndTheMasters) {
  ASSERT_TRUE(vlm().StoreUmaRecord(Um()));
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({10000001, 2, SJ(u8"テストマーレ")})));
  UmaIndexEntry stored;
  // The entry is set up from little more than the key, so the texts below come out of the stored
  // record.
  InitUmaIndexEntry(stored, kDecodedKey, 1);
  struct Case {
    int kind;
    std::string expected;
  } withRecord[] = {
      {0, SJ(u8"テスト牧場")}, {1, SJ(u8"テストオーナー")}, {2, "03"}, {3, "200412"},
      {4, SJ(u8"日高町富川東")}, {5, SJ(u8"香港") + SJ(u8"　　　")}, {6, "Deep Sky"},
      {7, SJ(u8"テストマーレ")}, {8, SJ(u8"ハハチチ")}, {9, SJ(u8"ソボ")}, {10, "00012345"},
      {11, "00000500"}, {12, "00009876"}, {13, "00000000"}, {14, ""},
  };
  for (const Case& c : withRecord) EXPECT_EQ(Store().GetUmaItemText(stored, c.kind), c.expected) << c.kind;

  // A horse without a horse record: the index entry and the masters.
  UmaIndexEntry none;
  // Here the entry's own fields answer: kind 3 puts the key's first two digits before UXBirth (21
  // and 0305), and kind 10 multiplies UXHonsho by ten and pads it to eight digits. 10000001 is
  // found in the master; 55555555 is not and comes back in brackets.
  InitUmaIndexEntry(none, "21009999", 2);
  none.UXBirth = "0305";
  none.UXKeiro = 7;
  none.UXHonsho = 1234;
  none.UXKtM1Code = 10000001;
  none.UXKtM2Code = 55555555;
  struct Case2 {
    int kind;
    std::string expected;
  } withoutRecord[] = {
      {0, "(0)"}, {2, "07"}, {3, "210305"}, {4, ""}, {6, "(0)"},
      {7, SJ(u8"テストマーレ")}, {8, ""}, {9, "(55555555)"}, {10, "00012340"}, {13, ""},
  };
  for (const Case2& c : withoutRecord) EXPECT_EQ(Store().GetUmaItemText(none, c.kind), c.expected) << c.kind;
}

TEST_F(HorseDecodingTest, BlankRecordItemsGiveTheRecordsCodeInBrackets) {
  JvRecordBuilder b("UM");
  b.Header('1', "20240415").Set("KettoNum", std::string("20") + kDecodedKey).Set("SexCD", 1);
  b.Set("BirthDate", "20200412").Set("Bamei", SJ(u8"ブランク"));
  b.Set("BreederCode", 0).SetAt("Ketto3HansyokuNum", 1, 0);
  ASSERT_TRUE(b.ok()) << b.error();
  ASSERT_TRUE(vlm().StoreUmaRecord(b.record()));
  UmaIndexEntry entry;
  InitUmaIndexEntry(entry, kDecodedKey, 1);
  // The code is shown as it stands in the record, zeros included: six digits for the breeder,
  // eight for the dam. Code 0 from an index entry gives a plain (0) instead.
  EXPECT_EQ(Store().GetUmaItemText(entry, 0), "(000000)");
  EXPECT_EQ(Store().GetUmaItemText(entry, 7), "(00000000)");
  // Slot 4 was not set, so its number is eight blanks.
  EXPECT_EQ(Store().GetUmaItemText(entry, 8), "(        )");
}

}  // namespace
}  // namespace zelq
