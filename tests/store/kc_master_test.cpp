/*
 * Drives jockey (KS) and trainer (CH) records through EntJvKS and EntJvCH and checks what lands on
 * disk and what the in-memory table answers. A stored record goes to a fixed-size slot in a DAT
 * master, with a matching entry in an IDX file, and KCRecNo is the zero-based slot number that
 * links the two. Lookups answer from the table, which can lag behind the files until it is loaded
 * again or freed. Tests that store the same code in a loop therefore clear both the folder and the
 * table before each round. Short names and check marks have files of their own, which are
 * consulted when the table has no record.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "kc_fixtures.h"

namespace zelq {
namespace {

using test::CHRecord;
using test::KCPerson;
using test::KSRecord;

class KCMasterTest : public test::KCTest {
 protected:
  // Sets just the code and short name; the make date, birth date, counts and the rest keep the
  // defaults of KCPerson. Trainer tests use it as well, since both record builders take the same
  // struct.
  KCPerson Jockey(int code, std::string name) {
    KCPerson p;
    p.code = code;
    p.shortName = std::move(name);
    return p;
  }
};

TEST_F(KCMasterTest, NewJockeysAreAppendedAndJoinTheTableAtOnce) {
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(Jockey(5, SJ(u8"武田")))));
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(Jockey(9, SJ(u8"岡部")))));
  // Two appended records give 2 * 4173 = 8346 master bytes and 2 * 378 = 756 index bytes, so a
  // wrong record length or a missing append shows up here.
  EXPECT_EQ(ReadAll(Data("ZEL_KISI.DAT")).size(), 2u * 4173);
  EXPECT_EQ(ReadAll(Data("ZEL_KISI.IDX")).size(), 2u * 378);
  EXPECT_EQ(vlm().GetKisi(9).KCRecNo, 1);
  // The name field holds eight bytes: two full-width characters take four, and two full-width
  // blanks fill the other four.
  EXPECT_EQ(vlm().GetKisi(9).KCName.str(), SJ(u8"岡部") + SJ(u8"　　"));
  EXPECT_TRUE(vlm().KisiStored);
  EXPECT_FALSE(vlm().ChokStored);
  // Loading again replaces the entries made by the two stores with those read from the index,
  // which proves that the files alone give the same table in file order.
  vlm().LoadKisiTable();
  ASSERT_EQ(vlm().KisiTable.size(), 2u);
  EXPECT_EQ(vlm().KisiTable[0].KCCode, 5);
}

// The make date decides. The first record has the default date of KCPerson, which the cases place
// after 20240401 and no later than 20240501, so an equal date still replaces.
TEST_F(KCMasterTest, AStoredRecordIsReplacedUnlessItIsNewer) {
  struct Case {
    const char* make;
    bool replaced;
  } cases[] = {{"20240401", false}, {"20240501", true}, {"20240601", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.make);
    // Files and table have to go together. A table entry left from the previous round would make
    // the first store below an update of a known jockey instead of an append.
    std::filesystem::remove_all(Data(""));
    vlm().FreeKisiTable();
    ASSERT_TRUE(vlm().EntJvKS(KSRecord(Jockey(5, SJ(u8"旧名")))));
    KCPerson p = Jockey(5, SJ(u8"新名"));
    p.makeDate = c.make;
    // Skipping an older record counts as success, so the return value does not tell whether the
    // master changed; the bytes read back do.
    EXPECT_TRUE(vlm().EntJvKS(KSRecord(p)));
    const std::string master = ReadAll(Data("ZEL_KISI.DAT"));
    ASSERT_EQ(master.size(), 4173u);
    EXPECT_EQ(FieldView(master, 139, 4) == SJ(u8"新名"), c.replaced);
    // The known jockey keeps its loaded record until the next load.
    EXPECT_EQ(vlm().GetKisi(5).KCName.view().substr(0, 4), SJ(u8"旧名"));
  }
}

// An entry is 264 bytes copied from the head of the master record, a 4-byte year, three groups of
// six 6-digit counts (36 bytes each) and CR LF: 264 + 4 + 108 + 2 = 378.
TEST_F(KCMasterTest, IndexEntryCarriesTheSumsOfTheCountBasis) {
  KCPerson p = Jockey(7, SJ(u8"横山"));
  p.thisYear = {1, 2, 3, 4, 5, 6};
  p.lastYear = {10, 0, 0, 0, 0, 0};
  p.career = {999990, 0, 0, 0, 0, 0};
  p.jump = 20;
  // With basis '0' this year's counts stay 1 to 6; with '1' the 20 jump races are added to each of
  // the six, giving 21 to 26. The career sum is 999990 + 20 = 1000010 under both.
  struct Case {
    char basis;
    const char* thisYear;
  } cases[] = {{'0', "000001000002000003000004000005000006"},
               {'1', "000021000022000023000024000025000026"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.basis);
    std::filesystem::remove_all(Data(""));
    vlm().FreeKisiTable();
    // The basis is applied when the index entry is written, so the flag has to be set before the
    // store.
    vlm().MainWindow.WindowFlag.Set(69, c.basis);
    ASSERT_TRUE(vlm().EntJvKS(KSRecord(p)));
    const std::string idx = ReadAll(Data("ZEL_KISI.IDX"));
    ASSERT_EQ(idx.size(), 378u);
    EXPECT_EQ(FieldView(idx, 264, 4), "2024");
    EXPECT_EQ(FieldView(idx, 268, 36), c.thisYear);
    // Career counts always add the jump races; a sum beyond six digits is
    // held at 999999, not cut to "100001".
    EXPECT_EQ(FieldView(idx, 340, 6), "999999");
    EXPECT_EQ(FieldView(idx, 376, 2), "\r\n");
    EXPECT_EQ(FieldView(idx, 0, 264), FieldView(KSRecord(p), 0, 264));
  }
}

// The blank record left by a lookup must be taken over by the store, not joined by a second entry
// for code 8. It still counts as new for the files, so the first store appends and the second one
// finds it known.
TEST_F(KCMasterTest, NewJockeyAfterALookupOfItsCodeIsStoredOnce) {
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(Jockey(5, SJ(u8"武田")))));
  // A lookup of an unknown code leaves a blank record in the table.
  EXPECT_EQ(vlm().FindKisi(8).KCRecNo, -1);
  // The mark is set through the returned reference, in memory alone. Finding 3 again after the
  // stores shows that filling in the blank record keeps its check mark.
  vlm().FindKisi(8).KCCheck = 3;
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(Jockey(8, SJ(u8"田中")))));
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(Jockey(8, SJ(u8"田中")))));
  EXPECT_EQ(ReadAll(Data("ZEL_KISI.DAT")).size(), 2u * 4173);
  const KCRecord r = vlm().GetKisi(8);
  EXPECT_EQ(r.KCRecNo, 1);
  EXPECT_EQ(r.KCCheck, 3);
  EXPECT_EQ(vlm().KisiTable.size(), 2u);
}

// The record kind and the length are checked before anything is written: a refused record leaves
// no master file behind, not even an empty one.
TEST_F(KCMasterTest, RejectsOtherKindsAndShortRecords) {
  EXPECT_FALSE(vlm().EntJvKS(CHRecord(Jockey(5, "A"))));
  EXPECT_FALSE(vlm().EntJvCH(KSRecord(Jockey(5, "A"))));
  EXPECT_FALSE(vlm().EntJvKS(KSRecord(Jockey(5, "A")).substr(0, 2000)));
  EXPECT_FALSE(std::filesystem::exists(Data("ZEL_KISI.DAT")));
}

// A jockey already in the table takes the update path, which needs the existing index. The missing
// file makes the store fail instead of being created anew, and the reason is left in RegErrorText.
TEST_F(KCMasterTest, KnownJockeyWithoutIndexFileIsReported) {
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(Jockey(5, "A"))));
  std::filesystem::remove(Data("ZEL_KISI.IDX"));
  EXPECT_FALSE(vlm().EntJvKS(KSRecord(Jockey(5, "B"))));
  EXPECT_NE(vlm().RegErrorText.find(SJ(u8"[騎手登録]インデックスファイルが見つからない : ")),
            std::string::npos);
  // Called directly for record 0, the index update reports the missing file with a text of its
  // own, so the message tells which step failed.
  EXPECT_FALSE(vlm().UpdateKisiIndex(0, KSRecord(Jockey(5, "B"))));
  EXPECT_NE(vlm().RegErrorText.find(SJ(u8"[騎手インデックス更新]インデックスが無い : ")),
            std::string::npos);
}

TEST_F(KCMasterTest, TrainersUseTheirOwnLayoutAndFiles) {
  KCPerson p = Jockey(1234, SJ(u8"藤沢"));
  p.area = 2;
  p.female = true;
  p.thisYear = {3, 0, 0, 1, 1, 1};
  ASSERT_TRUE(vlm().EntJvCH(CHRecord(p)));
  EXPECT_EQ(ReadAll(Data("ZEL_CHOK.DAT")).size(), 3862u);
  EXPECT_EQ(ReadAll(Data("ZEL_CHOK.IDX")).size(), 329u);
  vlm().LoadChokTable();
  const KCRecord r = vlm().GetChok(1234);
  EXPECT_EQ(r.KCName.view().substr(0, 4), SJ(u8"藤沢"));
  EXPECT_EQ(r.KCArea, 2);
  EXPECT_EQ(r.KCFlags, kKCFlagFemale);
  // The six counts of the record become four: the first three stay and the last three are added
  // up, here 1 + 1 + 1 = 3.
  EXPECT_EQ(r.KCThisYear, (PlacingCounts{3, 0, 0, 3}));
  EXPECT_EQ(r.KCRankThisYear, 1);
  const std::string text = vlm().GetChokMasterText(1234);
  EXPECT_EQ(text, CHRecord(p));
  EXPECT_TRUE(vlm().GetChokMasterText(99).empty());
  // Jockeys and trainers have separate tables; storing and loading a trainer must leave the jockey
  // table untouched.
  EXPECT_TRUE(vlm().KisiTable.empty());
}

// ReadKisiMaster goes to the slot given by KCRecNo and then compares the code found there with
// KCCode, so a stale record number cannot return another person's data.
TEST_F(KCMasterTest, ReadMasterChecksTheCode) {
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(Jockey(5, "A"))));
  std::string buffer;
  KCRecord r = vlm().GetKisi(5);
  EXPECT_TRUE(vlm().ReadKisiMaster(r, buffer));
  EXPECT_EQ(buffer.size(), 4173u);
  r.KCCode = 6;
  EXPECT_FALSE(vlm().ReadKisiMaster(r, buffer));
  r.KCRecNo = -1;
  EXPECT_FALSE(vlm().ReadKisiMaster(r, buffer));
  // The right code is put back so that the slot alone is at fault: the file holds one record, and
  // slot 3 lies past its end.
  r.KCRecNo = 3;
  r.KCCode = 5;
  EXPECT_FALSE(vlm().ReadKisiMaster(r, buffer));
}

// The table has 10000 slots of nine bytes, eight for the name and one for the area digit. Code n
// sits at (n - 1) * 9, so code 10000 fills the last slot at 89991 and code 10001 is left out
// without failing the build.
TEST_F(KCMasterTest, ShortNameTableNamesCodesWithoutMasterRecord) {
  KCPerson far = Jockey(10001, "X");
  KCPerson near = Jockey(10000, SJ(u8"端"));
  near.area = 3;
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(near)));
  ASSERT_TRUE(vlm().EntJvKS(KSRecord(far)));
  ASSERT_TRUE(vlm().BuildShortNameTable("KISI.DAT", vlm().VelmorDir + "ZEL_KISI.IDX"));
  const std::string table = ReadAll(Data("KISI.DAT"));
  ASSERT_EQ(table.size(), 90000u);
  EXPECT_EQ(table.substr(9999 * 9, 2), SJ(u8"端"));
  EXPECT_EQ(table[9999 * 9 + 8], '3');
  // With the table freed, the lookup falls back on the short names. KCRecNo stays -1 because that
  // file knows a name and an area but no master slot.
  vlm().FreeKisiTable();
  const KCRecord named = vlm().GetKisi(10000);
  EXPECT_EQ(named.KCName.view().substr(0, 2), SJ(u8"端"));
  EXPECT_EQ(named.KCArea, 3);
  EXPECT_EQ(named.KCRecNo, -1);
  EXPECT_EQ(vlm().GetKisi(10001).KCName.str(), "--------");
  EXPECT_EQ(vlm().GetKisi(42).KCName.str(), "--------");
}

TEST_F(KCMasterTest, CheckMarksLiveInTheConfigurationFolder) {
  vlm().SetKisiCheckFlag(12, 7);
  vlm().SetChokCheckFlag(12, 2);
  const std::string ki = ReadAll(env_.dir() / "config" / "CHECK_KI.LST");
  // One byte per code, at the offset of the code itself, so codes 0 to 9999 fit.
  ASSERT_EQ(ki.size(), 10000u);
  EXPECT_EQ(ki[12], 7);
  EXPECT_EQ(vlm().GetKisiCheckFlag(12), 7);
  EXPECT_EQ(vlm().GetChokCheckFlag(12), 2);
  EXPECT_EQ(vlm().GetKisiCheckFlag(0), 0);
  // A change asks for a refresh with 0x202, and the second value tells jockeys (0) from trainers
  // (1).
  EXPECT_EQ(refreshes, (std::vector<std::pair<int, intptr_t>>{{0x202, 0}, {0x202, 1}}));
  // Code 10000 is one past the last byte: the call is ignored, asks for no refresh, and the mark
  // reads as 0.
  vlm().SetKisiCheckFlag(10000, 5);
  EXPECT_EQ(refreshes.size(), 2u);
  EXPECT_EQ(vlm().GetKisiCheckFlag(10000), 0);
  // A blank record left by a lookup answers from memory until the next load.
  EXPECT_EQ(vlm().FindKisi(12).KCCheck, 0);
  EXPECT_EQ(vlm().GetKisiCheckFlag(12), 0);
}

}  // namespace
}  // namespace zelq
