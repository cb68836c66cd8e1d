/*
 * Checks the search for foals by their parents, the rebuilding of a damaged or absent index, and
 * the filling of an offspring row. The fixture stores three foals of 2022 through EntJvSK, which
 * writes the data file and an index holding the parents of each foal. Searches rely on that index;
 * when it looks implausible the user is asked, and consent leads to a rebuild and a second search.
 * Answers are scripted in the messenger before the call that asks for them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "breeding_fixtures.h"
#include "foundation/sjis_literal.h"
#include "store/sanku_files.h"

namespace zelq {
namespace {

using test::SkFoal;
using test::SkRecord;

class SankuSearchTest : public test::StoreFixture {
 protected:
  void SetUp() override {
    // Two foals of sire 10000001 (one of dam 20000001), one of sire 10000002.
    Store("22000001", 10000001, 20000001);
    Store("22000002", 10000002, 20000002);
    Store("22000003", 10000001, 20000003);
  }
  void Store(const std::string& key, int sire, int dam) {
    SkFoal f;
    f.key = key;
    f.sire = sire;
    f.dam = dam;
    f.secondDam = 20000009;
    f.thirdDam = 20000008;
    f.breeder = 123456;
    // ASSERT_TRUE needs a function returning void, and a failure leaves just this helper, so SetUp
    // would go on to the next foal.
    ASSERT_TRUE(vlm().EntJvSK(SkRecord(f)));
  }
  std::filesystem::path Index() const { return Data("UM_DATA/2022/SK20221.IDX"); }
  static std::string KeyOf(const std::string& record) {
    // The length check comes first because substr throws when its start lies beyond the end of the
    // record.
    return record.size() < 21 ? "" : record.substr(13, 8);
  }
};

TEST_F(SankuSearchTest, FoalsOfAParentOrOfBoth) {
  struct Case {
    const char* parent;
    // 1 searches the sires and 2 the dams, so the dam 20000002 asked for as a sire gives nothing.
    // Sixteen digits name sire and dam together, and seven digits match nothing. Of two foals by
    // one sire the first stored is returned.
    int which;
    const char* key;
  } cases[] = {
      {"10000001", 1, "22000001"}, {"10000002", 1, "22000002"}, {"20000003", 2, "22000003"},
      {"20000002", 1, ""},         {"1000000120000003", 1, "22000003"},
      {"1000000", 1, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.parent);
    EXPECT_EQ(KeyOf(vlm().FindSankuByParent("22", c.parent, c.which, 1)), c.key);
  }
  EXPECT_EQ(vlm().ListSankuBySire("22", "10000001", 1), "2200000122000003");
  EXPECT_EQ(vlm().ListSankuBySire("22", "10000009", 1), "");
  EXPECT_EQ(vlm().ListSankuBySire("22", "1000000120000003", 1), "");
  EXPECT_EQ(vlm().ListSankuBySire("22", "10000001", 2), "");  // no such file
  // A search without a result is no reason for a message.
  EXPECT_TRUE(messenger().texts().empty());
}

// An index consists of halves of eight bytes, one for each parent. The limit is not a plain share:
// 1 zero-led half in 12 passes, while 20 in 240, the same share, does not.
TEST(SankuIndexCheck, ZeroLedHalvesMakeAnIndexImplausible) {
  struct Case {
    int halves;
    int zeroLed;
    bool plausible;
  } cases[] = {{12, 1, true}, {12, 2, false}, {240, 19, true}, {240, 20, false}, {2, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.halves * 100 + c.zeroLed);
    std::string index(static_cast<size_t>(c.halves) * 8, '1');
    for (int h = 0; h < c.zeroLed; ++h) index[static_cast<size_t>(h) * 8] = '\0';
    EXPECT_EQ(TVLM::CheckSankuIndex(index), c.plausible);
  }
}

TEST_F(SankuSearchTest, ADamagedIndexIsRebuiltWithConsentAndSearchedAgain) {
  const std::string good = ReadAll(Index());
  for (Answer answer : {Answer::kNo, Answer::kYes}) {
    // The file keeps its length, so its content alone gives the damage away. It is damaged anew on
    // each turn, and the refusal must leave it as it is.
    WriteAll(Index(), std::string(good.size(), '\0'));
    messenger().Script(answer);
    const std::string found = vlm().ListSankuBySire("22", "10000001", 1);
    EXPECT_EQ(found, answer == Answer::kYes ? "2200000122000003" : "");
    EXPECT_EQ(ReadAll(Index()) == good, answer == Answer::kYes);
  }
  const std::vector<std::string>& texts = messenger().texts();
  ASSERT_EQ(texts.size(), 5u);  // warning, question; warning, question, rebuilt
  EXPECT_EQ(texts[0], SJ(u8"2022年産牡馬の産駒データインデックスファイルに異常がありますので、"
                         u8"再構築します."));
  EXPECT_EQ(texts[1], SJ(u8"産駒データのインデックスを更新しますか？ (対象：2～2歳)"));
  EXPECT_EQ(texts[4], SJ(u8"ファイルを再構築しました.\r\n\r\n再度検索します."));
  EXPECT_FALSE(env_.progress().shown());
}

TEST_F(SankuSearchTest, RebuildWritesEveryIndexOfTheYears) {
  std::filesystem::remove(Index());
  messenger().Script(Answer::kYes);
  EXPECT_TRUE(vlm().RebuildSankuIndex(2021, 2022));
  // Three foals at 16 bytes each, recovered from the data file alone.
  EXPECT_EQ(ReadAll(Index()).size(), 48u);
  EXPECT_FALSE(std::filesystem::exists(Data("UM_DATA/2022/SK20222.IDX")));
  // The question names ages, not years: 2022 counts as 2 and 2021 as 3.
  EXPECT_EQ(messenger().texts().back(),
            SJ(u8"産駒データのインデックスを更新しますか？ (対象：2～3歳)"));
  messenger().Script(Answer::kNo);
  EXPECT_FALSE(vlm().RebuildSankuIndex(2022, 2022));
}

TEST_F(SankuSearchTest, OffspringRowIsFilledOnceAndNamedAfterItsDam) {
  test::HnHorse dam;
  dam.number = 20000001;
  dam.sex = 2;
  // Fifteen characters: in half-width they take 15 bytes, and "の" takes two more, which leaves one
  // of the 18 bytes for the first digit of the year.
  dam.name = SJ(u8"ヒカリノウミノカナタヘイクヨル");
  ASSERT_TRUE(vlm().EntJvHN(test::HnRecord(dam)));
  SankuRow row;
  row.key = "22000001";
  const std::string record = vlm().FillSankuRow(row);
  EXPECT_EQ(KeyOf(record), "22000001");
  EXPECT_EQ(row.marker, -2);
  EXPECT_EQ(row.sex, 1);
  EXPECT_EQ(row.coat, 3);
  EXPECT_EQ(row.birthMonthDay, "0315");
  EXPECT_EQ(row.breeder, 123456);
  EXPECT_EQ(row.sire, 10000001);
  EXPECT_EQ(row.dam, 20000001);
  EXPECT_EQ(row.secondDam, 20000009);
  EXPECT_EQ(row.thirdDam, 20000008);
  // Half-width dam's name, "の" and the year, cut to 18 bytes.
  EXPECT_EQ(row.name, SJ(u8"ﾋｶﾘﾉｳﾐﾉｶﾅﾀﾍｲｸﾖﾙ") + SJ(u8"の") + "2");
  EXPECT_EQ(vlm().FillSankuRow(row), "");  // filled already

  // No breeding record was entered for this foal's dam, so the row is filled but its name stays
  // empty.
  SankuRow unknownDam;
  unknownDam.key = "22000002";
  unknownDam.name = "";
  EXPECT_NE(vlm().FillSankuRow(unknownDam), "");
  EXPECT_EQ(unknownDam.name, "");
  SankuRow missing;
  missing.key = "22000099";
  EXPECT_EQ(vlm().FillSankuRow(missing), "");
  // The marker tells the outcomes apart: -2 for a filled row, -1 for a key without a record.
  EXPECT_EQ(missing.marker, -1);
}

}  // namespace
}  // namespace zelq
