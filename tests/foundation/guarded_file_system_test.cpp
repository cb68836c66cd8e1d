/*
 * Checks a file system wrapper that lets writes through inside one folder and ends the process on
 * a write elsewhere. Ordinary calls run first, then each forbidden one runs as a death test.
 */
#include "support/guarded_file_system.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/temp_dir.h"

namespace zelq::test {
namespace {

namespace fs = std::filesystem;

// The fuzzer's guard: writes inside the folder pass, any write outside it,
// also one that climbs out with "..", ends the process.
TEST(GuardedFileSystemDeathTest, WritesOutsideTheFolderAbort) {
  // In this style the child process runs the test again from its start instead of going on from a
  // fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  TempDir dir;
  fs::create_directories(dir / "DATA");
  GuardedFileSystem guarded(dir / "DATA");
  std::unique_ptr<WritableFile> file;
  ASSERT_TRUE(guarded.OpenForWrite(dir / "DATA" / "a.txt", WriteMode::kTruncate, &file).ok());
  ASSERT_TRUE(file->Close().ok());
  ASSERT_TRUE(guarded.CreateFolders(dir / "DATA" / "x" / "y").ok());
  std::unique_ptr<RandomAccessFile> outsideRead;
  test::WriteAll(dir / "outside.txt", "x");
  // Reading outside the folder is allowed; the same file opened for kReadWrite below aborts, even
  // before a byte is written.
  EXPECT_TRUE(guarded.OpenRandomAccess(dir / "outside.txt", AccessMode::kRead, &outsideRead).ok());
  EXPECT_DEATH(guarded.OpenForWrite(dir / "b.txt", WriteMode::kTruncate, &file), "outside");
  EXPECT_DEATH(guarded.OpenForWrite(dir / "DATA" / ".." / "c.txt", WriteMode::kAppend, &file),
               "outside");
  EXPECT_DEATH(guarded.OpenRandomAccess(dir / "outside.txt", AccessMode::kReadWrite, &outsideRead),
               "outside");
  EXPECT_DEATH(guarded.Rename(dir / "DATA" / "a.txt", dir / "a.txt"), "outside");
  EXPECT_DEATH(guarded.Remove(dir / "outside.txt"), "outside");
  // "DATA2" begins with the text "DATA", so comparing paths as plain strings would wrongly let it
  // pass.
  EXPECT_DEATH(guarded.CreateFolders(dir / "DATA2"), "outside");
  EXPECT_TRUE(fs::exists(dir / "outside.txt"));
  EXPECT_FALSE(fs::exists(dir / "b.txt"));
}

}  // namespace
}  // namespace zelq::test
