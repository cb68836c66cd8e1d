#include "foundation/batch_file_system.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/commit_journal.h"
#include "foundation/whole_file.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

using test::ReadAll;
using test::WriteAll;

class BatchFileSystemTest : public ::testing::Test {
 protected:
  test::TempDir dir_;
  FileSystem& real_ = RealFileSystem();
  BatchFileSystem batch_{real_, dir_ / "JOURNAL"};

  std::string Read(const std::string& name) {
    std::string bytes;
    EXPECT_TRUE(ReadWholeFile(batch_, dir_ / name, &bytes).ok());
    return bytes;
  }
  void WriteAt(const std::string& name, int64_t at, std::string_view bytes, AccessMode mode) {
    std::unique_ptr<RandomAccessFile> f;
    ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / name, mode, &f).ok());
    ASSERT_TRUE(f->WriteAt(at, bytes).ok());
  }
};

TEST_F(BatchFileSystemTest, ChangesAreSeenAtOnceAndReachTheDiskAtTheCommit) {
  WriteAll(dir_ / "A.DAT", "0123456789");
  WriteAt("A.DAT", 8, "xyz", AccessMode::kReadWrite);  // past the end too
  WriteAt("B.DAT", 2, "new", AccessMode::kCreate);      // a gap of zeros first
  ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "C.DAT", "whole").ok());
  EXPECT_EQ(Read("A.DAT"), "01234567xyz");
  EXPECT_EQ(Read("B.DAT"), std::string("\0\0new", 5));
  EXPECT_EQ(batch_.Stat(dir_ / "C.DAT").size, 5);
  // Nothing on the disk yet.
  EXPECT_EQ(ReadAll(dir_ / "A.DAT"), "0123456789");
  EXPECT_FALSE(real_.Stat(dir_ / "B.DAT").exists);
  EXPECT_FALSE(real_.Stat(dir_ / "C.DAT").exists);
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_EQ(ReadAll(dir_ / "A.DAT"), "01234567xyz");
  EXPECT_EQ(ReadAll(dir_ / "B.DAT"), std::string("\0\0new", 5));
  EXPECT_EQ(ReadAll(dir_ / "C.DAT"), "whole");
  EXPECT_FALSE(real_.Stat(dir_ / "C.DAT.zelq-tmp").exists);
  EXPECT_FALSE(real_.Stat(dir_ / "JOURNAL").exists);
  EXPECT_FALSE(batch_.Changed());
}

TEST_F(BatchFileSystemTest, RenamesRemovalsAndMissingFilesActAsOnTheDisk) {
  WriteAll(dir_ / "OLD.DAT", "old");
  WriteAll(dir_ / "GONE.DAT", "gone");
  std::unique_ptr<RandomAccessFile> f;
  EXPECT_EQ(batch_.OpenRandomAccess(dir_ / "NONE.DAT", AccessMode::kReadWrite, &f).error,
            IoError::kNotFound);
  EXPECT_EQ(batch_.OpenRandomAccess(dir_ / "NOFOLDER/X.DAT", AccessMode::kCreate, &f).error,
            IoError::kNotFound);
  ASSERT_TRUE(batch_.Rename(dir_ / "OLD.DAT", dir_ / "NEW.DAT").ok());
  ASSERT_TRUE(batch_.Remove(dir_ / "GONE.DAT").ok());
  EXPECT_EQ(batch_.Remove(dir_ / "GONE.DAT").error, IoError::kNotFound);
  EXPECT_FALSE(batch_.Stat(dir_ / "OLD.DAT").exists);
  EXPECT_EQ(Read("NEW.DAT"), "old");
  std::vector<std::string> names;
  ASSERT_TRUE(batch_.ListFolder(dir_.path(), &names).ok());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"NEW.DAT"}));
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_FALSE(real_.Stat(dir_ / "OLD.DAT").exists);
  EXPECT_FALSE(real_.Stat(dir_ / "GONE.DAT").exists);
  EXPECT_EQ(ReadAll(dir_ / "NEW.DAT"), "old");
}

TEST(CommitJournalTest, ACommittedJournalIsFinishedAndAnUncommittedOneThrownAway) {
  test::TempDir dir;
  FileSystem& fs = RealFileSystem();
  WriteAll(dir / "A.DAT", "aaaa");
  WriteAll(dir / "B.DAT", "bbbb");
  const std::string journal = CommitJournalBytes({{'W', (dir / "A.DAT").string(), 2, "XY"},
                                                   {'F', (dir / "C.DAT").string(), 0, "cc"},
                                                   {'D', (dir / "B.DAT").string(), 0, {}}});
  std::vector<JournalEntry> entries;
  ASSERT_TRUE(ReadCommitJournal(journal, &entries));
  ASSERT_EQ(entries.size(), 3u);
  // Killed after the commit point, before the changes were made: finished.
  WriteAll(dir / "J", journal);
  WriteAll(dir / "J.new", journal);
  ASSERT_TRUE(RecoverCommit(fs, dir / "J").ok());
  EXPECT_EQ(ReadAll(dir / "A.DAT"), "aaXY");
  EXPECT_EQ(ReadAll(dir / "C.DAT"), "cc");
  EXPECT_FALSE(fs.Stat(dir / "B.DAT").exists);
  EXPECT_FALSE(fs.Stat(dir / "J").exists);
  EXPECT_FALSE(fs.Stat(dir / "J.new").exists);
  // Finishing it twice gives the same files.
  WriteAll(dir / "J", journal);
  ASSERT_TRUE(RecoverCommit(fs, dir / "J").ok());
  EXPECT_EQ(ReadAll(dir / "A.DAT"), "aaXY");
  // Cut or damaged journals change nothing.
  for (const std::string& bad : {journal.substr(0, journal.size() - 3),
                                 journal.substr(0, 20) + "!" + journal.substr(21)}) {
    EXPECT_FALSE(ReadCommitJournal(bad, &entries));
    WriteAll(dir / "A.DAT", "aaaa");
    WriteAll(dir / "J", bad);
    ASSERT_TRUE(RecoverCommit(fs, dir / "J").ok());
    EXPECT_EQ(ReadAll(dir / "A.DAT"), "aaaa");
    EXPECT_FALSE(fs.Stat(dir / "J").exists);
  }
}

}  // namespace
}  // namespace zelq
