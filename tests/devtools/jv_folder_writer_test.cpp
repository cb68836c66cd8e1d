#include "devtools/jv_folder_writer.h"

#include <gtest/gtest.h>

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
  ASSERT_TRUE(WriteSeasonFolder(Season(), dir.path(), &error)) << error;
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir.path())) files += e.is_regular_file();
  EXPECT_EQ(files, Season().files.size());  // no temporary files left behind
  for (const JvDataFile& f : Season().files) {
    const fs::path p = dir.path() / "stored" / f.dataSpec / StoredFileName(f);
    EXPECT_EQ(test::ReadAll(p), f.records) << p;
  }
  EXPECT_TRUE(fs::exists(dir.path() / "stored/RACE/RA20240106_20240108100000.txt"));
  EXPECT_TRUE(fs::exists(dir.path() / "stored/YSCH/YS2024_20231220120000.txt"));
}

TEST(JvFolderWriter, OneFileHoldsEveryRecordInOrder) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(WriteSeasonFile(Season(), dir / "season.txt", &error)) << error;
  std::string expected;
  for (const JvDataFile& f : Season().files) expected += f.records;
  EXPECT_TRUE(test::ReadAll(dir / "season.txt") == expected);
  // Rewriting replaces the file whole.
  test::WriteAll(dir / "season.txt", std::string(expected.size() + 100, 'x'));
  ASSERT_TRUE(WriteSeasonFile(Season(), dir / "season.txt", &error)) << error;
  EXPECT_EQ(fs::file_size(dir / "season.txt"), expected.size());
}

TEST(JvFolderWriter, FailuresAreReported) {
  test::TempDir dir;
  test::WriteAll(dir / "plain", "not a folder");
  std::string error;
  EXPECT_FALSE(WriteSeasonFolder(Season(), dir / "plain", &error));
  EXPECT_NE(error.find("plain"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(WriteSeasonFile(Season(), dir / "missing" / "season.txt", &error));
  EXPECT_NE(error.find("season.txt"), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(dir / "missing"));
}

}  // namespace
}  // namespace zelq::devtools
