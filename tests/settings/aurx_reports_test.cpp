// The surveys and the index check of the race-history index check dialog:
// sizes and checks over small hand-made files, compared with the outputs
// written from the dialog's formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tvlm.h"
#include "app/wait_session.h"
#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "settings/aurx_index_check.h"
#include "settings/aurx_memo.h"
#include "settings/aurx_reports.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;

const fs::path kAurxFixtures = fs::path(ZELQ_SETTINGS_FIXTURES) / "aurx";

class QuietWait final : public WaitView {
 public:
  void ShowText(std::string_view) override {}
  void DisableStopButton() override {}
  void CloseWait() override {}
  void PumpMessages() override {}
};

// A file of `size` bytes at a path builder's name.
void Put(const std::string& name, const std::string& bytes) {
  const fs::path p = SjisToPath(name);
  fs::create_directories(p.parent_path());
  test::WriteAll(p, bytes);
}

// Race-history blocks whose serial bytes are 1, 2, ... and index entries
// naming them; `wrong` entries carry other serial bytes.
std::string Blocks(int n, int tail = 0) {
  std::string b;
  for (int i = 0; i < n; ++i) {
    std::string block(256, '\0');
    block[2] = static_cast<char>(i + 1);
    b += block;
  }
  return b + std::string(static_cast<size_t>(tail), 'x');
}
std::string Entries(int n, int firstWrong = -1, int lastWrong = -2, int tail = 0) {
  std::string e;
  for (int i = 0; i < n; ++i) {
    std::string entry(5, '\0');
    entry[2] = static_cast<char>(i >= firstWrong && i <= lastWrong ? 100 + i : i + 1);
    entry[3] = static_cast<char>(i);
    e += entry;
  }
  return e + std::string(static_cast<size_t>(tail), 'y');
}

class AurxReportsTest : public test::VlmTest {
 protected:
  AurxReportsTest() { env_.vlm().JvLink.FromDate = "20230101000000"; }
  // The memo's text with the data folder written "<DATA>/".
  std::string Shown() {
    std::string text = memo_.Text();
    const std::string data = env_.vlm().VelmorDir;
    for (size_t at; (at = text.find(data)) != std::string::npos;) text.replace(at, data.size(), "<DATA>/");
    return text;
  }

  AurxMemo memo_;
  QuietWait view_;
  WaitSession wait_{view_, false};
};

TEST_F(AurxReportsTest, TheSizeReportEqualsItsFixture) {
  Put(UmaIndexPath(2022, 1), std::string(640, 'a'));
  Put(UmaIndexPath(2022, 2), std::string(130, 'a'));
  Put(UmaRaceFilePath("22000001", 0), std::string(522, 'b'));
  Put(UmaRaceIndexPath("22000001"), std::string(11, 'c'));
  Put(UmaIndexPath(2021, 2), std::string(64, 'a'));  // no part 1: no horses
  Put(UmaIndexPath(2020, 1), std::string(64, 'a'));
  Put(UmaRaceFilePath("20000001", 0), std::string(256, 'b'));
  Put(UmaRaceFilePath("20000001", 1), std::string(256, 'b'));
  Put(UmaRaceIndexPath("20000001"), std::string(5, 'c'));
  ScanAurxFileSizes(memo_, 2, 4);
  EXPECT_EQ(Shown(), test::ReadAll(kAurxFixtures / "sizes.txt"));
}

TEST_F(AurxReportsTest, TheIndexCheckEqualsItsFixture) {
  // 2: a 512-byte data file and three entries: two pairs compared.
  Put(UmaRaceFilePath("22000001", 0), Blocks(2));
  Put(UmaRaceIndexPath("22000001"), Entries(3));
  // 3: no index; 5: no data.
  Put(UmaRaceFilePath("21000001", 0), Blocks(1));
  Put(UmaRaceIndexPath("19000001"), Entries(1));
  // 4: entries 0-4 wrong: three listed, then "… ".
  Put(UmaRaceFilePath("20000001", 0), Blocks(5));
  Put(UmaRaceIndexPath("20000001"), Entries(5, 0, 4));
  // 6: odd sizes on both sides and the one pair compared differs.
  Put(UmaRaceFilePath("18000001", 0), Blocks(2, 10));
  Put(UmaRaceIndexPath("18000001"), Entries(1, 0, 0, 4));
  CheckAurxIndexes(memo_, 2, 6, wait_);
  EXPECT_EQ(Shown(), test::ReadAll(kAurxFixtures / "check.txt"));
}

// High age below low age: only the first line, in the report and the check.
TEST_F(AurxReportsTest, AnEmptyRangeGivesOnlyTheFirstLine) {
  Put(UmaRaceFilePath("22000001", 0), Blocks(1));
  Put(UmaRaceIndexPath("22000001"), Entries(1));
  for (int which = 0; which < 2; ++which) {
    if (which == 0) {
      ScanAurxFileSizes(memo_, 3, 2);
    } else {
      CheckAurxIndexes(memo_, 3, 2, wait_);
    }
    EXPECT_EQ(memo_.Text(), "FromDate : 20230101000000\r\n\r\n") << which;
  }
}

// A file system whose files say they are longer than what they give.
class ShortReads final : public FileSystem {
 public:
  FileSystem& real = RealFileSystem();
  IoStatus OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) override {
    return real.OpenForRead(p, out);
  }
  IoStatus OpenForWrite(const fs::path& p, WriteMode m, std::unique_ptr<WritableFile>* out) override {
    return real.OpenForWrite(p, m, out);
  }
  IoStatus OpenRandomAccess(const fs::path& p, AccessMode m,
                            std::unique_ptr<RandomAccessFile>* out) override {
    return real.OpenRandomAccess(p, m, out);
  }
  IoStatus Rename(const fs::path& a, const fs::path& b) override { return real.Rename(a, b); }
  IoStatus Remove(const fs::path& p) override { return real.Remove(p); }
  IoStatus CreateFolders(const fs::path& p) override { return real.CreateFolders(p); }
  FileStat Stat(const fs::path& p) override {
    FileStat s = real.Stat(p);
    if (s.exists && p.extension() == ".DAT") s.size += 256;
    return s;
  }
  IoStatus SetReadOnly(const fs::path& p, bool r) override { return real.SetReadOnly(p, r); }
  IoStatus ListFolder(const fs::path& p, std::vector<std::string>* n) override {
    return real.ListFolder(p, n);
  }
};

TEST_F(AurxReportsTest, AShortReadIsReportedAndTheAgePassedOver) {
  Put(UmaRaceFilePath("22000001", 0), Blocks(2));
  Put(UmaRaceIndexPath("22000001"), Entries(2));
  ShortReads shortReads;
  env_.vlm().set_files(&shortReads);
  CheckAurxIndexes(memo_, 2, 2, wait_);
  env_.vlm().set_files(nullptr);
  ASSERT_EQ(memo_.lines().size(), 3u);
  EXPECT_EQ(memo_.lines()[2], SJ(u8"　File Read Error (768/512) : ") +
                                  UmaRaceFilePath("22000001", 0));
}

TEST_F(AurxReportsTest, TheLocalSurveyCountsRacesAndRunners) {
  const auto put = [](const char* id, size_t races, size_t runners) {
    Put(LocalRaceFilePath(id, 'R'), std::string(races * 1272, 'r'));
    if (runners > 0) Put(LocalRaceFilePath(id, 'U'), std::string(runners * 555, 'u'));
  };
  put("2023050130010101", 2, 20);  // May 2023, course 30
  put("2023050144010101", 1, 0);   // May 2023, course 44, no runner file
  put("2024010130010101", 3, 30);
  for (int tag = 0; tag <= 1; ++tag) {
    ScanAurxLocalResults(memo_, tag);
    const std::vector<std::string>& l = memo_.lines();
    // 1980 to 2024: a total per year and the grand total.
    ASSERT_EQ(l.size(), (tag == 0 ? 3u : 0u) + 45u + 1u) << tag;
    EXPECT_EQ(l.back(), SJ(u8"◆全合計        6レース        50件 "));
    const size_t y2023 = 2023 - 1980;
    if (tag == 1) {
      EXPECT_EQ(l[y2023], SJ(u8"==== 2023年合計   2場      3レース      20件 ===="));
    } else {
      EXPECT_EQ(l[y2023], SJ(u8"2023年 5月 ") + PlaceCodeName("30") + SJ(u8"    2R     20件"));
    }
  }
}

}  // namespace
}  // namespace zelq
