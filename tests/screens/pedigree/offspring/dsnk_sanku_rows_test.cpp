// The offspring list's rows over records registered through the store: which
// records become rows, their completion from the horse index, the horse
// master and the breeding records, name sharing, the display name, the
// parents' ages, the siblings' prize texts, the sale text and the comments.
#include "screens/pedigree/offspring/dsnk_sanku_rows.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../../../store/breeding_fixtures.h"
#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "support/counting_file_system.h"
#include "userdata/check_lists_state.h"
#include "userdata/comment_stores.h"

namespace zelq {
namespace {

// Gives each test a store holding five breeding horses and one breeder, so that a foal from Foal()
// finds its sire 101, dam 102, dam's sire 103 and breeder 500 there. Stored() sends a foal through
// the store and Add() appends the result to the shared rows. Tests that need their own filters or
// a single row build a local SankuRows and hand it the raw record. A new row holds only codes; its
// names and status come with CompleteRow().
class SankuRowsTest : public test::StoreFixture {
 protected:
  void SetUp() override {
    // The arguments are number, sex (1 for a sire, 2 for a dam), name and birth year. The year
    // 2005 makes both parents 10 years old at the birth of a 2015 foal.
    Hn(101, 1, u8"チチウマ", 2005);
    Hn(102, 2, u8"サクラヒメ", 2005);
    Hn(103, 1, u8"ハハチチ", 1990);
    // The Latin name matters: it gives an unregistered foal the '*' mark, and it is not passed on
    // to other rows of the same sire.
    Hn(104, 1, "Deep Sky", 2008);
    Hn(105, 2, u8"ムカシノハハ", 1900);  // an age beyond 50
    ASSERT_TRUE(vlm().EntJvBR(test::PersonRecord("BR", 500, SJ(u8"ゼルク牧場"))));
  }
  // Kana names arrive as UTF-8 literals and are converted to Shift_JIS here. The overload below
  // takes plain char text as it stands, which suits ASCII names.
  void Hn(int number, int sex, const char8_t* name, int year) {
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({number, sex, detail::SjisFromU8(name), year})));
  }
  void Hn(int number, int sex, const char* name, int year) {
    ASSERT_TRUE(vlm().EntJvHN(test::HnRecord({number, sex, name, year})));
  }
  // The foal's record registered and read back as the store keeps it.
  std::string Stored(const test::SkFoal& f) {
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a string. After a failure the test therefore runs on with whatever
    // record it gets.
    EXPECT_TRUE(vlm().EntJvSK(test::SkRecord(f)));
    const int n = vlm().FindSankuIndexByKey(f.key, f.sex);
    EXPECT_GE(n, 0) << f.key;
    return vlm().GetSankuRecordAt(f.key, f.sex, n);
  }
  // Passing the present count as the position puts the new row behind the others, so Row(0) is the
  // first foal added, Row(1) the second.
  bool Add(const test::SkFoal& f) { return rows.AddSankuRecord(Stored(f), rows.Count()); }
  TSankuData& Row(int i) { return rows.Rows[static_cast<size_t>(i)]; }
  static test::SkFoal Foal(const std::string& key, int sire = 101, int dam = 102) {
    test::SkFoal f;
    f.key = key;
    // The birth date follows from the key: "15104567" gives "20150315". The fixed "20" limits the
    // keys to foals born from 2000 on.
    f.birthDate = "20" + key.substr(0, 2) + "0315";
    f.sire = sire;
    f.dam = dam;
    f.breeder = 500;
    f.ancestors[kAncestorDamSire] = 103;
    return f;
  }
  // Puts one horse on the check list. The line has no separators: the eight-digit key, the fixed
  // digits, then the comment up to the line end. The file must be written before the load call,
  // which brings it into CheckHorses().
  void CheckHorse(const std::string& key, const std::string& comment) {
    WriteAll(env_.dir() / "config" / "CHECKUMA.LST", key +
                                                         "240501"
                                                         "2" +
                                                         comment + "\r\n");
    CheckHorses().LoadCheckHorseList();
  }
  SankuRows rows;
};

TEST_F(SankuRowsTest, WhichRecordsBecomeRows) {
  // The updates filter passes data kinds '2' and '0' but not '1'. In list file mode all three
  // filters are on and a plain new record still passes, while the same check horse filter stops it
  // in the sire search.
  struct Case {
    const char* what;
    int mode;
    bool checkUma, marugai, updates;
    char dataKind;
    int importYear;
    bool checked;
    bool added;
  } cases[] = {
      {"plain", kDsnkGenerations, false, false, false, '1', 0, false, true},
      {"updates only: new", kDsnkGenerations, false, false, true, '1', 0, false, false},
      {"updates only: update", kDsnkGenerations, false, false, true, '2', 0, false, true},
      {"updates only: deletion", kDsnkGenerations, false, false, true, '0', 0, false, true},
      {"check horses only: not one", kDsnkGenerations, true, false, false, '1', 0, false, false},
      {"check horses only: one", kDsnkGenerations, true, false, false, '1', 0, true, true},
      {"imports only: none", kDsnkGenerations, false, true, false, '1', 0, false, false},
      {"imports only: one", kDsnkGenerations, false, true, false, '1', 2016, false, true},
      {"list file ignores all three", kDsnkRegNumberList, true, true, true, '1', 0, false, true},
      {"sire search filters", kDsnkSire, true, false, false, '1', 0, false, false},
  };
  // Only 16100009 is on the check list; the unchecked cases use 16100001, so the key alone decides
  // whether the check horse filter lets a foal in.
  CheckHorse("16100009", "");
  for (const Case& c : cases) {
    // A new object for each case keeps one case's filters and rows out of the next.
    SankuRows r;
    r.ScreenMode = c.mode;
    r.CheckUmaOnly = c.checkUma;
    r.MarugaiOnly = c.marugai;
    r.UpdatesOnly = c.updates;
    test::SkFoal f = Foal(c.checked ? "16100009" : "16100001");
    f.dataKind = c.dataKind;
    f.importYear = c.importYear;
    EXPECT_EQ(r.AddSankuRecord(test::SkRecord(f), 0), c.added) << c.what;
  }
  EXPECT_FALSE(rows.AddSankuRecord("", 0));
  // Only the first two characters are replaced and the rest stays a complete record, so the
  // refusal comes from the record type and not from the length.
  EXPECT_FALSE(rows.AddSankuRecord("XX" + test::SkRecord(Foal("16100001")).substr(2), 0));
}

// The exclusion needs key and sex together: a colt with the same key is added.
TEST_F(SankuRowsTest, TheOneFillyRecordThatIsNeverListed) {
  test::SkFoal filly = Foal("03101358");
  filly.sex = 2;
  EXPECT_FALSE(rows.AddSankuRecord(test::SkRecord(filly), 0));
  test::SkFoal colt = Foal("03101358");
  colt.sex = 1;
  EXPECT_TRUE(rows.AddSankuRecord(test::SkRecord(colt), 0));
}

TEST_F(SankuRowsTest, ARowTakesTheRecordsFields) {
  test::SkFoal f = Foal("15104567");
  // The full-width space comes back as two ASCII spaces, which keeps the byte length, since it
  // takes two bytes in Shift_JIS.
  f.place = SJ(u8"浦河町　新冠");
  f.importYear = 2016;
  f.makeDate = "20240520";
  f.dataKind = '2';
  f.coat = 5;
  ASSERT_TRUE(Add(f));
  const TSankuData& r = Row(0);
  EXPECT_EQ(r.UXCode, "15104567");
  // A new row is still to be looked up. CompleteRow() later replaces this value with an index from
  // 0 up, or with kUXPtrNone for a foal that is not registered.
  EXPECT_EQ(r.UXPtr, kUXPtrSearching);
  EXPECT_EQ(r.UXSex, 1);
  EXPECT_EQ(r.UXKeiro, 5);
  EXPECT_EQ(r.UXBrdrCode, 500);
  EXPECT_EQ(r.ProductionPlace, SJ(u8"浦河町  新冠"));
  EXPECT_EQ(r.BirthMonthDay, "0315");
  EXPECT_EQ(r.ImportYear, 2016);
  EXPECT_EQ(r.RecordMadeDate, "20240520");
  EXPECT_EQ(r.RecordDataKind, 2);
  EXPECT_EQ(r.SireCode(), 101);
  EXPECT_EQ(r.DamCode(), 102);
  EXPECT_EQ(r.DamSireCode(), 103);
  // "-" means not loaded yet. It differs from an empty text, which SiblingKeys holds once a search
  // has found no siblings.
  EXPECT_EQ(r.NameMeaning, "-");
  EXPECT_EQ(r.SiblingKeys, "-");
  EXPECT_TRUE(r.SireName.empty());
}

TEST_F(SankuRowsTest, StatusFromTheHorseIndex) {
  // Any placing, unplaced run or money makes a horse count as started, even when the other figures
  // are zero. Deregistration is stronger: three wins and prize money do not bring the status back
  // to started.
  struct Case {
    const char* what;
    bool registered, deregistered;
    int main, earned, first, third, other;
    uint8_t status;
  } cases[] = {
      {"not in the horse index", false, false, 0, 0, 0, 0, 0, kRowUnregistered},
      {"no record", true, false, 0, 0, 0, 0, 0, kRowNotStarted},
      {"a third place", true, false, 0, 0, 0, 1, 0, kRowStarted},
      {"an unplaced run", true, false, 0, 0, 0, 0, 1, kRowStarted},
      {"prize money only", true, false, 50, 0, 0, 0, 0, kRowStarted},
      {"earned money only", true, false, 0, 50, 0, 0, 0, kRowStarted},
      {"deregistered without a record", true, true, 0, 0, 0, 0, 0, kRowDeregistered},
      {"deregistered after wins", true, true, 900, 900, 3, 0, 0, kRowDeregistered},
  };
  int serial = 100;
  for (const Case& c : cases) {
    // The serial starts at 101 to keep three digits, so the first key is 22101000 and every case
    // has a horse of its own. The horse record's ketto carries the century in front, 2022101000.
    const std::string key = "22" + std::to_string(++serial) + "000";
    if (c.registered) {
      test::UmHorse h;
      h.ketto = "20" + key;
      h.name = SJ(u8"ゼルクコ");
      h.sire = 101;
      h.dam = 102;
      h.deregistered = c.deregistered;
      h.main = c.main;
      h.earned = c.earned;
      h.first = c.first;
      h.third = c.third;
      h.other = c.other;
      ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(h)));
    }
    ASSERT_TRUE(Add(Foal(key)));
    rows.CompleteRow(rows.Count() - 1);
    const TSankuData& r = rows.Rows.back();
    EXPECT_EQ(r.RowStatus, c.status) << c.what;
    EXPECT_EQ(r.UXPtr >= 0, c.registered) << c.what;
    EXPECT_EQ(r.UXCode, key) << c.what;
  }
}

TEST_F(SankuRowsTest, ARegisteredHorseTakesItsNamesFromTheHorseMaster) {
  test::UmHorse h;
  h.ketto = "2022100001";
  h.name = SJ(u8"ゼルクコ");
  h.sire = 101;
  h.dam = 102;
  // This name differs from チチウマ, the breeding record of sire 101, so the expected text shows which
  // source was used. The dam and her sire are left unset here and have to be filled from numbers
  // 102 and 103.
  h.sireName = SJ(u8"マスターノチチ");
  h.breederName = SJ(u8"マスター牧場");  // the dam and her sire from the breeding records
  ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(h)));
  ASSERT_TRUE(Add(Foal("22100001")));
  rows.CompleteRow(0);
  EXPECT_EQ(Row(0).SireName, SJ(u8"マスターノチチ"));
  EXPECT_EQ(Row(0).DamName, SJ(u8"サクラヒメ"));
  EXPECT_EQ(Row(0).DamSireName, SJ(u8"ハハチチ"));
  EXPECT_EQ(Row(0).BreederName, SJ(u8"マスター牧場"));
  EXPECT_EQ(SankuRows::DisplayName(Row(0)), SJ(u8"ゼルクコ"));
}

TEST_F(SankuRowsTest, MarksOfUnregisteredFoals) {
  // The import mark takes precedence: an imported foal by the sire with the Latin name gets '$'
  // and not '*'.
  struct Case {
    const char* what;
    int sire;
    int importYear;
    char mark;
  } cases[] = {
      {"an import", 101, 2016, '$'},
      {"a sire named in Latin letters", 104, 0, '*'},
      {"an import by that sire", 104, 2016, '$'},
      {"a home-bred foal", 101, 0, ' '},
  };
  for (const Case& c : cases) {
    SankuRows r;
    test::SkFoal f = Foal("16100001", c.sire);
    f.importYear = c.importYear;
    ASSERT_TRUE(r.AddSankuRecord(test::SkRecord(f), 0));
    r.CompleteRow(0);
    EXPECT_EQ(r.Rows[0].UXMark, c.mark) << c.what;
    EXPECT_EQ(r.Rows[0].UXPtr, kUXPtrNone) << c.what;
    EXPECT_EQ(r.Rows[0].BreederName, SJ(u8"ゼルク牧場")) << c.what;
  }
}

TEST_F(SankuRowsTest, LookedUpNamesGoToLaterRowsOfTheSameSireButNeverADamName) {
  ASSERT_TRUE(Add(Foal("16100001")));
  ASSERT_TRUE(Add(Foal("16100002")));
  ASSERT_TRUE(Add(Foal("16100003", 104)));
  ASSERT_TRUE(Add(Foal("16100004", 104)));
  test::SkFoal byDamSire = Foal("16100005", 104);
  // Horse 101 is the dam's sire here but the sire in row 0. Completing row 0 must fill this row's
  // DamSireName, so a name is shared across both roles.
  byDamSire.ancestors[kAncestorDamSire] = 101;
  ASSERT_TRUE(Add(byDamSire));
  rows.CompleteRow(0);
  EXPECT_EQ(Row(1).SireName, SJ(u8"チチウマ"));
  EXPECT_EQ(Row(1).DamSireName, SJ(u8"ハハチチ"));
  EXPECT_EQ(Row(1).BreederName, SJ(u8"ゼルク牧場"));
  // Both foals are out of dam 102, yet the name stays empty until row 1 is completed itself. Its
  // pointer also still says searching, because sharing names does not complete a row.
  EXPECT_TRUE(Row(1).DamName.empty());
  EXPECT_EQ(Row(1).UXPtr, kUXPtrSearching);
  EXPECT_EQ(Row(4).DamSireName, SJ(u8"チチウマ"));
  rows.CompleteRow(2);
  EXPECT_EQ(Row(2).SireName, "Deep Sky");
  EXPECT_TRUE(Row(3).SireName.empty());  // a Latin name is not shared
}

// The display name falls back in steps: the horse's own name, then the dam's name in half-width
// kana with the two-digit birth year from the key, then the key in brackets. An own name that
// merely repeats the dam's in half-width kana still gets the year.
TEST_F(SankuRowsTest, DisplayNames) {
  TSankuData r;
  r.UXCode = "15104567";
  EXPECT_EQ(SankuRows::DisplayName(r), "(15104567)");
  r.DamName = SJ(u8"サクラヒメ");
  EXPECT_EQ(SankuRows::DisplayName(r), SJ(u8"ｻｸﾗﾋﾒの15"));
  r.UXName = SJ(u8"ｻｸﾗﾋﾒ");
  EXPECT_EQ(SankuRows::DisplayName(r), SJ(u8"ｻｸﾗﾋﾒの15"));
  r.UXName = SJ(u8"ゼルクコ");
  EXPECT_EQ(SankuRows::DisplayName(r), SJ(u8"ゼルクコ"));
}

TEST_F(SankuRowsTest, ParentsAgesAtBirth) {
  // The age is the foal's birth year less the parent's: 2015 - 2005 = 10. The dam born in 1900
  // would be 115, beyond the limit of 50, and gets 1, the same value as a missing code or breeding
  // record.
  struct Case {
    const char* what;
    int sire, dam;
    uint8_t damAge, sireAge;
  } cases[] = {
      {"both known", 101, 102, 10, 10}, {"a dam born 1900", 101, 105, 1, 10},
      {"no dam code", 101, 0, 1, 10},   {"no breeding records", 901, 902, 1, 1},
      {"no codes", 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SankuRows r;
    ASSERT_TRUE(r.AddSankuRecord(test::SkRecord(Foal("15104567", c.sire, c.dam)), 0));
    r.ComputeDamAge(r.Rows[0]);
    r.ComputeSireAge(r.Rows[0]);
    EXPECT_EQ(r.Rows[0].DamAgeAtBirth, c.damAge) << c.what;
    EXPECT_EQ(r.Rows[0].SireAgeAtBirth, c.sireAge) << c.what;
  }
}

TEST_F(SankuRowsTest, SiblingsPrizeTexts) {
  // The three foals of dam 102 earn 600 + 400 + 0 = 1000 together. Divided by 3 that is 333.3 in
  // the text and 333 in the number, so the foal without money counts in the average.
  const int mains[] = {600, 400, 0};
  for (int i = 0; i < 3; ++i) {
    test::UmHorse h;
    h.ketto = "20" + std::to_string(18 + i) + "10000" + std::to_string(i + 1);
    h.name = SJ(u8"キョウダイ") + std::to_string(i);
    h.dam = 102;
    h.main = mains[i];
    h.earned = mains[i];
    h.first = i == 0 ? 2 : 0;
    h.sex = i == 1 ? 2 : 1;
    ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(h)));
  }
  ASSERT_TRUE(Add(Foal("22100009")));
  ASSERT_TRUE(Add(Foal("22100008", 101, 777)));  // a dam without other foals
  struct Case {
    int row, code;
    std::string text;
    int number;
  } cases[] = {
      {0, 100, SJ(u8"  1000万(3)"), 1000},
      {0, 101, SJ(u8"  333.3万(3)"), 333},
      {0, 150, "0000010003", 1000},
      {0, 151, "000003333333", 333},
      {1, 100, "", 0},
      {1, 101, "", 0},
      {1, 150, "", 0},
      {1, 151, "", 0},
  };
  for (const Case& c : cases) {
    // Starting from "x" and -1 shows that the call writes both outputs even when there are no
    // siblings.
    std::string text = "x";
    int number = -1;
    rows.SiblingPrizeText(Row(c.row), c.code, &text, &number);
    EXPECT_EQ(text, c.text) << c.row << " " << c.code;
    EXPECT_EQ(number, c.number) << c.row << " " << c.code;
  }
  // The prize text calls above have replaced the initial "-" with the siblings' eight-digit keys,
  // joined without separators. These checks must therefore follow the loop.
  EXPECT_EQ(Row(0).SiblingKeys,
            "18100001"
            "19100002"
            "20100003");
  EXPECT_EQ(Row(1).SiblingKeys, "");
  // Entries count from 1. Number 4 lies past the three siblings and gives an empty entry instead
  // of failing, as does number 1 of a dam without other foals.
  EXPECT_EQ(rows.SiblingEntry(Row(0), 1).UXHonsho, 600);
  EXPECT_EQ(rows.SiblingEntry(Row(0), 4).UXPtr, kUXPtrNone);
  EXPECT_EQ(rows.SiblingEntry(Row(1), 1).UXCode, "00000000");
  // The rank's sort form: only a winner unless siblings without a win are shown.
  std::string text;
  int number = 0;
  // The last argument chooses the sibling. The first has two wins; the second has money but no
  // win, so its text stays empty until DispNoWin is set.
  rows.SiblingPrizeText(Row(0), 50, &text, &number, 1);
  EXPECT_EQ(text.substr(0, 22), "0000060002000006000000");
  rows.SiblingPrizeText(Row(0), 50, &text, &number, 2);
  EXPECT_EQ(text, "");
  rows.DispNoWin = true;
  rows.SiblingPrizeText(Row(0), 50, &text, &number, 2);
  EXPECT_EQ(text.substr(0, 22), "0000040000000004000000");
}

TEST_F(SankuRowsTest, NoSaleAndTheComments) {
  ASSERT_TRUE(Add(Foal("16100001")));
  ASSERT_TRUE(Add(Foal("16100002")));
  SankuRows::LoadSaleTexts(Row(0));
  EXPECT_EQ(Row(0).SalePriceText, "      --");
  EXPECT_EQ(Row(0).SaleName, "");
  CheckHorse("16100001", SJ(u8"次走注目"));
  ASSERT_TRUE(SetUmaComment("16100001", SJ(u8"叩き良化"), false));
  // Code 22 reads the check list comment and code 23 the horse's own comment. Row 1 has neither,
  // and row 9 does not exist; both give an empty text.
  EXPECT_EQ(rows.RowComment(22, 0), SJ(u8"次走注目"));
  EXPECT_EQ(rows.RowComment(23, 0), SJ(u8"叩き良化"));
  EXPECT_EQ(rows.RowComment(22, 1), "");
  EXPECT_EQ(rows.RowComment(23, 1), "");
  EXPECT_EQ(rows.RowComment(23, 9), "");
}

TEST_F(SankuRowsTest, CompletingTwiceReadsTheStoreOnce) {
  test::UmHorse h;
  h.ketto = "2022100001";
  h.name = SJ(u8"ゼルクコ");
  h.dam = 102;
  ASSERT_TRUE(vlm().StoreUmaRecord(test::UmRecordOf(h)));
  ASSERT_TRUE(Add(Foal("22100001")));
  // This foal has no horse record, so the completion covers a registered row and an unregistered
  // one.
  ASSERT_TRUE(Add(Foal("16100001")));
  // Files already open would be read without a new open and escape the count, so they are closed
  // before the counting file system is put in.
  vlm().CloseStoreFiles();
  test::CountingFileSystem counting;
  vlm().set_files(&counting);
  // Each lookup a second time reads nothing.
  const auto twice = [&](const char* what, const std::function<void()>& lookUp) {
    const int before = counting.opens();
    lookUp();
    const int first = counting.opens();
    lookUp();
    EXPECT_EQ(counting.opens(), first) << what;
    return first - before;
  };
  // The first completion must open something. Without this check the comparison inside twice()
  // would also hold if the store never used the counting file system.
  EXPECT_GT(twice("completion",
                  [&] {
                    rows.CompleteRow(0);
                    rows.CompleteRow(1);
                  }),
            0);
  twice("dam age", [&] { rows.ComputeDamAge(Row(0)); });
  twice("name meaning", [&] { rows.LoadNameMeaning(0); });
  twice("sale", [&] { SankuRows::LoadSaleTexts(Row(1)); });
  // The counting object is local to this test, so the store must let go of it before it is
  // destroyed.
  vlm().set_files(nullptr);
  EXPECT_EQ(Row(0).RowStatus, kRowNotStarted);
  EXPECT_EQ(Row(0).DamName, SJ(u8"サクラヒメ"));
}

}  // namespace
}  // namespace zelq
