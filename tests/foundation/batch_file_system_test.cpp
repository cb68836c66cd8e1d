#include "foundation/batch_file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/commit_journal.h"
#include "foundation/stream_hash.h"
#include "foundation/whole_file.h"
#include "support/faulty_file_system.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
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

TEST_F(BatchFileSystemTest, AFileGrownByItsSizeReadsZerosAndReachesTheDiskSo) {
  // An existing file grown by a little (its changed pages go through the
  // journal), one grown by much (written whole beside it), a new one.
  const struct {
    const char* name;
    size_t before;  // bytes on the disk, none for a new file
    int64_t grown;
  } cases[] = {{"LITTLE.DAT", 20000, 24000}, {"MUCH.DAT", 5000, 40000}, {"NEW.DAT", 0, 12288}};
  std::string expected[3];
  for (size_t i = 0; i < 3; ++i) {
    const auto& c = cases[i];
    if (c.before > 0) WriteAll(dir_ / c.name, std::string(c.before, 'a'));
    std::unique_ptr<RandomAccessFile> f;
    ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / c.name, AccessMode::kCreate, &f).ok());
    ASSERT_TRUE(f->SetSize(c.grown).ok());
    EXPECT_FALSE(f->SetSize(c.grown - 1).ok()) << c.name;
    ASSERT_TRUE(f->WriteAt(c.grown, "end").ok());
    expected[i] = std::string(c.before, 'a') + std::string(static_cast<size_t>(c.grown) - c.before, '\0') + "end";
    EXPECT_EQ(Read(c.name), expected[i]) << c.name;
  }
  std::unique_ptr<RandomAccessFile> reader;
  ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "NEW.DAT", AccessMode::kRead, &reader).ok());
  EXPECT_FALSE(reader->SetSize(20000).ok());
  ASSERT_TRUE(batch_.Commit().ok());
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(ReadAll(dir_ / cases[i].name), expected[i]) << cases[i].name;
}

TEST_F(BatchFileSystemTest, PagesOfAGrowthNeverWrittenAreLeftUntouchedAndBecomeHoles) {
  // A file made and grown far beyond what is written in it (as a vote-count
  // file is): neither the batch nor its commit touches the memory of the
  // zero pages, which reach the disk as holes; grown again by a later batch
  // it stays so (the file is within what a commit keeps).
  constexpr int64_t kMB = int64_t{1} << 20;
  static_assert(12 * kMB <= BatchFileSystem::kKeptImageBytes);
  std::string expected(static_cast<size_t>(12 * kMB), '\0');
  auto put = [&](int64_t at, std::string_view bytes) {
    expected.replace(static_cast<size_t>(at), bytes.size(), bytes);
  };
  rusage before{};
  ::getrusage(RUSAGE_SELF, &before);
  {
    std::unique_ptr<RandomAccessFile> f;
    ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "VOTES.DAT", AccessMode::kCreate, &f).ok());
    ASSERT_TRUE(f->WriteAt(0, "head").ok());
    ASSERT_TRUE(f->SetSize(8 * kMB).ok());
    ASSERT_TRUE(f->WriteAt(5 * kMB + 10, std::string(50000, '\0')).ok());  // zeros over zeros
    ASSERT_TRUE(f->WriteAt(5 * kMB, "slot").ok());
  }
  ASSERT_TRUE(batch_.Commit().ok());
  put(0, "head");
  put(5 * kMB, "slot");
  {
    std::unique_ptr<RandomAccessFile> f;
    ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "VOTES.DAT", AccessMode::kReadWrite, &f).ok());
    ASSERT_TRUE(f->WriteAt(9 * kMB, "late").ok());
    ASSERT_TRUE(f->SetSize(12 * kMB).ok());  // past the last write
  }
  ASSERT_TRUE(batch_.Commit().ok());
  put(9 * kMB, "late");
  rusage after{};
  ::getrusage(RUSAGE_SELF, &after);
  // 3,072 pages of 4 KB were grown; a few dozen were written.
  EXPECT_LT(after.ru_minflt - before.ru_minflt, 1000);
  EXPECT_EQ(ReadAll(dir_ / "VOTES.DAT"), expected);
  EXPECT_EQ(Read("VOTES.DAT"), expected);
  if (test::HolesPossible(dir_.path())) {
    EXPECT_LT(test::AllocatedBytes(dir_ / "VOTES.DAT"), 1 * kMB);
  }
}

TEST_F(BatchFileSystemTest, AStoredFileIsReadThroughTheScratchUntilItIsHeldAndThenAsAView) {
  // A small stored file and a large one, and the disk's own.
  const std::string large = std::string(100 << 10, 'L') + "tail";
  WriteAll(dir_ / "S.DAT", "0123456789");
  WriteAll(dir_ / "L.DAT", large);
  struct Case {
    FileSystem* fs;
    const char* name;
    int64_t at;
    size_t n;
    std::string_view expected;
  };
  const Case cases[] = {
      {&batch_, "S.DAT", 2, 3, "234"},
      {&batch_, "S.DAT", 8, 5, "89"},  // fewer at the end
      {&batch_, "S.DAT", 20, 5, ""},
      {&batch_, "L.DAT", 100 << 10, 10, "tail"},
      {&real_, "S.DAT", 2, 3, "234"},
  };
  for (const Case& c : cases) {
    std::unique_ptr<RandomAccessFile> f;
    ASSERT_TRUE(c.fs->OpenRandomAccess(dir_ / c.name, AccessMode::kReadWrite, &f).ok()) << c.name;
    std::string scratch = "old";
    std::string_view view;
    ASSERT_TRUE(f->ReadView(c.at, c.n, &scratch, &view).ok()) << c.name << c.at;
    EXPECT_EQ(view, c.expected) << c.name << c.at;
    EXPECT_EQ(view.data(), scratch.data()) << c.name << c.at;
  }
  // Once written, the file is held: a view shows its bytes where they are,
  // the write included; the disk's file is unchanged.
  std::unique_ptr<RandomAccessFile> f;
  ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "L.DAT", AccessMode::kReadWrite, &f).ok());
  std::string scratch = "old";
  std::string_view view;
  ASSERT_TRUE(f->WriteAt(100 << 10, "TAIL").ok());
  ASSERT_TRUE(f->ReadView(100 << 10, 4, &scratch, &view).ok());
  EXPECT_EQ(view, "TAIL");
  EXPECT_EQ(scratch, "old");
  EXPECT_FALSE(f->ReadView(-1, 4, &scratch, &view).ok());
  EXPECT_TRUE(view.empty());
  EXPECT_EQ(ReadAll(dir_ / "L.DAT"), large);
}

TEST_F(BatchFileSystemTest, AStoredFileIsHeldOnlyOnceChangedOrReadInALargePiece) {
  const std::string stored = std::string(40 << 10, 's') + std::string(40 << 10, '\0') + "end";
  WriteAll(dir_ / "A.DAT", stored);
  std::unique_ptr<RandomAccessFile> f;
  ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "A.DAT", AccessMode::kReadWrite, &f).ok());
  int64_t size = 0;
  ASSERT_TRUE(f->Size(&size).ok());
  EXPECT_EQ(size, static_cast<int64_t>(stored.size()));
  EXPECT_EQ(batch_.Stat(dir_ / "A.DAT").size, size);
  // Writing the bytes it holds (zeros of a hole too) neither changes nor
  // holds it; nor does a growth to its own size.
  ASSERT_TRUE(f->WriteAt(100, "sss").ok());
  ASSERT_TRUE(f->WriteAt(50000, std::string(20000, '\0')).ok());
  ASSERT_TRUE(f->SetSize(size).ok());
  EXPECT_FALSE(batch_.Changed());
  EXPECT_EQ(batch_.HeldBytes(), 0u);
  // Small pieces come through the scratch; a large one holds it, and it is
  // then shown in place.
  std::string scratch;
  std::string_view view;
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(f->ReadView(i * 10, 10, &scratch, &view).ok());
  EXPECT_EQ(view, "ssssssssss");
  EXPECT_EQ(view.data(), scratch.data());
  EXPECT_EQ(batch_.HeldBytes(), 0u);
  ASSERT_TRUE(f->ReadView(0, stored.size(), &scratch, &view).ok());
  EXPECT_EQ(view, stored);
  EXPECT_NE(view.data(), scratch.data());
  EXPECT_EQ(batch_.HeldBytes(), stored.size());
  EXPECT_FALSE(batch_.Changed());

  // Another file, changed through a handle kept open over a commit: its
  // later writes are seen and committed as well.
  WriteAll(dir_ / "B.DAT", "0123456789");
  std::unique_ptr<RandomAccessFile> b;
  ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "B.DAT", AccessMode::kReadWrite, &b).ok());
  ASSERT_TRUE(batch_.Commit().ok());
  ASSERT_TRUE(b->WriteAt(4, "x").ok());
  ASSERT_TRUE(b->SetSize(12).ok());
  std::string read;
  ASSERT_TRUE(b->ReadAt(3, 20, &read).ok());
  EXPECT_EQ(read, std::string("3x56789\0\0", 9));
  EXPECT_EQ(Read("B.DAT"), std::string("0123x56789\0\0", 12));
  EXPECT_EQ(ReadAll(dir_ / "B.DAT"), "0123456789");
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_EQ(ReadAll(dir_ / "B.DAT"), std::string("0123x56789\0\0", 12));
}

TEST_F(BatchFileSystemTest, AFileLoadedWholeIsTheBatchsOwnViewOfIt) {
  const std::string large(100 << 10, 'l');
  WriteAll(dir_ / "UNREAD.DAT", large);
  WriteAll(dir_ / "LOOKED.DAT", large);
  WriteAll(dir_ / "CHANGED.DAT", "0123");
  WriteAll(dir_ / "GONE.DAT", "gone");
  std::unique_ptr<RandomAccessFile> looked;
  ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "LOOKED.DAT", AccessMode::kRead, &looked).ok());
  WriteAt("CHANGED.DAT", 4, "45", AccessMode::kReadWrite);
  ASSERT_TRUE(batch_.Remove(dir_ / "GONE.DAT").ok());
  struct Case {
    const char* name;
    IoError error;
    std::string expected;
  };
  const Case cases[] = {
      {"UNREAD.DAT", IoError::kNone, large},
      {"LOOKED.DAT", IoError::kNone, large},
      {"CHANGED.DAT", IoError::kNone, "012345"},
      {"GONE.DAT", IoError::kNotFound, ""},
      {"NONE.DAT", IoError::kNotFound, ""},
  };
  for (const Case& c : cases) {
    ByteBuffer bytes;
    EXPECT_EQ(batch_.LoadWhole(dir_ / c.name, &bytes).error, c.error) << c.name;
    EXPECT_EQ(bytes.view(), c.expected) << c.name;
  }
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

TEST_F(BatchFileSystemTest, TheBytesHeldFollowWritesTruncationsDropsAndCommits) {
  WriteAll(dir_ / "A.DAT", std::string(10000, 'a'));
  std::unique_ptr<RandomAccessFile> a;
  std::unique_ptr<RandomAccessFile> b;
  ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "A.DAT", AccessMode::kReadWrite, &a).ok());
  ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "B.DAT", AccessMode::kCreate, &b).ok());
  EXPECT_EQ(batch_.HeldBytes(), 0u);  // A is unread, B empty
  ASSERT_TRUE(a->WriteAt(0, "x").ok());
  ASSERT_TRUE(b->WriteAt(0, std::string(5000, 'b')).ok());
  ASSERT_TRUE(b->SetSize(8000).ok());
  ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "C.DAT", "whole").ok());
  EXPECT_EQ(batch_.HeldBytes(), 10000u + 8000 + 5);
  ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "C.DAT", "ab").ok());  // truncated first
  EXPECT_EQ(batch_.HeldBytes(), 10000u + 8000 + 2);
  // A removed or renamed-over image leaves the count; its handle writes on
  // uncounted.
  ASSERT_TRUE(batch_.Remove(dir_ / "B.DAT").ok());
  ASSERT_TRUE(b->WriteAt(8000, "more").ok());
  EXPECT_EQ(batch_.HeldBytes(), 10000u + 2);
  ASSERT_TRUE(batch_.Rename(dir_ / "A.DAT", dir_ / "D.DAT").ok());
  EXPECT_EQ(batch_.HeldBytes(), 10000u + 2);
  ASSERT_TRUE(batch_.Rename(dir_ / "C.DAT", dir_ / "D.DAT").ok());
  ASSERT_TRUE(a->WriteAt(10000, "tail").ok());
  EXPECT_EQ(batch_.HeldBytes(), 2u);
  EXPECT_EQ(Read("D.DAT"), "ab");

  // A commit keeps the images last used up to its bound and drops the rest.
  batch_.set_durable(false);
  const std::string half(BatchFileSystem::kKeptImageBytes / 2, 'h');
  ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "E.DAT", half).ok());
  ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "F.DAT", half).ok());
  EXPECT_EQ(batch_.HeldBytes(), 2 + 2 * half.size());
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_EQ(batch_.HeldBytes(), 2 * half.size());  // D, used first, dropped
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_EQ(batch_.HeldBytes(), 2 * half.size());
  ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "E.DAT", AccessMode::kReadWrite, &a).ok());
  ASSERT_TRUE(a->WriteAt(half.size(), "e").ok());
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_EQ(batch_.HeldBytes(), 2 * half.size() + 1);  // E is held by its handle
  a.reset();
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_EQ(batch_.HeldBytes(), half.size() + 1);  // F, used before E, dropped
  WriteAt("D.DAT", 2, "c", AccessMode::kReadWrite);
  EXPECT_EQ(batch_.HeldBytes(), half.size() + 1 + 3);
  batch_.Discard();
  EXPECT_EQ(batch_.HeldBytes(), 0u);
}

TEST(CommitJournalTest, ACommittedJournalIsFinishedAndAnUncommittedOneThrownAway) {
  test::TempDir dir;
  FileSystem& fs = RealFileSystem();
  WriteAll(dir / "A.DAT", "aaaa");
  WriteAll(dir / "B.DAT", "bbbb");
  const std::string journal = CommitJournalBytes({{'W', "A.DAT", 2, "XY"},
                                                   {'F', "C.DAT", 0, "cc"},
                                                   {'D', "B.DAT", 0, {}}});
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

TEST(CommitJournalTest, NewFilesAreWrittenBeforeTheCommitPointAndTakenBackWithoutIt) {
  test::TempDir dir;
  FileSystem& fs = RealFileSystem();
  WriteAll(dir / "A.DAT", "aaaa");
  const std::string big(100000, 'n');
  const std::vector<JournalEntry> batch = {{'W', "A.DAT", 0, "XY"},
                                           {'N', "NEW.DAT", 0, big}};
  // The new file's bytes are not in the journal.
  const std::string journal = CommitJournalBytes(batch);
  EXPECT_LT(journal.size(), 200u);
  std::vector<JournalEntry> entries;
  ASSERT_TRUE(ReadCommitJournal(journal, &entries));
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[1].kind, 'N');

  // Killed after the new file was (partly) written, before the commit
  // point: the file goes, the old ones stay.
  WriteAll(dir / "J.new", journal);
  WriteAll(dir / "NEW.DAT", big.substr(0, 5000));
  ASSERT_TRUE(RecoverCommit(fs, dir / "J").ok());
  EXPECT_FALSE(fs.Stat(dir / "NEW.DAT").exists);
  EXPECT_FALSE(fs.Stat(dir / "J.new").exists);
  EXPECT_EQ(ReadAll(dir / "A.DAT"), "aaaa");
  // Killed after the commit point: the file stays and the rest is made.
  WriteAll(dir / "J", journal);
  WriteAll(dir / "NEW.DAT", big);
  ASSERT_TRUE(RecoverCommit(fs, dir / "J").ok());
  EXPECT_EQ(ReadAll(dir / "NEW.DAT"), big);
  EXPECT_EQ(ReadAll(dir / "A.DAT"), "XYaa");

  // Committed whole, and a failing new file takes the batch back.
  ASSERT_TRUE(CommitThroughJournal(fs, dir / "J", {{'N', "B.DAT", 0, "bb"}}).ok());
  EXPECT_EQ(ReadAll(dir / "B.DAT"), "bb");
  test::FaultyFileSystem faulty;
  faulty.failWritesTo = "BAD.DAT";
  std::string failed;
  EXPECT_FALSE(CommitThroughJournal(faulty, dir / "J",
                                    {{'W', "A.DAT", 0, "ZZ"},
                                     {'N', "C.DAT", 0, "cc"},
                                     {'N', "D/BAD.DAT", 0, "dd"}},
                                    &failed)
                   .ok());
  EXPECT_EQ(failed, (dir / "D/BAD.DAT").string());
  EXPECT_FALSE(fs.Stat(dir / "C.DAT").exists);
  EXPECT_FALSE(fs.Stat(dir / "J").exists);
  EXPECT_EQ(ReadAll(dir / "A.DAT"), "XYaa");
  // The failing file could not be removed either: the journal stays for
  // the next run, naming only that file, so a file written after the
  // failure is not taken back.
  ASSERT_TRUE(fs.Stat(dir / "J.new").exists);
  ASSERT_TRUE(ReadCommitJournal(ReadAll(dir / "J.new"), &entries));
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].path, "D/BAD.DAT");
  WriteAll(dir / "D/BAD.DAT", "d");
  WriteAll(dir / "C.DAT", "written later");
  ASSERT_TRUE(RecoverCommit(fs, dir / "J").ok());
  EXPECT_FALSE(fs.Stat(dir / "D/BAD.DAT").exists);
  EXPECT_EQ(ReadAll(dir / "C.DAT"), "written later");
  EXPECT_FALSE(fs.Stat(dir / "J.new").exists);
}

// The journal bytes of `entries` under the magic of an earlier version.
std::string EarlierJournal(char version, const std::vector<JournalEntry>& entries) {
  std::string bytes = CommitJournalBytes(entries);
  bytes.resize(bytes.size() - 8);
  bytes[kCommitJournalMagic.size() - 1] = version;
  StreamHash hash;
  hash.Add(bytes);
  for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<char>((hash.Value() >> (8 * i)) & 0xFF));
  return bytes;
}

TEST(CommitJournalTest, NamesAreResolvedInTheJournalsFolderAndNamesOutsideItAreRefused) {
  test::TempDir dir;
  FileSystem& fs = RealFileSystem();
  fs::create_directories(dir / "DATA");
  WriteAll(dir / "OUT.DAT", "out");
  WriteAll(dir / "DATA" / "A.DAT", "aaaa");
  const fs::path journalPath = dir / "DATA" / "J";
  // A journal of this version names its files inside its folder, wherever
  // the run was started.
  WriteAll(journalPath, CommitJournalBytes({{'W', "A.DAT", 0, "XY"}}));
  ASSERT_TRUE(RecoverCommit(fs, journalPath).ok());
  EXPECT_EQ(ReadAll(dir / "DATA" / "A.DAT"), "XYaa");
  // Names that would leave the folder: nothing is touched, the journal stays.
  const struct {
    const char* why;
    std::string journal;
  } outside[] = {
      {"a parent part", CommitJournalBytes({{'W', "A.DAT", 0, "ZZ"}, {'F', "../OUT.DAT", 0, "x"}})},
      {"a parent part inside", CommitJournalBytes({{'D', "SUB/../../OUT.DAT", 0, {}}})},
      {"an absolute name", CommitJournalBytes({{'D', (dir / "OUT.DAT").string(), 0, {}}})},
      {"an empty part", CommitJournalBytes({{'W', "SUB//A.DAT", 0, "ZZ"}})},
      {"an earlier journal naming a file outside",
       EarlierJournal('2', {{'W', (dir / "DATA" / "A.DAT").string(), 0, "ZZ"},
                            {'D', (dir / "OUT.DAT").string(), 0, {}}})},
  };
  for (const auto& o : outside) {
    for (const char* suffix : {"", ".new"}) {
      SCOPED_TRACE(std::string(o.why) + suffix);
      fs::path at = journalPath;
      at += suffix;
      WriteAll(at, o.journal);
      std::string refused;
      EXPECT_FALSE(RecoverCommit(fs, journalPath, nullptr, &refused).ok());
      EXPECT_FALSE(refused.empty());
      EXPECT_EQ(ReadAll(dir / "OUT.DAT"), "out");
      EXPECT_EQ(ReadAll(dir / "DATA" / "A.DAT"), "XYaa");
      EXPECT_TRUE(fs::exists(at));
      fs::remove(at);
    }
  }
  // An earlier journal naming its files by absolute paths inside the folder is made.
  WriteAll(journalPath, EarlierJournal('2', {{'W', (dir / "DATA" / "A.DAT").string(), 2, "ZZ"}}));
  ASSERT_TRUE(RecoverCommit(fs, journalPath).ok());
  EXPECT_EQ(ReadAll(dir / "DATA" / "A.DAT"), "XYZZ");
  EXPECT_FALSE(fs::exists(journalPath));
  // A batch never writes a name outside its folder into a journal.
  std::string failed;
  EXPECT_FALSE(CommitThroughJournal(fs, journalPath, {{'N', "../NEW.DAT", 0, "n"}}, &failed).ok());
  EXPECT_FALSE(fs::exists(dir / "NEW.DAT"));
  EXPECT_FALSE(fs::exists(journalPath));
}

TEST_F(BatchFileSystemTest, FilesOutsideTheJournalsFolderAreNotHeld) {
  test::TempDir other;
  BatchFileSystem batch(real_, dir_ / "DATA" / "JOURNAL");
  fs::create_directories(dir_ / "DATA");
  ASSERT_TRUE(WriteWholeFile(batch, other / "LOG.TXT", "log").ok());
  ASSERT_TRUE(WriteWholeFile(batch, dir_ / "DATA" / "IN.DAT", "in").ok());
  EXPECT_EQ(ReadAll(other / "LOG.TXT"), "log");
  EXPECT_FALSE(real_.Stat(dir_ / "DATA" / "IN.DAT").exists);
  // Named from inside the folder but leading out of it: the system's at once.
  ASSERT_TRUE(WriteWholeFile(batch, dir_ / "DATA" / ".." / "OUT.DAT", "out").ok());
  EXPECT_EQ(ReadAll(dir_ / "OUT.DAT"), "out");
  // The folder itself, named with a closing separator, is no file of the batch.
  EXPECT_TRUE(batch.Stat(dir_.path().native() + "/DATA/").isFolder);
  ASSERT_TRUE(batch.Commit().ok());
  EXPECT_EQ(ReadAll(dir_ / "DATA" / "IN.DAT"), "in");
}

TEST_F(BatchFileSystemTest, NoCommitIsMadeOverOneThatIsNotSettledAndSettlingLeavesNothingBehind) {
  const std::string old(4 * 4096, 'o');
  WriteAll(dir_ / "A.DAT", old);
  WriteAll(dir_ / "B.DAT", old);
  test::FaultyFileSystem faulty;
  BatchFileSystem batch(faulty, dir_ / "JOURNAL");
  auto writeAt = [&](const char* name, int64_t at, std::string_view bytes,
                     AccessMode mode = AccessMode::kReadWrite) {
    std::unique_ptr<RandomAccessFile> f;
    ASSERT_TRUE(batch.OpenRandomAccess(dir_ / name, mode, &f).ok());
    ASSERT_TRUE(f->WriteAt(at, bytes).ok());
  };
  writeAt("A.DAT", 0, "a");                           // a page through the journal
  writeAt("B.DAT", 0, std::string(3 * 4096, 'b'));    // replaced whole, beside it
  // The change of A.DAT fails after the commit point: B.DAT's replacement waits.
  faulty.failWritesTo = "A.DAT";
  EXPECT_FALSE(batch.Commit().ok());
  ASSERT_TRUE(real_.Stat(dir_ / "JOURNAL").exists);
  ASSERT_TRUE(real_.Stat(ReplacementPathFor(dir_ / "B.DAT")).exists);
  // More batches are refused while it is there, whatever they hold.
  faulty.failWritesTo.clear();
  writeAt("C.DAT", 0, "c", AccessMode::kCreate);
  writeAt("B.DAT", 5, "x");
  EXPECT_FALSE(batch.Commit().ok());
  EXPECT_EQ(batch.failedPath(), (dir_ / "JOURNAL").string());
  EXPECT_FALSE(real_.Stat(dir_ / "C.DAT").exists);
  EXPECT_EQ(ReadAll(dir_ / "B.DAT"), old);
  // Settled, nothing of it is left, and the next commit is made.
  ASSERT_TRUE(RecoverCommit(real_, dir_ / "JOURNAL").ok());
  EXPECT_EQ(ReadAll(dir_ / "A.DAT"), "a" + old.substr(1));
  EXPECT_EQ(ReadAll(dir_ / "B.DAT"), std::string(3 * 4096, 'b') + old.substr(3 * 4096));
  ASSERT_TRUE(batch.Commit().ok());
  EXPECT_EQ(ReadAll(dir_ / "C.DAT"), "c");
  EXPECT_EQ(ReadAll(dir_ / "B.DAT").substr(0, 6), "bbbbbx");
  for (const auto& e : fs::directory_iterator(dir_.path())) {
    const std::string name = e.path().filename().string();
    EXPECT_TRUE(name == "A.DAT" || name == "B.DAT" || name == "C.DAT") << "left over " << name;
  }
}

TEST_F(BatchFileSystemTest, OnlyFilesTheDiskHasGoThroughTheJournal) {
  // A file created and removed inside the batch, one created, one replaced.
  WriteAll(dir_ / "OLD.DAT", "old");
  ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "TMP.DAT", "tmp").ok());
  ASSERT_TRUE(batch_.Remove(dir_ / "TMP.DAT").ok());
  ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "NEW.DAT", "new").ok());
  ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "OLD.DAT", "replaced").ok());
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_FALSE(real_.Stat(dir_ / "TMP.DAT").exists);
  EXPECT_EQ(ReadAll(dir_ / "NEW.DAT"), "new");
  EXPECT_EQ(ReadAll(dir_ / "OLD.DAT"), "replaced");
  EXPECT_FALSE(real_.Stat(dir_ / "JOURNAL").exists);
}

TEST_F(BatchFileSystemTest, AFileChangedMostlyIsReplacedWholeAndAnUnchangedWriteIsNoChange) {
  const std::string old(5 * 4096, 'o');
  WriteAll(dir_ / "MOST.DAT", old);
  WriteAll(dir_ / "FEW.DAT", old);
  WriteAt("MOST.DAT", 0, std::string(3 * 4096, 'm'), AccessMode::kReadWrite);
  WriteAt("FEW.DAT", 4096, "f", AccessMode::kReadWrite);
  // The same bytes again change nothing.
  WriteAll(dir_ / "SAME.DAT", "same");
  WriteAt("SAME.DAT", 1, "am", AccessMode::kReadWrite);
  ASSERT_TRUE(batch_.Commit().ok());
  EXPECT_EQ(ReadAll(dir_ / "MOST.DAT"), std::string(3 * 4096, 'm') + old.substr(3 * 4096));
  std::string few = old;
  few[4096] = 'f';
  EXPECT_EQ(ReadAll(dir_ / "FEW.DAT"), few);
  EXPECT_FALSE(real_.Stat(ReplacementPathFor(dir_ / "MOST.DAT")).exists);
  WriteAt("SAME.DAT", 0, "sa", AccessMode::kReadWrite);
  EXPECT_FALSE(batch_.Changed());
  // Kept over the commit, the images still answer as the files are.
  EXPECT_EQ(Read("FEW.DAT"), few);
  WriteAt("FEW.DAT", 0, "g", AccessMode::kReadWrite);
  ASSERT_TRUE(batch_.Commit().ok());
  few[0] = 'g';
  EXPECT_EQ(ReadAll(dir_ / "FEW.DAT"), few);
}

TEST(CommitJournalTest, AReplacementIsRenamedAfterTheCommitPointAndRemovedWithoutIt) {
  test::TempDir dir;
  FileSystem& fs = RealFileSystem();
  const std::string journal = CommitJournalBytes({{'R', "A.DAT", 0, "new"}});
  EXPECT_EQ(journal.find("new"), std::string::npos);
  // Before the commit point: the replacement goes, the file stays.
  WriteAll(dir / "A.DAT", "old");
  WriteAll(dir / "J.new", journal);
  WriteAll(ReplacementPathFor(dir / "A.DAT"), "ne");
  ASSERT_TRUE(RecoverCommit(fs, dir / "J").ok());
  EXPECT_EQ(ReadAll(dir / "A.DAT"), "old");
  EXPECT_FALSE(fs.Stat(ReplacementPathFor(dir / "A.DAT")).exists);
  // After it: renamed, and made again when it was renamed already.
  for (int again = 0; again < 2; ++again) {
    WriteAll(dir / "J", journal);
    if (again == 0) WriteAll(ReplacementPathFor(dir / "A.DAT"), "new");
    ASSERT_TRUE(RecoverCommit(fs, dir / "J").ok());
    EXPECT_EQ(ReadAll(dir / "A.DAT"), "new");
    EXPECT_FALSE(fs.Stat(ReplacementPathFor(dir / "A.DAT")).exists);
  }
  // A stale replacement is written over, never appended to.
  WriteAll(ReplacementPathFor(dir / "A.DAT"), "stale and long");
  ASSERT_TRUE(CommitThroughJournal(fs, dir / "J", {{'R', "A.DAT", 0, "r"}}).ok());
  EXPECT_EQ(ReadAll(dir / "A.DAT"), "r");
}

TEST(CommitJournalTest, AFileWrittenWholeShowsNothingOfWhatItsNameHeldAndGetsItsFolder) {
  // A new file whose name holds the bytes of a killed run, and one whose
  // folder is gone: each is the commit's bytes, its zero pages read as zeros.
  test::TempDir dir;
  FileSystem& fs = RealFileSystem();
  std::string bytes(12288, '\0');
  bytes.replace(4096, 3, "mid");
  bytes += "end";
  WriteAll(dir / "OLD.DAT", std::string(20000, 'x'));
  ASSERT_TRUE(CommitThroughJournal(fs, dir / "J", {{'N', "OLD.DAT", 0, bytes}, {'N', "SUB/NEW.DAT", 0, bytes}}).ok());
  EXPECT_EQ(ReadAll(dir / "OLD.DAT"), bytes);
  EXPECT_EQ(ReadAll(dir / "SUB" / "NEW.DAT"), bytes);
}

TEST_F(BatchFileSystemTest, OneFileUnderEveryWayOfNamingIt) {
  WriteAt("A.DAT", 0, "abc", AccessMode::kCreate);
  const std::string folder = dir_.path().native();
  for (const std::string& name :
       {folder + "/A.DAT", folder + "//A.DAT", folder + "/./A.DAT", folder + "/x/../A.DAT",
        folder + "/x/..y/../../A.DAT", folder + "/x/./../A.DAT"}) {
    EXPECT_EQ(batch_.Stat(name).size, 3) << name;
  }
  // A name with dots that are no path parts is a name of its own.
  EXPECT_FALSE(batch_.Stat(folder + "/.A.DAT").exists);
  EXPECT_FALSE(batch_.Stat(folder + "/A.DAT.").exists);
  EXPECT_FALSE(batch_.Stat(folder + "/..A.DAT").exists);
}

// The facts of the batch's files stay as last asked while its facts
// version stays: reads, looks and writes of the bytes already there leave
// it; every change of a file, a commit and a discard move it.
TEST_F(BatchFileSystemTest, TheFactsVersionMovesWithEveryChangeOfAFile) {
  WriteAll(dir_ / "A.DAT", "abcdef");
  WriteAll(dir_ / "B.DAT", "b");
  EXPECT_EQ(real_.FactsVersion(), 0u);
  EXPECT_EQ(batch_.FactsVersionOf(dir_.path().parent_path() / "OUT.DAT"), 0u);
  EXPECT_EQ(batch_.FactsVersionOf(dir_ / "A.DAT"), batch_.FactsVersion());
  // The look that answers both at once answers as the two apart.
  for (const fs::path& p :
       {dir_ / "A.DAT", dir_ / "NONE.DAT", dir_.path().parent_path() / "OUT.DAT"}) {
    uint64_t version = 99;
    const FileStat st = batch_.StatWithFactsVersion(p, &version);
    EXPECT_EQ(version, batch_.FactsVersionOf(p)) << p;
    EXPECT_EQ(st.exists, batch_.Stat(p).exists) << p;
    EXPECT_EQ(st.size, batch_.Stat(p).size) << p;
  }
  Read("A.DAT");
  WriteAt("A.DAT", 0, "a", AccessMode::kReadWrite);  // held from here
  struct Step {
    const char* what;
    std::function<void()> act;
    bool moves;
  };
  const std::vector<Step> steps = {
      {"read", [&] { Read("A.DAT"); }, false},
      {"look", [&] { batch_.Stat(dir_ / "A.DAT"); batch_.Stat(dir_ / "NONE.DAT"); }, false},
      {"same bytes", [&] { WriteAt("A.DAT", 2, "cd", AccessMode::kReadWrite); }, false},
      {"open held", [&] { WriteAt("A.DAT", 0, "", AccessMode::kReadWrite); }, false},
      {"other bytes", [&] { WriteAt("A.DAT", 2, "CD", AccessMode::kReadWrite); }, true},
      {"growth", [&] {
         std::unique_ptr<RandomAccessFile> f;
         ASSERT_TRUE(batch_.OpenRandomAccess(dir_ / "A.DAT", AccessMode::kReadWrite, &f).ok());
         ASSERT_TRUE(f->SetSize(100).ok());
       }, true},
      {"first open", [&] { WriteAt("B.DAT", 0, "b", AccessMode::kReadWrite); }, true},
      {"whole write", [&] { ASSERT_TRUE(WriteWholeFile(batch_, dir_ / "A.DAT", "abcdef").ok()); }, true},
      {"rename", [&] { ASSERT_TRUE(batch_.Rename(dir_ / "B.DAT", dir_ / "C.DAT").ok()); }, true},
      {"remove", [&] { ASSERT_TRUE(batch_.Remove(dir_ / "C.DAT").ok()); }, true},
      {"folder", [&] { ASSERT_TRUE(batch_.CreateFolders(dir_ / "SUB").ok()); }, true},
      {"commit", [&] { ASSERT_TRUE(batch_.Commit().ok()); }, true},
      {"discard", [&] { batch_.Discard(); }, true},
  };
  for (const Step& step : steps) {
    const uint64_t before = batch_.FactsVersion();
    step.act();
    EXPECT_EQ(batch_.FactsVersion() != before, step.moves) << step.what;
  }
  // Another batch never takes up a number of this one.
  const uint64_t last = batch_.FactsVersion();
  BatchFileSystem other(real_, dir_ / "JOURNAL2");
  EXPECT_NE(other.FactsVersion(), last);
}

}  // namespace
}  // namespace zelq
