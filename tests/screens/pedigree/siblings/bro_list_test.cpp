// The sibling search's rows and searches over records registered through
// the store: the row builders, the dam-name list lines, the three steps of
// the age loop with the extended search, stopping, clearing, the slots'
// names and the record texts.
#include "screens/pedigree/siblings/bro_list.h"

#include <gtest/gtest.h>

#include <string>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "devtools/jv_record_builder.h"
#include "foundation/blank_text.h"
#include "foundation/sjis_literal.h"
#include "screens/pedigree/siblings/bro_window.h"

namespace zelq {
namespace bro_list_test {

// Converts a UTF-8 literal to Shift_JIS, the encoding of the record fields and the expected texts.
// Widths and length limits below count Shift_JIS bytes, so a full-width kana counts as two.
std::string U(const char8_t* text) { return detail::SjisFromU8(text); }

// Breeding numbers of the fixture: the dam 102 is registered a second time
// as 103 (same dam 110, same birth year); 104 is an unrelated mare.
class BroListTest : public test::StoreFixture {
 protected:
  // The record numbers depend on each other: the dams 110 and 111 given here return as the foals'
  // second dams in Um, and only 102 has a pedigree number. The current year is 2024 in these
  // tests, so a horse of 2022 is 2 years old and one of 2019 is 5.
  void SetUp() override {
    Hn(101, 1, u8"チチウマ", 2005);
    Hn(102, 2, u8"サクラヒメ", 2008, 0, 110, "2008104567");
    Hn(103, 2, u8"サクラヒメ", 2008, 0, 110);
    Hn(104, 2, u8"ベツノウマ", 2010, 0, 111);
    Hn(105, 1, u8"ハハチチ", 1995);
    ASSERT_TRUE(vlm().EntJvBR(test::PersonRecord("BR", 500, U(u8"ゼルク牧場"))));
    // The row's horse, its siblings, a colt and a filly of one year, a foal
    // under the mare's second number and one of another mare.
    Um("2020100001", u8"ホンバ", 1, 102, 1000, 800, {3, 1, 0, 5});
    // This colt and the filly after it share dam and birth year, so both compete for the single
    // age 2 slot.
    Um("2022100002", u8"オトウト", 1, 102);
    Um("2022100003", u8"イモウト", 2, 102);
    // Registered under 103, so a search by number 102 alone misses it. Only the extended search
    // brings it into the age 3 slot.
    Um("2021100004", u8"ベツバンゴウ", 2, 103);
    // Same sire and birth year as the foal of 103 but another dam. It must stay out even when the
    // age 3 slot is otherwise empty.
    Um("2021100005", u8"タニン", 1, 104);
    // Known from the offspring data only.
    Sk("19100006", 1, 102);
  }
  // Registers one breeding horse. Hn, Um and Sk return void because ASSERT_TRUE leaves the
  // function with a plain return.
  void Hn(int number, int sex, const char8_t* name, int year, int sire = 0, int dam = 0,
          const std::string& ketto = "") {
    test::HnDetails more;
    more.kettoNum = ketto;
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({number, sex, U(name), year, sire, dam}, more)));
  }
  // Registers one racehorse in the master data. The sire is fixed at 101, and the dam's name and
  // her own dam follow from the dam number: 104 gives ベツノウマ and 111, any other number サクラヒメ and
  // 110. The placings are firsts, seconds, thirds and the rest; left out, they are all zero and
  // the horse counts as unraced.
  void Um(const std::string& ketto, const char8_t* name, int sex, int dam, int main = 0,
          int earned = 0, std::array<int, 4> placings = {}) {
    test::UmHorse h;
    h.ketto = ketto;
    h.name = U(name);
    h.sex = sex;
    h.sire = 101;
    h.dam = dam;
    h.secondDam = dam == 104 ? 111 : 110;
    h.sireName = U(u8"チチウマ");
    h.damName = U(dam == 104 ? u8"ベツノウマ" : u8"サクラヒメ");
    h.damSireName = U(u8"ハハチチ");
    h.breederName = U(u8"ゼルク牧場");
    h.main = main;
    h.earned = earned;
    h.first = placings[0];
    h.second = placings[1];
    h.third = placings[2];
    h.other = placings[3];
    ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(h)));
  }
  // Registers a foal in the offspring data, which is given numbers for sire, dam and breeder but
  // no names. The key is the eight-digit form without the century, so the birth date comes from
  // its first two digits: 19100006 gives 20190401.
  void Sk(const std::string& key, int sex, int dam) {
    test::SkFoal f;
    f.key = key;
    f.sex = sex;
    f.sire = 101;
    f.dam = dam;
    f.secondDam = 110;
    f.breeder = 500;
    f.birthDate = "20" + key.substr(0, 2) + "0401";
    ASSERT_TRUE(vlm().EntJvSK(test::SkRecord(f)));
  }
  // Slots start at age 2, so age 5 is slots[3]. An age below 2 would wrap around in the cast and
  // index far outside the slots.
  static std::string Slot(const TBrotherListTable& row, int age) {
    return row.slots[static_cast<size_t>(age - 2)].UXCode.str();
  }
  // GoogleTest builds a new fixture object for each test, so every test starts with an unused
  // list. Tests that need a second search state declare their own BroList.
  BroList list;
};

TEST_F(BroListTest, SiblingRowsFromKeys) {
  std::string failure;
  // The keys are joined without separators, eight digits each: 20100001 twice, then 99999999.
  ASSERT_TRUE(list.StartBrotherSearch("201000012010000199999999", &failure));
  ASSERT_EQ(list.Count(), 3);  // a key given twice gives two rows
  for (int i = 0; i < 2; ++i) {
    const TBrotherListTable& row = list.Row(i);
    EXPECT_EQ(row.horse.UXCode.str(), "20100001");
    EXPECT_EQ(row.damName, U(u8"サクラヒメ"));
    EXPECT_EQ(row.sireName, U(u8"チチウマ"));
    EXPECT_EQ(row.damSireName, U(u8"ハハチチ"));
    EXPECT_EQ(row.DamNo(), 102);
    EXPECT_EQ(row.damBirthYear, 2008);
    EXPECT_EQ(row.horseSex, 1);
    // The breeding record of 102 does hold a pedigree number, but a sibling search does not copy
    // it to the row.
    EXPECT_TRUE(row.damPedigreeNo.empty());
  }
  // A key found nowhere: an empty name and, after a search, empty slots.
  EXPECT_EQ(list.Row(2).horse.UXCode.str(), "99999999");
  EXPECT_TRUE(list.Row(2).horse.UXName.view().empty());
  list.AgeHigh = 99;
  // An empty callback means no progress texts and no way to stop, so the loop runs to its end and
  // returns true.
  EXPECT_TRUE(list.RunAgeLoop(kBroStepMaster, {}));
  for (int k = 0; k < kBroSlots; ++k) EXPECT_TRUE(list.Row(2).SlotEmpty(k)) << k;

  // A fresh list shows the failure on its own: an empty key string yields no row, and the reason
  // goes to the string passed in.
  BroList none;
  EXPECT_FALSE(none.StartBrotherSearch("", &failure));
  EXPECT_EQ(failure, U(u8"馬データが見つかりません"));
}

// Runs the same master step with and without the extended search. With it, the age 3 slot takes
// the foal of the dam's second number 103; without it the slot stays empty, although a foal of
// another mare was born in the same year.
TEST_F(BroListTest, IndexSearchFillsSlotsByBirthYear) {
  const struct Case {
    const char* what;
    bool extended;
    std::string age2, age3, age4;
  } cases[] = {
      {"the filly, read last, keeps the slot; the second number fills age 3", true, "22100003",
       "21100004", "20100001"},
      {"without the extended search age 3 stays empty", false, "22100003", "", "20100001"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the search starts, so that the rows and the age loop both run under the case's
    // setting.
    SetExtendedSiblingSearch(c.extended);
    BroList l;
    ASSERT_TRUE(l.StartBrotherSearch("20100001", nullptr));
    l.AgeLow = 2;
    // Far above the last age on purpose: the loop has to end at age 31 by itself.
    l.AgeHigh = 99;
    std::vector<std::string> texts;
    // The callback receives each progress text, and its result decides whether to go on: false
    // continues, true stops the loop.
    EXPECT_TRUE(l.RunAgeLoop(kBroStepMaster, [&](std::string_view t) {
      texts.emplace_back(t);
      return false;
    }));
    EXPECT_EQ(Slot(l.Row(0), 2), c.age2);
    EXPECT_EQ(Slot(l.Row(0), 3), c.age3);
    EXPECT_EQ(Slot(l.Row(0), 4), c.age4);
    EXPECT_EQ(Slot(l.Row(0), 5), "");  // only in the offspring data
    // Ages 2..31 searched, nothing beyond.
    for (int age = 2; age <= 31; ++age) EXPECT_EQ(l.StateOfAge(age), 1) << age;
    // The buttons tell which steps are still open for the chosen ages. All of them have state 1
    // here, so reading the master is done and the offspring step comes next.
    EXPECT_FALSE(l.UpdateSearchButtons().read);
    EXPECT_TRUE(l.UpdateSearchButtons().sanku);
    ASSERT_FALSE(texts.empty());
    EXPECT_NE(texts.front().find(U(u8"馬 読込中")), std::string::npos) << texts.front();
  }
  // The switch is not part of the list under test, so it is put back for later tests; the output
  // tests expect 21100004 at age 3.
  SetExtendedSiblingSearch(true);
}

// Follows age 5 through its states: 0 not searched, 1 after the master step, 2 after the offspring
// data, 3 after the names. The foal of 2019 is in the offspring data only, so each step visibly
// changes its slot.
TEST_F(BroListTest, AgesMoveThroughTheThreeSteps) {
  ASSERT_TRUE(list.StartBrotherSearch("20100001", nullptr));
  list.AgeLow = 5;
  list.AgeHigh = 5;
  EXPECT_EQ(list.StateOfAge(5), 0);
  EXPECT_TRUE(list.RunAgeLoop(kBroStepMaster, {}));
  EXPECT_EQ(list.StateOfAge(5), 1);
  EXPECT_EQ(list.StateOfAge(4), 0);  // outside the range

  // A stop keeps the age's state and what the step wrote.
  EXPECT_FALSE(list.RunAgeLoop(kBroStepSanku, [](std::string_view) { return true; }));
  // The state moves on only when a step completes. The slot is already written, but with state 1
  // the offspring step stays due, and the run below repeats it and reaches 2.
  EXPECT_EQ(list.StateOfAge(5), 1);
  EXPECT_EQ(Slot(list.Row(0), 5), "19100006");

  EXPECT_TRUE(list.RunAgeLoop(kBroStepSanku, {}));
  EXPECT_EQ(list.StateOfAge(5), 2);
  // Index 3 is age 5, since slots start at age 2.
  const UmaIndexEntry& slot = list.Row(0).slots[3];
  EXPECT_EQ(slot.UXPtr, kBroFromSanku);
  EXPECT_TRUE(slot.UXName.view().empty());
  EXPECT_EQ(slot.UXBrdrCode, 500);
  // A foal without a name is shown by its dam's name in half-width kana, の and the two-digit birth
  // year: サクラヒメ and 2019 give ｻｸﾗﾋﾒの19.
  EXPECT_EQ(list.SlotDisplayName(0, 3), U(u8"ｻｸﾗﾋﾒの19"));

  // Names from codes: the sire's and the breeder's names.
  list.FillRowNames(0);
  // The offspring record gave only the numbers 101 and 500. The names come from the breeding-horse
  // record and the breeder record registered in SetUp.
  EXPECT_EQ(list.Row(0).slotFillState[3], kBroNamesFromCodes);
  EXPECT_EQ(list.Row(0).slotSireName[3], U(u8"チチウマ"));
  EXPECT_EQ(list.Row(0).slotBreederName[3], U(u8"ゼルク牧場"));

  // Without a race, the name meaning data names it and marks it unregistered.
  devtools::JvRecordBuilder hy("HY");
  // The ten-digit KettoNum has to match the slot's key 19100006 apart from the century, or the
  // names step would not find this record for the foal.
  hy.Header('1', "20210301")
      .Set("KettoNum", "2019100006")
      .Set("Bamei", U(u8"ナナシ"))
      .Set("Origin", "x");
  ASSERT_TRUE(hy.ok()) << hy.error();
  ASSERT_TRUE(vlm().EntJvHY(hy.Take()));
  EXPECT_TRUE(list.RunAgeLoop(kBroStepNames, {}));
  EXPECT_EQ(list.StateOfAge(5), 3);
  EXPECT_EQ(list.Row(0).slots[3].UXPtr, kBroUnregistered);
  EXPECT_EQ(list.SlotDisplayName(0, 3), U(u8"ナナシ"));
  const BroSearchButtons b = list.UpdateSearchButtons();
  // Age 5 is the whole range and has reached the last state, so no step is left to offer.
  EXPECT_FALSE(b.read || b.sanku || b.names);

  // Clearing keeps the rows and empties slots, names and states.
  list.ClearAllData();
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Row(0).damName, U(u8"サクラヒメ"));
  EXPECT_TRUE(list.Row(0).SlotEmpty(3));
  EXPECT_TRUE(list.Row(0).slotSireName[3].empty());
  EXPECT_EQ(list.Row(0).slotFillState[3], kBroNamesNone);
  EXPECT_EQ(list.StateOfAge(5), 0);
  // With the state back at 0, the master step is on offer again for the rows that were kept.
  EXPECT_TRUE(list.UpdateSearchButtons().read);
}

TEST_F(BroListTest, DamListLines) {
  // Lines as a user may paste them. Text after a semicolon, a leading 母 and quotes with the fields
  // after them are dropped. Ten digits are a pedigree number, shortened to its last eight; eight
  // digits are a breeding number. The long name is 20 kana, 40 bytes in Shift_JIS and so over the
  // limit.
  const struct Case {
    const char8_t* line;
    BroDamLine::Kind kind;
    std::string text;
  } cases[] = {
      {u8"母 サクラヒメ ;メモ", BroDamLine::kName, U(u8"サクラヒメ")},
      {u8"2015104567", BroDamLine::kPedigreeNo, "15104567"},
      {u8"12345678", BroDamLine::kBreedingNo, "12345678"},
      {u8"\"サクラヒメ\",メモ", BroDamLine::kName, U(u8"サクラヒメ")},
      {u8"Deep Sky", BroDamLine::kName, "Deep Sky"},
      {u8"ダイイチ2", BroDamLine::kName, U(u8"ダイイチ2")},
      {u8"サクラヒメサクラヒメサクラヒメサクラヒメ", BroDamLine::kSkipped, ""},  // over 36 bytes
      {u8"桜姫", BroDamLine::kSkipped, ""},
      {u8"   ;only a comment", BroDamLine::kSkipped, ""},
      {u8"00000000", BroDamLine::kName, "00000000"},  // no number above 0: a name ending in a digit
  };
  for (const Case& c : cases) {
    const BroDamLine d = ReadDamListLine(U(c.line));
    EXPECT_EQ(d.kind, c.kind) << U(c.line);
    EXPECT_EQ(d.text, c.text) << U(c.line);
  }
  std::string failure;
  // If every line is skipped the search fails, and the message ends with the name of the source,
  // here the clipboard.
  EXPECT_FALSE(list.StartDamListSearch({U(u8"桜姫")}, U(u8"(クリップボード)"), &failure));
  EXPECT_EQ(failure, U(u8"母名と思われる文字列が見つかりませんでした\r\n(クリップボード)"));
}

// A search that starts from the mare's pedigree number. Her foal carries dam number 130, for which
// no breeding record is registered, and spells her name キヤツスル instead of キャッスル, so the name
// comparison must treat large and small kana alike.
TEST_F(BroListTest, OffspringRowsAndTheMasterSearch) {
  // The mare as a racehorse, her foals naming her in large kana.
  test::UmHorse mare;
  mare.ketto = "2008104567";
  mare.name = U(u8"キャッスル");
  mare.sex = 2;
  mare.sire = 105;
  mare.dam = 120;
  mare.sireName = U(u8"ハハチチ");
  ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(mare)));
  test::UmHorse foal;
  foal.ketto = "2022100010";
  foal.name = U(u8"キャッスルコ");
  foal.sex = 2;
  foal.sire = 101;
  foal.dam = 130;
  // Equal to the mare's own dam 120, and the foal's dam sire is the mare's sire, so the foal
  // agrees with her in more than the name.
  foal.secondDam = 120;
  foal.damName = U(u8"キヤツスル");
  foal.damSireName = U(u8"ハハチチ");
  ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(foal)));

  std::string failure;
  ASSERT_TRUE(list.StartDamSearch("08104567", &failure));
  ASSERT_EQ(list.Count(), 1);
  EXPECT_EQ(list.Mode, kBroOffspring);
  EXPECT_EQ(list.Row(0).damPedigreeNo, "08104567");
  EXPECT_EQ(list.Row(0).damSireNo, 105);
  // The mare's horse record has no breeding number for herself, so the row starts with 0 until a
  // foal supplies one.
  EXPECT_EQ(list.Row(0).DamNo(), 0);
  list.AgeLow = 2;
  list.AgeHigh = 2;
  EXPECT_TRUE(list.RunAgeLoop(kBroStepMaster, {}));
  EXPECT_EQ(Slot(list.Row(0), 2), "22100010");
  EXPECT_EQ(list.Row(0).DamNo(), 130);  // the first foal fixes her number
  // Along with the number, the row takes over the foal's spelling of the name.
  EXPECT_EQ(list.Row(0).damName, U(u8"キヤツスル"));
  EXPECT_EQ(list.Row(0).slotFillState[0], kBroNamesFromMaster);

  BroList names;
  ASSERT_TRUE(names.StartDamListSearch({U(u8"母 サクラヒメ ;メモ"), U(u8"桜姫"), "00000102"},
                                       "list.txt", &failure));
  // Three lines give two rows, because the kanji line is skipped. The breeding number is looked up
  // at once, so Row(1) has her pedigree number, birth year and dam without any age loop.
  ASSERT_EQ(names.Count(), 2);
  EXPECT_EQ(names.Row(1).DamNo(), 102);
  EXPECT_EQ(names.Row(1).damPedigreeNo, "08104567");
  EXPECT_EQ(names.Row(1).damBirthYear, 2008);
  EXPECT_EQ(names.Row(1).horse.UXKtM2Code, 110);
  BroList missing;
  EXPECT_FALSE(missing.StartDamSearch("77777777", &failure));
  EXPECT_EQ(failure, U(u8"母馬が見つかりませんでした"));
}

TEST_F(BroListTest, AgeTitles) {
  // BroAgeHeader takes an age, BroSlotYearAge a slot index. With 2024 as the current year, age 2
  // is 2024 - 2 = 2022, while slot 3 is age 5 and so 2019.
  EXPECT_EQ(BroAgeHeader(2), U(u8"2022年産 (2歳)"));
  EXPECT_EQ(BroSlotYearAge(3), U(u8"2019年/ 5歳"));
}

// Needs no store: the text is made from the slot alone. Form 0 is placings and prize money, form 1
// placings and number of starts, form 2 money only.
TEST(BroTextTest, RecordTexts) {
  UmaIndexEntry slot;
  slot.UXName = "X";
  slot.UXDosu = {3, 1, 0, 5};
  slot.UXHonsho = 1234;
  slot.UXShutoku = 800;
  EXPECT_EQ(BroList::RecordText(slot, 0), " 3- 1- 0- 5    1234/   800");
  // The last number is the sum of the placings: 3 + 1 + 0 + 5 = 9.
  EXPECT_EQ(BroList::RecordText(slot, 1), " 3- 1- 0- 5/  9");
  EXPECT_EQ(BroList::RecordText(slot, 2), "   1234/   800");
  slot.UXDosu = {};
  // Without starts the text is the unraced mark, even though the money fields are still set.
  // Blanks pad it to the width of the normal text, 14 bytes in form 2 and 15 in form 1, so that
  // columns stay aligned.
  EXPECT_EQ(BroList::RecordText(slot, 2), U(u8" (未出走)     "));
  EXPECT_EQ(BroList::RecordText(slot, 1), U(u8" (未出走)      "));
  slot.UXName = "";
  EXPECT_EQ(BroList::RecordText(slot, 0), "");
}

}  // namespace bro_list_test
}  // namespace zelq

namespace zelq {
namespace bro_list_test {

// Adds a finished search to the base records. Row 0 holds 22100003, 21100004, 20100001 and
// 19100006 at ages 2 to 5. The names step is left out, so the foal at age 5 stays unnamed and the
// tests can check how such a foal is shown.
class BroOutputTest : public BroListTest {
 protected:
  void SetUp() override {
    // Must come first, as the search below finds only records that are already registered.
    BroListTest::SetUp();
    ASSERT_TRUE(list.StartBrotherSearch("20100001", nullptr));
    list.AgeLow = 2;
    list.AgeHigh = 5;
    ASSERT_TRUE(list.RunAgeLoop(kBroStepMaster, {}));
    ASSERT_TRUE(list.RunAgeLoop(kBroStepSanku, {}));
  }
  // Collects the output lines through a sink instead of writing a file: either all rows or row 0
  // alone, in the given output kind.
  std::vector<std::string> Write(int kind, bool all) {
    std::vector<std::string> lines;
    const BroLineSink sink = [&](const std::string& l) { lines.push_back(l); };
    if (all) {
      list.WriteAllRows(sink, kind);
    } else {
      list.WriteRowList(sink, 0, true, kind);
    }
    return lines;
  }
  static std::string Sp(int n) { return std::string(static_cast<size_t>(n), ' '); }
};

// Columns have fixed widths in bytes. The name takes 19: イモウト is 8 plus 11 blanks, ホンバ 6 plus 13.
// Year and age 12, name 19, sire 19, sex and coat 8 and the record 27 add up to the 85 of the
// rule. The foal from the offspring data has 27 blanks in place of a record.
TEST_F(BroOutputTest, ShortAndFullTextOfARow) {
  const std::string unraced = U(u8" (未出走)         0/     0 ");
  const std::string shortHeader =
      U(u8"生年  /年齢 本馬・兄弟馬名     種牡馬             性 毛色  平地成績  本賞金/収得賞金 ");
  const std::vector<std::string> shortForm = {
      U(u8"ホンバ  (牡4)  の兄弟馬リスト"),
      U(u8"        母：サクラヒメ"),
      U(u8"    母の父：ハハチチ"),
      "",
      shortHeader,
      std::string(85, '-'),
      U(u8"2022年/ 2歳 イモウト") + Sp(11) + U(u8"チチウマ") + Sp(11) + U(u8"牝 不明 ") + unraced,
      U(u8"2021年/ 3歳 ベツバンゴウ") + Sp(7) + U(u8"チチウマ") + Sp(11) + U(u8"牝 不明 ") +
          unraced,
      U(u8"2020年/ 4歳 ホンバ") + Sp(13) + U(u8"チチウマ") + Sp(11) + U(u8"牡 不明 ") +
          " 3- 1- 0- 5    1000/   800 ",
      U(u8"2019年/ 5歳   (2019100006)     ") + U(u8"チチウマ") + Sp(11) + U(u8"牡 鹿毛 ") + Sp(27),
      std::string(85, '-'),
      "",
  };
  EXPECT_EQ(Write(kBroOutTextShort, false), shortForm);

  std::vector<std::string> fullForm = shortForm;
  fullForm[4] = shortHeader + U(u8"    調教師   馬主               生産者");
  fullForm[5] = fullForm[10] = std::string(135, '-');
  const std::string trainerOwner = U(u8"(無)") + Sp(9) + Sp(19) + U(u8"ゼルク牧場");
  for (int i = 6; i <= 9; ++i) fullForm[static_cast<size_t>(i)] += trainerOwner;
  EXPECT_EQ(Write(kBroOutTextFull, false), fullForm);
}

TEST_F(BroOutputTest, CsvOfAllFoalsAndOfTheDams) {
  // A second row without a searched slot: nothing in the foals' CSV.
  list.AddHorseRow("99999999");
  // The first six columns describe the row's horse and its parents and repeat on every foal line.
  const std::string prefix = U(u8"ホンバ,牡,4,サクラヒメ,ハハチチ,チチウマ,");
  // Unlike the text form, the CSV writes pedigree numbers with all ten digits, puts the number in
  // brackets where a name is missing, and gives zeros for the foal without a master record.
  const std::vector<std::string> foals = {
      U(u8"本馬,本馬性別,本馬年齢,母,母の父,父,馬名,血統登録番号,生年,年齢,性別,毛色,区分,平地(1),"
        u8"平地(2),平地(3),平地(4～),本賞金,収得賞金,所属,調教師,馬主,生産者"),
      prefix + U(u8"イモウト,2022100003,2022年,2歳,牝,不明,未出走馬,0,0,0,0,0,0,(無),,,ゼルク牧場"),
      prefix +
          U(u8"ベツバンゴウ,2021100004,2021年,3歳,牝,不明,未出走馬,0,0,0,0,0,0,(無),,,ゼルク牧場"),
      prefix +
          U(u8"ホンバ,2020100001,2020年,4歳,牡,不明,登録馬,3,1,0,5,1000,800,(無),,,ゼルク牧場"),
      prefix +
          U(u8"[2019100006],2019100006,2019年,5歳,牡,鹿毛,未出走馬,0,0,0,0,0,0,(無),,,ゼルク牧場"),
  };
  EXPECT_EQ(Write(kBroOutCsv, true), foals);

  // The dam's pedigree number stays empty until her horse data is opened.
  const std::vector<std::string> dams = {
      U(u8"母名,繁殖コード,血統登録番号,母の父名"),
      U(u8"サクラヒメ,102,,ハハチチ"),
      ",0,,",
  };
  // Here the row with the unknown key does get a line, with empty names and dam number 0.
  EXPECT_EQ(Write(kBroOutDams, true), dams);
}

TEST_F(BroOutputTest, MenuCaptionsUseTheClickedRow) {
  const std::vector<std::string> captions = list.OutputMenuCaptions(5);  // outside: the first row
  ASSERT_EQ(captions.size(), 6u);
  EXPECT_EQ(captions[0], U(u8"&1 : ホンバの兄弟馬リスト出力(フル)"));
  EXPECT_EQ(captions[3], U(u8"&4 : 全馬の兄弟馬リスト出力(ショート)"));
  BroList dams;
  ASSERT_TRUE(dams.StartDamListSearch({U(u8"サクラヒメ")}, "x", nullptr));
  // In a dam list the caption names the mare and speaks of her foals (産駒), not of a horse's
  // siblings.
  EXPECT_EQ(dams.OutputMenuCaptions(0)[1], U(u8"&2 : サクラヒメの産駒リスト出力(ショート)"));
}

TEST_F(BroOutputTest, CellsByDisplayItem) {
  // The normal background, passed in so that an unmarked cell can be told from a coloured one.
  // Colours are ordered blue, green, red: 0x00FFFF is yellow.
  constexpr Color kGrid = 0xFFFFFF;
  list.AddHorseRow("99999999");
  // Column 1 holds the dam, and from column 2 on the column number is the age, so column 5 is the
  // foal of 2019.
  const BroCell unnamed = list.UpperCell(0, 5, 0, false, kGrid);
  EXPECT_EQ(unnamed.text, "  (2019100006)");
  EXPECT_EQ(unnamed.font, 0x008000u);  // green
  for (const int item : {2, 3, 4, 7}) {
    const BroCell c = list.UpperCell(0, 5, item, false, kGrid);
    EXPECT_EQ(c.text, U(u8"(未登録馬)")) << item;
    EXPECT_EQ(c.font, 0x808080u) << item;  // gray
  }
  // The breeder is shown even for this foal, since the offspring data gives the breeder's number.
  EXPECT_EQ(list.UpperCell(0, 5, 8, false, kGrid).text, U(u8"ゼルク牧場"));
  EXPECT_EQ(list.UpperCell(0, 4, 4, false, kGrid).text, "   1000/   800");
  // The row's own horse on yellow only while asked for.
  EXPECT_EQ(list.UpperCell(0, 4, 0, true, kGrid).back, 0x00FFFFu);
  EXPECT_EQ(list.UpperCell(0, 4, 0, false, kGrid).back, kGrid);
  EXPECT_EQ(list.UpperCell(0, 3, 0, true, kGrid).back, kGrid);
  // The lower grid: the row's foals youngest first; the second number's
  // foal stands out in the dam-number column.
  EXPECT_EQ(list.SlotList(0), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(list.LowerCell(0, 1, 0, false, kGrid).text, U(u8"2021年/ 3歳"));
  EXPECT_EQ(list.LowerCell(0, 1, 9, false, kGrid).back, 0x80FF80u);
  EXPECT_EQ(list.LowerCell(0, 0, 9, false, kGrid).back, kGrid);
  EXPECT_EQ(list.LowerCell(0, 2, 1, true, kGrid).back, 0x00FFFFu);
  EXPECT_EQ(list.LowerCell(0, 3, 1, false, kGrid).text, "  (2019100006)");
  // A dam without breeding number on light gray.
  EXPECT_EQ(list.UpperCell(1, 1, 0, false, kGrid).back, 0xD8D8D8u);
  EXPECT_EQ(list.UpperCell(0, 1, 0, false, kGrid).back, 0xC0FFC0u);
}

TEST_F(BroOutputTest, SortingAndHorseLists) {
  // A row without foals is put in front, so the sort has to move it to prove that empty slots go
  // last.
  list.Rows.insert(list.Rows.begin(), TBrotherListTable{});
  list.Row(0).horse.UXCode = "99999999";
  list.SetDisplayItem(0);
  list.SortByColumn(3, 0, false);  // empty slots last
  EXPECT_EQ(list.Row(0).horse.UXCode.str(), "20100001");
  EXPECT_EQ(list.Row(1).horse.UXCode.str(), "99999999");
  EXPECT_EQ(list.SortColumn, 3);
  list.SetDisplayItem(4);
  // The rows were sorted by the item shown before, so the column mark goes when the item changes.
  EXPECT_EQ(list.SortColumn, -1);
  EXPECT_EQ(list.Row(0).horse.UXCode.str(), "20100001");  // the order stays
  // A sort stopped after the first row keeps the order and marks no column.
  EXPECT_FALSE(list.SortByColumn(0, 0, false, [](int row) { return row == 0; }));
  EXPECT_EQ(list.SortColumn, -1);
  EXPECT_EQ(list.Row(0).horse.UXCode.str(), "20100001");

  EXPECT_EQ(list.AllKeys(false), "22100003211000042010000119100006");
  // With true the row's own horse 20100001 is left out and only its siblings remain.
  EXPECT_EQ(list.AllKeys(true), "221000032110000419100006");
  EXPECT_EQ(list.AgeKeys(4), "20100001");
  EXPECT_EQ(list.OldestKeys(), "19100006");
  EXPECT_EQ(list.GenerationPrefix(3), U(u8"2021年産(3歳)の兄弟馬"));
  EXPECT_EQ(list.GenerationPrefix(10), "");  // not searched
}

TEST_F(BroOutputTest, PopupAndHorseDataOfCells) {
  const BroPopup p = list.PopupCaptions(0, 3);
  EXPECT_EQ(p.suma, U(u8"ホンバ の兄弟馬を馬データ検索で一覧"));
  EXPECT_EQ(p.dispUmaCaption, U(u8"ベツバンゴウ の馬データを表示"));
  EXPECT_TRUE(p.generation);
  EXPECT_EQ(p.hinM, U(u8"2021年産(3歳)の兄弟馬の全種牡馬を血統検索で一覧"));
  // Age 20 lies outside the searched range 2 to 5, so there is no generation to list.
  EXPECT_FALSE(list.PopupCaptions(0, 20).generation);  // not searched
  EXPECT_FALSE(list.PopupCaptions(-1, 3).rowItems);

  EXPECT_EQ(list.RowListName(0, 2), U(u8"ホンバ"));
  EXPECT_EQ(list.RowListName(0, 0), "");
  // Numbers are padded to eight digits, which lets several be joined without separators.
  EXPECT_EQ(list.DamNumbers(), "00000102");
  EXPECT_EQ(list.AgeSireNumbers(4), "00000101");
  EXPECT_EQ(list.AgeSireNumbers(20), "");

  const BroHorseData foal = list.CellHorseData(0, 5);
  // The foal has no master record, so its cell leads to the offspring data, with the made-up
  // display name.
  EXPECT_EQ(foal.action, BroHorseData::kSankuUma);
  EXPECT_EQ(foal.key, "19100006");
  EXPECT_EQ(foal.name, U(u8"ｻｸﾗﾋﾒの19"));
  // The dam: her pedigree number from her breeding-horse record, kept.
  const BroHorseData dam = list.CellHorseData(0, 1);
  EXPECT_EQ(dam.action, BroHorseData::kUmaData);
  EXPECT_EQ(dam.key, "08104567");
  EXPECT_EQ(list.Row(0).damPedigreeNo, "08104567");
  // A dam whose record has no pedigree number.
  list.Row(0).damPedigreeNo.clear();
  // The kept number is cleared and the dam changed to 103, which was registered without a pedigree
  // number. The lookup must then end in a message instead of a key.
  list.Row(0).horse.UXKtM1Code = 103;
  const BroHorseData none = list.CellHorseData(0, 1);
  EXPECT_EQ(none.action, BroHorseData::kMessage);
  EXPECT_EQ(none.message,
            U(u8"馬データは登録されていません\r\n\r\n(繁殖馬データ内に血統登録番号がありません)"));
}

// The window's default ages come from WindowFlag characters 19-22, each the
// age + 1: a low age below 2 reads 2, a high one below 2 reads 12.
TEST_F(BroListTest, DefaultAgesOfTheSearchRange) {
  // Two digits for each age, stored plus 1. 0312 gives 3 - 1 = 2 and 12 - 1 = 11; 0104 gives 0,
  // raised to 2, and 3; 0500 gives 4 and -1, which becomes 12.
  struct Case {
    const char* stored;  // characters 19-22
    int low, high;
  } const cases[] = {{"0312", 2, 11}, {"0104", 2, 3}, {"0500", 4, 12}, {"0301", 2, 12}};
  for (const Case& c : cases) {
    vlm().MainWindow.WindowFlag.SetSlice(19, c.stored);
    int low = 0, high = 0;
    BroDefaultAges(&low, &high);
    EXPECT_EQ(low, c.low) << c.stored;
    EXPECT_EQ(high, c.high) << c.stored;
  }
}

// F8 "出力" shows in sibling mode only; a drag hands out the cell's name by
// display item, and nothing for an item without one.
TEST_F(BroListTest, KeyLabelsAndDragTexts) {
  // Labels count from 0, so index 7 is F8 and index 2 is F3.
  EXPECT_EQ(BroFunctionKeyLabels(kBroSibling)[7], U(u8"出力"));
  EXPECT_TRUE(BroFunctionKeyLabels(kBroOffspring)[7].empty());
  EXPECT_EQ(BroFunctionKeyLabels(kBroOffspring)[2], U(u8"血統表"));
  ASSERT_TRUE(list.StartBrotherSearch("20100001", nullptr));
  list.AgeLow = 2;
  list.AgeHigh = 31;
  ASSERT_TRUE(list.RunAgeLoop(kBroStepMaster, {}));
  // The column is the age: 2024 - 2020 = 4.
  const int col = vlm().CurYear - 2020;  // the row's own horse
  EXPECT_EQ(TrimBlanks(BroUpperEditText(list, 0, col, 0)), U(u8"ホンバ"));
  EXPECT_EQ(BroUpperEditText(list, 0, col, 1), U(u8"チチウマ"));
  EXPECT_EQ(BroUpperEditText(list, 0, col, 8), U(u8"ゼルク牧場"));
  EXPECT_TRUE(BroUpperEditText(list, 0, col, 3).empty());
  // The same item 3 has no text in a foal's column but gives the dam's name in column 1.
  EXPECT_EQ(BroUpperEditText(list, 0, 1, 3), U(u8"サクラヒメ"));
  // Position col - 2 = 2 in the lower grid is the own horse, because the slots for ages 2 and 3
  // before it are both filled.
  EXPECT_EQ(BroLowerEditText(list, 0, col - 2, 1), U(u8"ホンバ"));
  EXPECT_TRUE(BroLowerEditText(list, 0, col - 2, 3).empty());
  EXPECT_EQ(BroUpperTitle(list, 0), U(u8"馬名"));
  // The title follows Mode at the time of the call, so changing it without a new search is enough.
  list.Mode = kBroOffspring;
  EXPECT_EQ(BroUpperTitle(list, 0), U(u8"母の父"));
}

}  // namespace bro_list_test
}  // namespace zelq
