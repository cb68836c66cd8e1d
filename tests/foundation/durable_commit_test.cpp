// Durable commits of a batch: how often a commit waits for the disk, what a
// power loss at any moment of one leaves, and the holes of files written
// anew.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/batch_file_system.h"
#include "foundation/commit_journal.h"
#include "foundation/whole_file.h"
#include "support/killing_file_system.h"
#include "support/power_loss_file_system.h"
#include "support/temp_dir.h"

namespace zelq {
namespace {

namespace fs = std::filesystem;
using test::ReadAll;
using test::WriteAll;

// The machine's file system, counting the waits for the disk: syncs of one
// file, of one folder, and steps of SyncAll.
class SyncCountingFileSystem final : public FileSystem {
 public:
  // fileSyncs counts only files opened for random access, since those opened for reading or
  // writing in sequence are passed on unwrapped.
  int fileSyncs = 0, folderSyncs = 0, steps = 0;

  IoStatus OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) override {
    return real_.OpenForRead(p, out);
  }
  IoStatus OpenForWrite(const fs::path& p, WriteMode mode, std::unique_ptr<WritableFile>* out) override {
    return real_.OpenForWrite(p, mode, out);
  }
  IoStatus OpenRandomAccess(const fs::path& p, AccessMode mode, std::unique_ptr<RandomAccessFile>* out) override {
    std::unique_ptr<RandomAccessFile> f;
    const IoStatus s = real_.OpenRandomAccess(p, mode, &f);
    // The caller's pointer is set only on success, and the wrapper takes over the real file.
    if (s.ok()) *out = std::make_unique<Counted>(*this, std::move(f));
    return s;
  }
  IoStatus Rename(const fs::path& a, const fs::path& b) override { return real_.Rename(a, b); }
  IoStatus Remove(const fs::path& p) override { return real_.Remove(p); }
  IoStatus CreateFolders(const fs::path& p) override { return real_.CreateFolders(p); }
  FileStat Stat(const fs::path& p) override { return real_.Stat(p); }
  IoStatus SetReadOnly(const fs::path& p, bool r) override { return real_.SetReadOnly(p, r); }
  IoStatus ListFolder(const fs::path& p, std::vector<std::string>* n) override { return real_.ListFolder(p, n); }
  IoStatus SyncFolder(const fs::path& p) override {
    ++folderSyncs;
    return real_.SyncFolder(p);
  }
  IoStatus SyncAll(const std::vector<fs::path>& files, const std::vector<fs::path>& folders,
                   std::string* failedPath) override {
    // One step however many paths it is given; the syncs that the real file system makes inside it
    // are not added to the other counters.
    ++steps;
    return real_.SyncAll(files, folders, failedPath);
  }

 private:
  class Counted final : public RandomAccessFile {
   public:
    Counted(SyncCountingFileSystem& owner, std::unique_ptr<RandomAccessFile> f) : owner_(owner), f_(std::move(f)) {}
    IoStatus ReadAt(int64_t o, size_t n, std::string* out) override { return f_->ReadAt(o, n, out); }
    IoStatus WriteAt(int64_t o, std::string_view b) override { return f_->WriteAt(o, b); }
    IoStatus Size(int64_t* s) override { return f_->Size(s); }
    IoStatus SetSize(int64_t s) override { return f_->SetSize(s); }
    IoStatus Sync() override {
      ++owner_.fileSyncs;
      return f_->Sync();
    }
    IoStatus Close() override { return f_->Close(); }

   private:
    // A plain reference, so the file system must outlive the files it opened.
    SyncCountingFileSystem& owner_;
    std::unique_ptr<RandomAccessFile> f_;
  };
  FileSystem& real_ = RealFileSystem();
};

// `prefix` followed by the number.
std::string Numbered(std::string prefix, int i) {
  prefix.append(std::to_string(i));
  return prefix;
}

// The files of MakeBatch that are there before it.
void WriteOldFiles(const fs::path& root, int files) {
  for (int i = 0; i < files; ++i) {
    // Five pages of 4096 bytes, so that a change inside the third leaves whole pages around it
    // untouched.
    WriteAll(root / ("OLD" + std::to_string(i)), std::string(5 * 4096, 'o'));
    WriteAll(root / ("REP" + std::to_string(i)), "the old text of " + std::to_string(i));
  }
  WriteAll(root / "GONE", "gone");
}

// A batch of every kind of change over WriteOldFiles: files written anew
// (mostly zero bytes), pages changed in place, files replaced whole and
// removed, in folders of their own; the files it leaves.
std::map<std::string, std::string> MakeBatch(FileSystem& fs, const fs::path& root, int files) {
  // Maps each name to the bytes it must hold after the commit, kept in step with the writes as
  // they are made.
  std::map<std::string, std::string> after;
  BatchFileSystem batch(fs, root / "JOURNAL");
  // ASSERT works here because the lambda returns nothing. MakeBatch itself returns a map, so the
  // checks further down use ADD_FAILURE.
  auto put = [&](const std::string& name, int64_t at, const std::string& bytes, AccessMode mode) {
    std::unique_ptr<RandomAccessFile> f;
    ASSERT_TRUE(batch.OpenRandomAccess(root / name, mode, &f).ok()) << name;
    ASSERT_TRUE(f->WriteAt(at, bytes).ok());
    std::string& image = after[name];
    // Growing the image fills the gap with zero bytes, just as a write past the end of a file
    // reads back.
    if (image.size() < static_cast<size_t>(at) + bytes.size()) image.resize(static_cast<size_t>(at) + bytes.size());
    image.replace(static_cast<size_t>(at), bytes.size(), bytes);
  };
  for (int i = 0; i < files; ++i) {
    const std::string n = std::to_string(i);
    const std::string folder = Numbered("Y", i % 3);
    // Made directly and not through the batch, so the folders are there before the commit begins.
    fs.CreateFolders(root / folder);
    // New: a slot at 40 KB after pages of zeros, and zeros after it.
    put(folder + "/NEW" + n, 40000, "slot" + n, AccessMode::kCreate);
    // The file ends up 70100 bytes long, with nothing but zeros after the slot.
    put(folder + "/NEW" + n, 70000, std::string(100, '\0'), AccessMode::kCreate);
    // Existing, a page changed in place.
    after["OLD" + n] = std::string(5 * 4096, 'o');
    // Overlays "changed" at byte 8199 of the image set just above; without that image the expected
    // bytes before it would be zeros.
    put("OLD" + n, 2 * 4096 + 7, "changed", AccessMode::kReadWrite);
    // Existing, replaced whole.
    after["REP" + n] = "replaced " + n;
    if (!WriteWholeFile(batch, root / ("REP" + n), after["REP" + n]).ok()) ADD_FAILURE();
  }
  if (!batch.Remove(root / "GONE").ok()) ADD_FAILURE();
  // Until this call the changes are only gathered in the batch.
  if (!batch.Commit().ok()) ADD_FAILURE() << batch.failedPath();
  return after;
}

TEST(DurableCommitTest, ACommitWaitsForTheDiskOnceAStepHoweverManyFilesItWrites) {
  // Both rounds must meet the same fixed counts, so a wait made for each file would show up with
  // 12 of each kind.
  for (const int files : {1, 12}) {
    SCOPED_TRACE(std::to_string(files) + " of each kind");
    test::TempDir dir;
    SyncCountingFileSystem counting;
    WriteOldFiles(dir.path(), files);
    const auto after = MakeBatch(counting, dir.path(), files);
    // The journal and its name, the files before the commit point, the
    // commit point, the changes after it.
    EXPECT_EQ(counting.fileSyncs, 0);
    EXPECT_EQ(counting.steps, 2);
    EXPECT_EQ(counting.folderSyncs, 2);
    for (const auto& [name, bytes] : after) EXPECT_EQ(ReadAll(dir / name), bytes) << name;
    EXPECT_FALSE(fs::exists(dir / "GONE"));
    EXPECT_FALSE(fs::exists(dir / "JOURNAL"));
  }
}

TEST(DurableCommitTest, APowerLossAtAnyChangeOfACommitLeavesEveryFileAsBeforeOrEveryFileAsAfter) {
  // The number of changes of a whole commit.
  long changes = 0;
  std::map<std::string, std::string> after;
  {
    test::TempDir dir;
    WriteOldFiles(dir.path(), 2);
    // At 0 no power loss happens: the run goes through to the end, gives the expected files and
    // counts the changes.
    test::PowerLossFileSystem files(dir.path(), 0);
    after = MakeBatch(files, dir.path(), 2);
    changes = files.changes();
  }
  // With too few changes the loop below would prove little.
  ASSERT_GT(changes, 10);
  int asBefore = 0, asAfter = 0;
  for (long at = 1; at <= changes; ++at) {
    SCOPED_TRACE("power lost at change " + std::to_string(at));
    test::TempDir dir;
    WriteOldFiles(dir.path(), 2);
    // The loss ends the process, so it happens in a child while this one lives on to look at the
    // files. What the child returns is lost, which is why the expected contents come from the run
    // above. The batch is the same, so its changes are numbered alike.
    ASSERT_TRUE(test::KilledInChild([&] {
      test::PowerLossFileSystem files(dir.path(), at);
      MakeBatch(files, dir.path(), 2);
    }));
    // Recovery has to run before the files are looked at, since a loss after the commit point
    // leaves changes that only the journal still holds.
    ASSERT_TRUE(RecoverCommit(RealFileSystem(), dir / "JOURNAL").ok());
    bool allAfter = true, allBefore = true;
    for (const auto& [name, bytes] : after) {
      const bool exists = fs::exists(dir / name);
      // A missing file reads as empty text, which equals none of the expected contents, so it
      // counts against the state after the commit.
      const std::string now = exists ? ReadAll(dir / name) : std::string();
      if (now != bytes) allAfter = false;
      // Before: a new file missing, an old one as it was written.
      const bool isNew = name.find("NEW") != std::string::npos;
      if (isNew ? exists : (name.starts_with("OLD") ? now != std::string(5 * 4096, 'o')
                                                     : now.find("the old text") != 0)) {
        allBefore = false;
      }
    }
    if (fs::exists(dir / "GONE")) allAfter = false;
    // Either state is right, but a mixture of the two is not: one file out of step clears both
    // flags.
    EXPECT_TRUE(allAfter || allBefore);
    asAfter += allAfter;
    asBefore += allBefore && !allAfter;
    // Nor may a temporary file be left behind, in any of the folders.
    for (const auto& e : fs::recursive_directory_iterator(dir.path())) {
      EXPECT_EQ(e.path().string().find(".zelq-"), std::string::npos) << e.path();
    }
  }
  // Both outcomes have to turn up, which shows that the losses fell on either side of the commit
  // point.
  EXPECT_GT(asBefore, 0);
  EXPECT_GT(asAfter, 0);
}

TEST(DurableCommitTest, AFileWrittenWholeKeepsItsNewContentOverALaterPowerLoss) {
  test::TempDir dir;
  WriteAll(dir / "ZELQ.INI", "from-time old");
  WriteAll(dir / "OTHER", "x");
  long changes = 0;
  {
    test::TempDir scratch;
    WriteAll(scratch / "ZELQ.INI", "from-time old");
    // This run in a folder of its own only counts how many changes one whole write makes.
    test::PowerLossFileSystem files(scratch.path(), 0);
    ASSERT_TRUE(WriteWholeFile(files, scratch / "ZELQ.INI", "from-time new").ok());
    changes = files.changes();
  }
  // The power fails at the first change after the write returned.
  ASSERT_TRUE(test::KilledInChild([&] {
    // The write uses up exactly the counted changes, so the loss falls on the Remove after it. By
    // then WriteWholeFile has returned, and its content has to be on the disk already.
    test::PowerLossFileSystem files(dir.path(), changes + 1);
    ASSERT_TRUE(WriteWholeFile(files, dir / "ZELQ.INI", "from-time new").ok());
    files.Remove(dir / "OTHER");
  }));
  EXPECT_EQ(ReadAll(dir / "ZELQ.INI"), "from-time new");
  EXPECT_FALSE(fs::exists(dir / "ZELQ.INI.zelq-tmp"));
}

TEST(DurableCommitTest, PagesOfZerosOfAFileWrittenAnewAreHolesThatReadBackAsZeros) {
  test::TempDir dir;
  // 2 MB are 512 pages of 4 KB, of which only two hold text: the second, with "race" at 5000, and
  // the last.
  std::string bytes(int64_t{2} << 20, '\0');
  bytes.replace(5000, 4, "race");
  bytes.replace(bytes.size() - 10, 4, "last");
  // Only the first page holds text, so the file must get its full length although no bytes are
  // written at its end.
  std::string tail(3 << 20, '\0');
  tail.replace(10, 5, "first");  // ends in zeros
  {
    BatchFileSystem batch(RealFileSystem(), dir / "JOURNAL");
    ASSERT_TRUE(WriteWholeFile(batch, dir / "VOTES", bytes).ok());
    ASSERT_TRUE(WriteWholeFile(batch, dir / "TAIL", tail).ok());
    ASSERT_TRUE(batch.Commit().ok());
  }
  EXPECT_EQ(ReadAll(dir / "VOTES"), bytes);
  EXPECT_EQ(ReadAll(dir / "TAIL"), tail);
  // The contents are compared before this, so they are checked even where the file system cannot
  // leave holes.
  if (!test::HolesPossible(dir.path())) GTEST_SKIP() << "this file system leaves no holes";
  // 256 KB is far above the few pages with text and far below 2 MB, which leaves room for file
  // systems with larger blocks.
  EXPECT_LT(test::AllocatedBytes(dir / "VOTES"), 256 << 10);
  EXPECT_LT(test::AllocatedBytes(dir / "TAIL"), 256 << 10);
}

TEST(DurableCommitTest, SizeIsSetByTheMachinesFileSystemAndByWritingZeros) {
  test::TempDir dir;
  WriteAll(dir / "F", "abcdef");
  std::unique_ptr<RandomAccessFile> f;
  ASSERT_TRUE(RealFileSystem().OpenRandomAccess(dir / "F", AccessMode::kReadWrite, &f).ok());
  ASSERT_TRUE(f->SetSize(3).ok());
  // Growing again after the cut must bring zeros and not the old "def".
  ASSERT_TRUE(f->SetSize(9).ok());
  f->Close();
  // The length is given because a plain literal would end at the first zero byte.
  EXPECT_EQ(ReadAll(dir / "F"), std::string("abc\0\0\0\0\0\0", 9));
  // Any other file (here an image of a batch): zeros written after the
  // end; no shrinking.
  BatchFileSystem batch(RealFileSystem(), dir / "JOURNAL");
  std::unique_ptr<RandomAccessFile> image;
  ASSERT_TRUE(batch.OpenRandomAccess(dir / "F", AccessMode::kReadWrite, &image).ok());
  ASSERT_TRUE(image->SetSize(12).ok());
  // The refused cut leaves the image at 12 bytes, as the read below shows: it asks for 20 and
  // succeeds with the 12 there are.
  EXPECT_FALSE(image->SetSize(2).ok());
  std::string read;
  ASSERT_TRUE(image->ReadAt(0, 20, &read).ok());
  EXPECT_EQ(read, std::string("abc", 3) + std::string(9, '\0'));
}

TEST(DurableCommitTest, SyncingFilesAndFoldersNamesWhatFailed) {
  test::TempDir dir;
  std::vector<fs::path> files;
  // Twenty files are enough to take the other way of syncing, the one for many files.
  for (int i = 0; i < 20; ++i) {
    files.push_back(dir / Numbered("F", i));
    WriteAll(files.back(), "x");
  }
  std::string failed;
  // Few files, each synced; many, their file system.
  EXPECT_TRUE(RealFileSystem().SyncAll({files[0], files[1]}, {dir.path()}, &failed).ok());
  EXPECT_TRUE(RealFileSystem().SyncAll(files, {dir.path()}, &failed).ok());
  // Both ways, with 2 and with 20 good files before the missing one, must report the same error
  // and name its full path.
  for (const size_t count : {size_t{2}, files.size()}) {
    std::vector<fs::path> some(files.begin(), files.begin() + static_cast<long>(count));
    some.push_back(dir / "MISSING");
    const IoStatus s = RealFileSystem().SyncAll(some, {}, &failed);
    EXPECT_EQ(s.error, IoError::kNotFound);
    EXPECT_EQ(failed, (dir / "MISSING").string());
  }
}

}  // namespace
}  // namespace zelq
