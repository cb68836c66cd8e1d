/*
 * Stores jockeys, loads the table from the index and checks what loading derives (ranks, yearly
 * counts, surnames, check marks) and how lookups by code and by name choose a record. Most tests
 * go through Store, so the data passes the same way from record to index to table. Name lookups
 * compare padded full-width names and may also weigh age, a surname or a three-character
 * beginning. Loops clear the table and the folder between cases.
 */
#include <gtest/gtest.h>

#include "app/tvlm.h"
#include "foundation/sjis_literal.h"
#include "kc_fixtures.h"

namespace zelq {
namespace {

using test::KCPerson;
using test::KSRecord;

class KCTableTest : public test::KCTest {
 protected:
  // Stores the jockeys and loads the table from the index.
  void Store(const std::vector<KCPerson>& people) {
    // A fatal assertion leaves just this helper and not the calling test, so after a failed store
    // the load below is skipped while the test goes on.
    for (const KCPerson& p : people) ASSERT_TRUE(vlm().EntJvKS(KSRecord(p)));
    vlm().LoadKisiTable();
  }
  static KCPerson Named(int code, std::string name, std::string birth = "19900101") {
    KCPerson p;
    p.code = code;
    p.shortName = std::move(name);
    p.birthDate = std::move(birth);
    return p;
  }
};

// The second jockey leads with 7 wins. The first and third tie on {5, 1, 1, 1} and share rank 2,
// so rank 3 is skipped. The fifth has the same first three counts but 3 other starts, which puts
// it at 4. No starts at all gives rank 0.
TEST_F(KCTableTest, RanksShareTiesAndSkipTheNext) {
  std::vector<KCPerson> people;
  const std::array<std::array<int, 6>, 5> counts = {{{5, 1, 1, 1, 0, 0},
                                                     {7, 0, 0, 0, 0, 0},
                                                     {5, 1, 1, 1, 0, 0},
                                                     {0, 0, 0, 0, 0, 0},
                                                     {5, 1, 1, 0, 0, 3}}};
  for (int i = 0; i < 5; ++i) {
    KCPerson p = Named(i + 1, "J");
    p.thisYear = counts[i];
    people.push_back(p);
  }
  Store(people);
  std::vector<int> ranks;
  for (const KCRecord& r : vlm().KisiTable) ranks.push_back(r.KCRankThisYear);
  EXPECT_EQ(ranks, (std::vector<int>{2, 1, 2, 0, 4}));
}

// The entry's counts are shifted to the current year, 2024. An entry of 2023 has its this-year
// counts moved to last year, one of 2025 has its last-year counts moved to this year, and one of
// 2020 gives zeros for both. Career counts do not depend on the year: {9, 8, 7, 1 + 2 + 3}.
TEST_F(KCTableTest, PlacingsFollowTheYearOfTheEntry) {
  struct Case {
    int year;
    PlacingCounts thisYear, lastYear;
  } cases[] = {
      {2024, {1, 0, 0, 0}, {2, 0, 0, 0}},
      {2023, {0, 0, 0, 0}, {1, 0, 0, 0}},
      {2025, {2, 0, 0, 0}, {0, 0, 0, 0}},
      {2020, {0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.year);
    vlm().FreeKisiTable();
    std::filesystem::remove_all(Data(""));
    KCPerson p = Named(3, "J");
    p.year = c.year;
    p.thisYear = {1, 0, 0, 0, 0, 0};
    p.lastYear = {2, 0, 0, 0, 0, 0};
    p.career = {9, 8, 7, 1, 2, 3};
    Store({p});
    const KCRecord r = vlm().GetKisi(3);
    EXPECT_EQ(r.KCThisYear, c.thisYear);
    EXPECT_EQ(r.KCLastYear, c.lastYear);
    EXPECT_EQ(r.KCCareer, (PlacingCounts{9, 8, 7, 6}));
  }
}

TEST_F(KCTableTest, LoadsCheckMarksAndFindsByCode) {
  // The mark is saved before the table exists, so finding it in KCCheck shows that loading merges
  // the check file into the entries.
  vlm().SetKisiCheckFlag(4, 9);
  Store({Named(4, SJ(u8"武田")), Named(6, SJ(u8"岡部"))});
  // Code texts work with or without leading zeros.
  EXPECT_EQ(vlm().FindKisiByCodeStr("00004").KCCheck, 9);
  EXPECT_EQ(vlm().GetKisiByCodeStr("6").KCRecNo, 1);
  KCRecord& made = vlm().FindKisi(77);
  EXPECT_EQ(made.KCRecNo, -1);
  EXPECT_EQ(vlm().KisiTable.size(), 3u);
  // A second lookup must return the blank entry made by the first, at the same address, rather
  // than add another.
  EXPECT_EQ(&vlm().FindKisi(77), &made);
}

// A missing index is no error: the table is empty, and a lookup still returns a blank record that
// carries the requested code.
TEST_F(KCTableTest, WithoutIndexTheTableIsEmpty) {
  vlm().LoadKisiTable();
  EXPECT_TRUE(vlm().KisiTable.empty());
  EXPECT_EQ(vlm().GetKisi(5).KCCode, 5);
  EXPECT_EQ(vlm().GetKisi(5).KCRecNo, -1);
}

TEST_F(KCTableTest, ExactNameLookupPadsTheName) {
  Store({Named(4, SJ(u8"武田"))});
  EXPECT_EQ(vlm().GetKisiByName(SJ(u8"武田")).KCCode, 4);
  // A miss is told by code -1; the record still carries the searched name, padded to eight bytes
  // with full-width blanks.
  const KCRecord none = vlm().GetKisiByName(SJ(u8"岡部"));
  EXPECT_EQ(none.KCCode, -1);
  EXPECT_EQ(none.KCName.str(), SJ(u8"岡部　　"));
}

// A malformed master record whose short name ends in a lone lead byte: the
// table keeps the whole characters before it, and a lookup by the record's
// name (the same bytes, or the whole characters alone) finds it.
TEST_F(KCTableTest, AShortNameEndingInALoneLeadByteIsCutToWholeCharacters) {
  // Four bytes of kanji and three letters make seven, so the lone lead byte lands on the eighth
  // and last byte of the field. Its second half is missing, and keeping it would leave a broken
  // character in the table.
  const std::string whole = SJ(u8"武田") + "ABC";
  Store({Named(4, whole + "\x88"), Named(6, SJ(u8"岡部"))});
  EXPECT_EQ(vlm().GetKisi(4).KCName.str(), whole);
  EXPECT_EQ(vlm().GetKisi(6).KCName.str(), SJ(u8"岡部　　"));
  EXPECT_EQ(vlm().GetKisiByName(whole + "\x88").KCCode, 4);
  EXPECT_EQ(vlm().GetKisiByName(whole).KCCode, 4);
  // A name looked up and not found is made of whole characters too.
  EXPECT_EQ(vlm().GetKisiByName("ABCDEFG").KCName.str(), "ABCDEFG");
}

// A single match must have a plausible age: in 2022 the births of 1982, 1952 and 2007 give 40, 70
// and 15, and just the first is accepted. Among several, the one closest to 30 wins and is flagged
// as found by name. Ages 25 and 35 are equally close, so the earlier entry is taken; of 54 and 32
// the latter wins.
TEST_F(KCTableTest, NameMatchPicksByAge) {
  // Today is 2024; with year 0 the reference year is 2022.
  struct Case {
    const char* name;
    std::vector<KCPerson> people;
    int year;
    int code;
    uint8_t flags;
  } cases[] = {
      {"single aged 40", {Named(1, SJ(u8"武田"), "19820101")}, 0, 1, 0},
      {"single aged 70", {Named(1, SJ(u8"武田"), "19520101")}, 0, -1, 0},
      {"single aged 15", {Named(1, SJ(u8"武田"), "20070101")}, 0, -1, 0},
      {"two at 25 and 35",
       {Named(1, SJ(u8"武田"), "19990101"), Named(2, SJ(u8"武田"), "19890101")},
       2024, 1, kKCFlagFoundByName},
      {"nearest 30 wins",
       {Named(1, SJ(u8"武田"), "19700101"), Named(2, SJ(u8"武田"), "19920101")},
       2024, 2, kKCFlagFoundByName},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    vlm().FreeKisiTable();
    std::filesystem::remove_all(Data(""));
    Store(c.people);
    const KCRecord r = vlm().FindKisiByName(SJ(u8"武田"), c.year, 0);
    EXPECT_EQ(r.KCCode, c.code);
    EXPECT_EQ(r.KCFlags & kKCFlagFoundByName, c.flags);
    EXPECT_EQ(r.KCName.str(), SJ(u8"武田　　"));
  }
  // The people of the last case are still loaded. The list names both codes, each as five digits
  // and CR LF, without choosing by age.
  EXPECT_EQ(vlm().ListKisiCodesByName(SJ(u8"武田"), 2024, 0), "00001\r\n00002\r\n");
  EXPECT_EQ(vlm().ListKisiCodesByName(SJ(u8"岡部"), 2024, 0), "");
}

// Mode 3 lets a three-character name match longer stored names that begin with it; mode 0 compares
// the whole padded name and so finds neither.
TEST_F(KCTableTest, ThreeCharacterModeMatchesLongerKatakanaNames) {
  Store({Named(1, SJ(u8"デムーロ")), Named(2, SJ(u8"デムーア"))});
  EXPECT_EQ(vlm().ListKisiCodesByName(SJ(u8"デムー"), 2024, 3), "00001\r\n00002\r\n");
  EXPECT_EQ(vlm().ListKisiCodesByName(SJ(u8"デムー"), 2024, 0), "");
  EXPECT_EQ(vlm().ListKisiCodesByName(SJ(u8"武田"), 2024, 3), "");
}

TEST_F(KCTableTest, InitialAndPointNamesMatchBySurnameAndFullWidthForm) {
  KCPerson p = Named(1, SJ(u8"Ｍ．デム"));
  // The short name has room for four full-width characters and cuts the surname off. The surname
  // is taken from the full name, after the point.
  p.fullName = SJ(u8"Ｍ．デムーロ");
  Store({p});
  EXPECT_EQ(vlm().GetKisi(1).KCSurname.str(), SJ(u8"デムーロ"));
  EXPECT_EQ(vlm().FindKisiByName(SJ(u8"デムーロ"), 2024, 0).KCCode, 1);
  // The initial option shortens the full name to half-width form; the
  // name match then compares it in full-width form again.
  vlm().MainWindow.WindowFlag.Set(108, '1');
  // The short form is made while loading, so the option shows in the table after another load.
  vlm().LoadKisiTable();
  EXPECT_EQ(vlm().GetKisi(1).KCName.view().substr(0, 2), "M.");
  EXPECT_EQ(vlm().FindKisiByName(SJ(u8"Ｍ．デム"), 2024, 0).KCCode, 1);
}

}  // namespace
}  // namespace zelq
