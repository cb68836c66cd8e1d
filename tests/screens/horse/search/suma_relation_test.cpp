// The relation scans of the horse list over the index and offspring files
// of a small stored data folder. Today is 2024-06-01: a key "21....." is a
// 3-year-old. Dam 12000001 (born 2010) has her dam 12000002.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/sjis_literal.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_relation.h"
#include "support/test_vlm.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

constexpr int kDam = 12000001, kDamDam = 12000002, kOtherDam = 12000009;

// Tests fill this by position, as in {"22100001", 1, kDam, kDamDam, 123456, 654321}, so a change
// in the order of the fields would silently change what they store.
struct RelHorse {
  std::string key;
  int sex = 1;
  int dam = kDam, damDam = kDamDam;
  int owner = 0, breeder = 0, sire = 11000001;
};

std::string RelUm(const RelHorse& h) {
  devtools::JvRecordBuilder b("UM");
  b.Header('1', "20240501").Set("KettoNum", "20" + h.key).Set("DelKubun", "0");
  // The birth year comes from the key: "24100001" is born on 2024-04-05 and has age 0 in 2024.
  b.Set("RegDate", "20230601").Set("DelDate", "00000000").Set("BirthDate", "20" + h.key.substr(0, 2) + "0405");
  b.Set("Bamei", SJ(u8"ゼルクスター")).Set("ZaikyuFlag", "1").Set("SexCD", h.sex).Set("KeiroCD", 2);
  // Slot 0 is the sire, 1 the dam and 5 the dam's dam; the relation scans depend on the last two.
  b.SetAt("Ketto3HansyokuNum", 0, h.sire).SetAt("Ketto3HansyokuNum", 1, h.dam).SetAt("Ketto3HansyokuNum", 5, h.damDam);
  b.Set("ChokyosiCode", 1001).Set("BanusiCode", h.owner).Set("BreederCode", h.breeder);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// The offspring record of the same horse. It carries the breeder but no owner, so h.owner has no
// effect here.
std::string RelSk(const RelHorse& h) {
  devtools::JvRecordBuilder b("SK");
  b.Header('1', "20240501").Set("KettoNum", "20" + h.key).Set("BirthDate", "20" + h.key.substr(0, 2) + "0310");
  b.Set("SexCD", h.sex).Set("KeiroCD", 1).Set("SankuMochiKubun", "0").Set("BreederCode", h.breeder);
  b.SetAt("HansyokuNum", 0, h.sire).SetAt("HansyokuNum", 1, h.dam).SetAt("HansyokuNum", 5, h.damDam);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

// The birth year is what tells two mares with the same dam apart in the extended and dam's dam
// scans.
std::string RelHn(int number, int year) {
  devtools::JvRecordBuilder b("HN");
  b.Header('1', "20240501").Set("HansyokuNum", number).Set("Bamei", SJ(u8"ハハウマ")).Set("BirthYear", year).Set("SexCD", 2);
  EXPECT_TRUE(b.ok()) << b.error();
  return b.Take();
}

class SumaRelationTest : public test::VlmTest {
 protected:
  void Um(const RelHorse& h) { ASSERT_TRUE(Vlm().StoreUmaRecord(RelUm(h))); }
  void Sk(const RelHorse& h) { ASSERT_TRUE(Vlm().EntJvSK(RelSk(h))); }
  void Hn(int number, int year) { ASSERT_TRUE(Vlm().EntJvHN(RelHn(number, year))); }
  // Keeps the list order, so the tests check the order of the scan as well as its choice.
  static std::vector<std::string> Keys(const SumaList& list) {
    std::vector<std::string> keys;
    for (const TXuma& h : list.Horses) keys.emplace_back(h.UXCode.view());
    return keys;
  }
  // The dam's siblings over the ages, with the dam born in 2010.
  std::vector<std::string> Siblings(int low, int high, bool unregistered = false, bool extended = false,
                                    const SumaWaitPoll& poll = {}) {
    SumaList list;
    list.IncludeUnregistered = unregistered ? 1 : 0;
    // The search key is the dam's number followed by her own dam's number, 8 digits each.
    LoadDamOffspring(list, "1200000112000002", low, 2010, high, extended, poll);
    return Keys(list);
  }
};

TEST_F(SumaRelationTest, SiblingsTakeTheFirstFoalOfEachYearNewestFirst) {
  Um({"24100001"});
  Um({"23100001"});
  Um({"23100002", 2});  // part 2 of a year already found in part 1
  // Sex 2 puts this filly in part 2. She is still found, because the only 2022 foal in part 1 has
  // another dam and so does not end the year.
  Um({"22100003", 2});
  Um({"22100004", 1, kOtherDam});
  // Ages 0..0 read only the current birth year.
  EXPECT_EQ(Siblings(0, 0), (std::vector<std::string>{"24100001"}));
  EXPECT_EQ(Siblings(0, 5), (std::vector<std::string>{"24100001", "23100001", "22100003"}));
}

TEST_F(SumaRelationTest, FoalsOnlyInTheOffspringFilesNeedUnregisteredHorses) {
  Sk({"21100005"});
  Sk({"21100006", 1});  // a second foal of the year is not looked for
  Um({"21100009", 2});  // part 2: the part 1 offspring record ended the year
  // Empty although 21100009 is registered: the offspring record found for part 1 closes the year
  // even when it may not be listed.
  EXPECT_EQ(Siblings(3, 3), std::vector<std::string>{});
  EXPECT_EQ(Siblings(3, 3, true), (std::vector<std::string>{"21100005"}));
}

TEST_F(SumaRelationTest, TheExtendedSearchFindsADamUnderAnotherNumber) {
  Hn(kOtherDam, 2010);
  // The dam has another number, but she shares the dam's dam and the birth year 2010 with the mare
  // searched for, which the extended search takes as the same mare.
  Um({"22100007", 1, kOtherDam, kDamDam});
  Um({"21100008", 1, 12000010, kDamDam});  // born another year: not the same mare
  Hn(12000010, 2012);
  // The plain search goes by the dam's number alone and finds neither foal.
  EXPECT_EQ(Siblings(0, 5), std::vector<std::string>{});
  EXPECT_EQ(Siblings(0, 5, false, true), (std::vector<std::string>{"22100007"}));
}

TEST_F(SumaRelationTest, AStopInTheSecondYearKeepsTheFirstYearsFoals) {
  Um({"23100001"});
  Um({"22100002"});
  // The poll text begins with the age padded to two characters, so " 2" matches age 2, birth year
  // 2022, and not an age in the twenties.
  const auto stopAtAge2 = [](std::string_view text) { return text.substr(0, 2) == " 2"; };
  EXPECT_EQ(Siblings(1, 5, false, false, stopAtAge2), (std::vector<std::string>{"23100001"}));
}

// Two foals of the same year and sex are stored for each dam, so they share one index file and
// only the early end of the scan can hide the second.
TEST_F(SumaRelationTest, ADamScanEndsItsFileAtTheFirstFoalButForOneMare) {
  for (const int dam : {kDam, kSumaEveryFoalDam}) {
    Um({dam == kDam ? "22100001" : "22100011", 1, dam});
    Um({dam == kDam ? "22100002" : "22100012", 1, dam});
  }
  SumaList one, every;
  EXPECT_TRUE(ScanIndexByDam(one, 0, 5, "12000001", 0, 0, {}));
  EXPECT_EQ(one.count(), 1);
  // The number is that of kSumaEveryFoalDam, the mare whose file is read to its end.
  ScanIndexByDam(every, 0, 5, "12215872", 0, 0, {});
  EXPECT_EQ(every.count(), 2);
}

TEST_F(SumaRelationTest, ADamsDamScanChecksTheDamsBirthYear) {
  Hn(kDam, 2010);
  Hn(kOtherDam, 2011);
  Um({"22100001", 1, kDam});
  Um({"22100002", 2, kOtherDam});
  SumaList list;
  // The final 1 makes the number that of the dam's dam, and 2010 is the birth year her daughter
  // must have. Both foals descend from 12000002, but the dam of the second was born in 2011.
  ScanIndexByDam(list, 0, 5, "12000002", 2010, 1, {});
  EXPECT_EQ(Keys(list), (std::vector<std::string>{"22100001"}));
}

TEST_F(SumaRelationTest, SiblingAgesRunFromTheDamsThirdToHer36thYear) {
  struct Case { int damYear, low, high; };
  // A foal's age is the dam's age less her age at its birth, never below 0. Born 2004 she is 20:
  // 20 - 3 = 17 is the highest, and 20 - 36 falls below 0. Born 1979 she is 45, giving 45 - 36 = 9
  // to 45 - 3 = 42. Born 2022, both ends become 0.
  for (const Case c : {Case{2004, 0, 17}, Case{1979, 9, 42}, Case{2022, 0, 0}}) {
    const SumaAgeRange r = SiblingAgeRange(2024, c.damYear);
    EXPECT_EQ(r.low, c.low) << c.damYear;
    EXPECT_EQ(r.high, c.high) << c.damYear;
  }
}

TEST_F(SumaRelationTest, PersonScansCompareThePackedCodes) {
  Um({"22100001", 1, kDam, kDamDam, 123456, 654321});
  Um({"21100002", 2, kDam, kDamDam, 123456, 7});
  Um({"21100003", 1, kDam, kDamDam, 7, 654321});
  Sk({"23100004", 1, kDam, kDamDam, 0, 654321});
  Sk({"22100001", 1, kDam, kDamDam, 0, 654321});  // registered already
  SumaList owner;
  // Kind 3 compares the owner code. The offspring files hold no owner, and IncludeUnregistered
  // stays 0.
  ScanIndexByPerson(owner, 3, 123456, 5, 0);
  EXPECT_EQ(Keys(owner), (std::vector<std::string>{"22100001", "21100002"}));
  EXPECT_EQ(owner.IncludeUnregistered, 0);
  SumaList breeder;
  ScanIndexByPerson(breeder, 8, 654321, 5, 0);
  // Kind 8, the breeder, switches unregistered horses on by itself, which is how 23100004 gets in
  // from the offspring files. 22100001 is in both kinds of file and must be listed once.
  EXPECT_EQ(breeder.IncludeUnregistered, 1);
  EXPECT_EQ(Keys(breeder), (std::vector<std::string>{"23100004", "22100001", "21100003"}));
}

// Horses with a comment: 22100001 "Fast mare", 22100002 "slow", 21100003
// "fast again" (age 3), 24100004 (age 0, outside 1..5) "fast".
class SumaCommentLoadTest : public SumaRelationTest {
 protected:
  void SetUp() override {
    SumaRelationTest::SetUp();
    // 23100005 gets no comment below although its age fits, so it would show up if the load took
    // horses without one.
    for (const char* key : {"22100001", "22100002", "21100003", "24100004", "23100005"}) Um({key});
    ASSERT_TRUE(SetUmaComment("22100001", "Fast mare", false));
    ASSERT_TRUE(SetUmaComment("22100002", "slow", false));
    ASSERT_TRUE(SetUmaComment("21100003", "fast again", false));
    ASSERT_TRUE(SetUmaComment("24100004", "fast", false));
  }
  // Loads ages 1 to 5 and sorts the keys, so the cases do not depend on the order in which
  // comments are read. It also checks that the returned number equals the horses added to the
  // empty list.
  std::vector<std::string> Load(std::string_view word, bool ignoreCase, bool regex, std::string* error = nullptr) {
    SumaList list;
    std::string said;
    const int added = LoadCommentHorses(list, 1, 5, word, ignoreCase, regex, &said);
    EXPECT_EQ(added, list.count());
    if (error != nullptr) *error = said;
    std::vector<std::string> keys = Keys(list);
    std::sort(keys.begin(), keys.end());
    return keys;
  }
};

TEST_F(SumaCommentLoadTest, TheWordPicksCommentedHorsesOfTheAges) {
  struct Case {
    const char* word;
    bool ignoreCase, regex;
    std::vector<std::string> keys;
  };
  // 24100004 is in no row although its comment is "fast", because it is 0 years old. "Fast mare"
  // matches "fast" only when case is ignored.
  const Case cases[] = {
      {"", false, false, {"21100003", "22100001", "22100002"}},  // every comment, no uncommented horse
      {"fast", false, false, {"21100003"}},
      {"fast", true, false, {"21100003", "22100001"}},
      {"^s.o", false, true, {"22100002"}},  // a pattern, not the text "^s.o"
      {"^s.o", false, false, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Load(c.word, c.ignoreCase, c.regex), c.keys) << c.word;
}

TEST_F(SumaCommentLoadTest, APatternThatCannotRunIsSaid) {
  std::string error;
  // An unclosed group is no valid pattern: no horse is loaded, and the message quotes the pattern
  // in brackets.
  EXPECT_TRUE(Load("(", false, true, &error).empty());
  EXPECT_EQ(error, SJ(u8"エラー[") + "(]");
}

TEST_F(SumaRelationTest, PersonTitlesNameTheRelation) {
  EXPECT_EQ(SumaPersonTitle(1, SJ(u8"テスト"), 2, 12), SJ(u8"調教師 [テスト] の管理馬 ( 2歳～12歳 )"));
  EXPECT_EQ(SumaPersonTitle(9, "X", 0, 3), SJ(u8"種牡馬 [X] の産駒 ( 0歳～3歳 )"));
  // A kind without a word of its own gives an empty string.
  EXPECT_EQ(SumaPersonWord(5), "");
}

}  // namespace
}  // namespace zelq
