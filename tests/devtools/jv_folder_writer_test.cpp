/*
 * Writes one small generated season to disk through WriteSeasonFolder and WriteSeasonFile and
 * reads it back, comparing bytes, order and file counts. Season() builds the season on first use
 * and the tests share it read-only, while each test works in its own temporary folder. Failures
 * are provoked with unusable paths and with a file system whose write budget runs out; the tests
 * then look at the error text and at what is left on disk.
 */
#include "devtools/jv_folder_writer.h"

#include <gtest/gtest.h>

#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace zelq::devtools {
namespace {

namespace fs = std::filesystem;

const GeneratedSeason& Season() {
  static const GeneratedSeason season = GenerateSeason(2024, {3, true});
  return season;
}

TEST(JvFolderWriter, FolderHoldsOneFilePerKindAndPeriod) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteSeasonFolder(RealFileSystem(), Season(), dir.path(), &error)) << error;
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, Season().files.size());  // no temporary files left behind
  for (const JvDataFile& f : Season().files) {
    const fs::path p = dir.path() / "stored" / f.dataSpec / StoredFileName(f);
    EXPECT_EQ(test::ReadAll(p), f.records) << p;
  }
  // The loop above asks StoredFileName for each path, so it would follow a change of the naming
  // scheme. These literals pin the scheme down: name, underscore, time stamp.
  EXPECT_TRUE(fs::exists(dir.path() / "stored/RACE/RA20240106_20240108100000.txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "stored/YSCH/YS2024_20231220120000.txt"));
}

TEST(JvFolderWriter, OneFileHoldsEveryRecordInOrder) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteSeasonFile(RealFileSystem(), Season(), dir / "season.txt", &error)) << error;
  std::string expected;
  for (const JvDataFile& f : Season().files) expected += f.records;
  EXPECT_TRUE(test::ReadAll(dir / "season.txt") == expected);
  // Rewriting replaces the file whole.
  test::WriteAll(dir / "season.txt", std::string(expected.size() + 100, 'x'));
  ASSERT_TRUE(WriteSeasonFile(RealFileSystem(), Season(), dir / "season.txt", &error)) << error;
  // The old content was 100 bytes longer, so writing over it without truncating would show up here
  // as a larger size.
  EXPECT_EQ(fs::file_size(dir / "season.txt"), expected.size());
}

TEST(JvFolderWriter, FailuresAreReported) {
  test::TempDir dir;
  test::WriteAll(dir / "plain", "not a folder");
  std::string error;
  EXPECT_FALSE(WriteSeasonFolder(RealFileSystem(), Season(), dir / "plain", &error));
  EXPECT_NE(error.find("plain"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(WriteSeasonFile(RealFileSystem(), Season(), dir / "missing" / "season.txt", &error));
  EXPECT_NE(error.find("season.txt"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

// A disk that fills up half way: the file that did not fit is not left
// behind half written, and the one before it is whole.
TEST(JvFolderWriter, FullDiskLeavesNoHalfFile) {
  test::TempDir dir;
  test::FaultyFileSystem faulty;
  // Enough for the whole first file and 1000 bytes more, so the test relies on the second file
  // being longer than 1000 bytes.
  faulty.writeBudget = static_cast<int64_t>(Season().files[0].records.size() + 1000);
  std::string error;
  EXPECT_FALSE(WriteSeasonFolder(faulty, Season(), dir.path(), &error));
  EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
  const JvDataFile& first = Season().files[0];
  EXPECT_EQ(test::ReadAll(dir.path() / "stored" / first.dataSpec / StoredFileName(first)), first.records);
  const JvDataFile& second = Season().files[1];
  EXPECT_FALSE(fs::exists(dir.path() / "stored" / second.dataSpec / StoredFileName(second)));
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, 1u);
}

}  // namespace
}  // namespace zelq::devtools
