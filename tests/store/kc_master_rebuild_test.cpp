// Rebuilding a jockey or trainer master from its own data file, the files of
// a kind that a per-kind rebuild deletes, and the calendar year listing.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/tvlm.h"
#include "foundation/record_fields.h"
#include "foundation/sjis_literal.h"
#include "kc_fixtures.h"
#include "support/calendar_fixture.h"
#include "support/faulty_file_system.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::CHRecord;
using test::KCPerson;
using test::KSRecord;

class KCMasterRebuildTest : public test::KCTest {
 protected:
  // Flat counts 1 to 6 with 20 jumps in every placing make the two count bases easy to tell apart
  // in the index.
  KCPerson Person(int code, std::string name) {
    KCPerson p;
    p.code = code;
    p.shortName = std::move(name);
    p.thisYear = {1, 2, 3, 4, 5, 6};
    p.jump = 20;
    return p;
  }
  // Jockeys 9, 5 and 7 stored under count basis 0 (flat only).
  void StoreJockeys() {
    // Flag 69 chooses the count basis and must be set before storing, because the index entries
    // are written with the basis then in force.
    vlm().MainWindow.WindowFlag.Set(69, '0');
    // The codes are stored out of numerical order, so a rebuild that sorted them would be noticed.
    for (int code : {9, 5, 7}) ASSERT_TRUE(vlm().EntJvKS(KSRecord(Person(code, SJ(u8"騎手")))));
  }
};

TEST_F(KCMasterRebuildTest, TheRebuildFollowsTheCountBasisAndKeepsTheRecordOrder) {
  StoreJockeys();
  const std::string master = ReadAll(Data("ZEL_KISI.DAT"));
  vlm().MainWindow.WindowFlag.Set(69, '1');  // flat and jumps
  ASSERT_TRUE(vlm().RebuildKCMaster(false));
  // The data file holds flat and jump counts separately, so a new count basis changes only the
  // index.
  EXPECT_EQ(ReadAll(Data("ZEL_KISI.DAT")), master);
  const std::string idx = ReadAll(Data("ZEL_KISI.IDX"));
  ASSERT_EQ(idx.size(), 3u * 378);
  for (int n = 0; n < 3; ++n) {
    // Each of the six numbers is a flat count plus 20 jumps, from 1 + 20 = 21 up to 6 + 20 = 26,
    // in six digits each. Under basis 0 they would still be 1 to 6.
    EXPECT_EQ(FieldView(idx, n * 378 + 268, 36), "000021000022000023000024000025000026");
  }
  EXPECT_EQ(FieldView(idx, 11, 5), "00009");
  ASSERT_EQ(vlm().KisiTable.size(), 3u);
  // Position 1 holds code 5, the second jockey stored, so the table in memory keeps the stored
  // order too.
  EXPECT_EQ(vlm().KisiTable[1].KCCode, 5);
  // The old files are kept aside only while the rebuild runs and are gone once it has succeeded.
  EXPECT_FALSE(fs::exists(Data("ZEL_KISI.DAT.zelq-old")));
  EXPECT_FALSE(fs::exists(Data("ZEL_KISI.IDX.zelq-old")));
  // Nothing to rebuild from: nothing happens.
  EXPECT_FALSE(vlm().RebuildKCMaster(true));
  EXPECT_FALSE(fs::exists(Data("ZEL_CHOK.DAT")));
}

TEST_F(KCMasterRebuildTest, AFailedRebuildPutsTheOldFilesBack) {
  StoreJockeys();
  const std::string master = ReadAll(Data("ZEL_KISI.DAT"));
  const std::string idx = ReadAll(Data("ZEL_KISI.IDX"));
  test::FaultyFileSystem faulty;
  // One data record of 4173 bytes and one index entry of 378 fit, 4551 bytes in all; the second
  // jockey's write then fails.
  faulty.writeBudget = 4173 + 378;  // the disk fills after the first jockey
  vlm().set_files(&faulty);
  // With the other count basis a finished index would differ from the old one, so the comparison
  // below really shows that the old file is back.
  vlm().MainWindow.WindowFlag.Set(69, '1');
  EXPECT_FALSE(vlm().RebuildKCMaster(false));
  vlm().set_files(nullptr);
  EXPECT_EQ(ReadAll(Data("ZEL_KISI.DAT")), master);
  EXPECT_EQ(ReadAll(Data("ZEL_KISI.IDX")), idx);
  // The table in memory must also still hold all three jockeys, not just the one written before
  // the failure.
  EXPECT_EQ(vlm().KisiTable.size(), 3u);
}

TEST_F(KCMasterRebuildTest, ARebuildCutShortStartsAgainFromTheFilesKeptAside) {
  StoreJockeys();
  const std::string master = ReadAll(Data("ZEL_KISI.DAT"));
  // What a crash in the middle leaves: the old files aside, a new one begun.
  fs::rename(Data("ZEL_KISI.DAT"), Data("ZEL_KISI.DAT.zelq-old"));
  fs::rename(Data("ZEL_KISI.IDX"), Data("ZEL_KISI.IDX.zelq-old"));
  // The begun file holds exactly one whole record, so it looks valid by itself.
  test::WriteAll(Data("ZEL_KISI.DAT"), master.substr(0, 4173));
  ASSERT_TRUE(vlm().RebuildKCMaster(false));
  // Reading the begun file instead of the one kept aside would leave a single jockey; all three
  // must return.
  EXPECT_EQ(ReadAll(Data("ZEL_KISI.DAT")), master);
  EXPECT_EQ(ReadAll(Data("ZEL_KISI.IDX")).size(), 3u * 378);
  EXPECT_FALSE(fs::exists(Data("ZEL_KISI.DAT.zelq-old")));
}

TEST_F(KCMasterRebuildTest, KindFilesNameTheStoredFilesOfAKindAndNothingElse) {
  const fs::path data = env_.dir() / "DATA";
  // Stored files are mixed with others that must not be listed: a note, a folder whose name is not
  // a year, and files whose names do not fit the kind.
  for (const char* rel : {"W5_DATA/2024/WF240106.DAT", "W5_DATA/2025/WF250105.DAT",
                          "W5_DATA/2024/NOTE.TXT", "W5_DATA/ABCD/WF240106.DAT",
                          "KT_DATA/BT/BT00000001.TXT", "KT_DATA/BT/BT_INDEX.IDX",
                          "KT_DATA/KT11.DAT", "BS_DATA/2021/BS20211.DAT", "BS_DATA/SaleList.DAT",
                          "BS_DATA/2021/OTHER.DAT", "BY_DATA/2021/BY20211.DAT"}) {
    fs::create_directories((data / rel).parent_path());
    test::WriteAll(data / rel, "x");
  }
  const std::string d = vlm().VelmorDir, kt = vlm().KtDataDir;
  // Whole lists are compared, so the order counts as well: 2024 comes before 2025.
  EXPECT_EQ(vlm().KindFiles("WF"), (std::vector<std::string>{d + "W5_DATA/2024/WF240106.DAT",
                                                              d + "W5_DATA/2025/WF250105.DAT"}));
  EXPECT_EQ(vlm().KindFiles("BT"),
            (std::vector<std::string>{kt + "BT/BT00000001.TXT", kt + "BT/BT_INDEX.IDX"}));
  EXPECT_EQ(vlm().KindFiles("HS"), (std::vector<std::string>{d + "BS_DATA/2021/BS20211.DAT",
                                                              d + "BS_DATA/SaleList.DAT"}));
  EXPECT_TRUE(vlm().KindFiles("UM").empty());

  // Deleting the BT files has to empty this list in memory too, or it would go on showing lines
  // whose files are gone.
  vlm().KeitoList = {"BT line"};
  for (const char* kind : {"WF", "BT", "HS"}) EXPECT_TRUE(vlm().DeleteKindFiles(kind)) << kind;
  EXPECT_TRUE(vlm().KeitoList.empty());
  for (const char* kind : {"WF", "BT", "HS"}) EXPECT_TRUE(vlm().KindFiles(kind).empty()) << kind;
  // The files that KindFiles did not list must survive all three deletions.
  for (const char* rel : {"W5_DATA/2024/NOTE.TXT", "W5_DATA/ABCD/WF240106.DAT", "KT_DATA/KT11.DAT",
                          "BS_DATA/2021/OTHER.DAT", "BY_DATA/2021/BY20211.DAT"}) {
    EXPECT_TRUE(fs::exists(data / rel)) << rel;
  }
}

TEST_F(KCMasterRebuildTest, TheCalendarListingIsSortedAndNumbered) {
  vlm().CurYear = 2024;
  test::StoreCalendarDays({"2024010606010111", "2024010608010111", "2024010706010211"});
  // The number in brackets is the position in the order stored, so the second day stored is listed
  // first. The digits after it repeat the day's key: 0701-1206 is day 07 of month 01, meeting 1,
  // day 2, place 06.
  const std::string expected =
      SJ(u8"  1 :  1月 6日(土)    1回 京都  1日  [   2 : 0601-1108 ] \r\n"
         u8"  2 :  1月 6日(土)    1回 中山  1日  [   1 : 0601-1106 ] \r\n"
         u8"  3 :  1月 7日(日)    1回 中山  2日  [   3 : 0701-1206 ] \r\n");
  EXPECT_EQ(vlm().DumpCalendarYear(2024), expected);
  EXPECT_EQ(vlm().DumpCalendarYear(2025), "");  // after the current year
  EXPECT_EQ(vlm().DumpCalendarYear(1979), "");
  EXPECT_EQ(vlm().DumpCalendarYear(1990), "");  // an empty year lists nothing
}

}  // namespace
}  // namespace zelq
