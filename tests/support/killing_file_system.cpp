/*
 * Counts changes to files and kills the process just before a chosen one, so that a test can look
 * at what an interrupted run leaves on disk. The file system and the two file wrappers it hands
 * out share one counter through Change, which runs ahead of the real call. Reads, syncs, closes,
 * folder creation and attribute changes pass uncounted. KilledInChild runs the doomed part in a
 * fork, and FolderTree with ExpectSameFiles compares the folders afterwards.
 */
#include "support/killing_file_system.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/temp_dir.h"

namespace zelq::test {
namespace {

namespace fs = std::filesystem;

FileSystem& Base() { return RealFileSystem(); }

class Writable final : public WritableFile {
 public:
  // The wrapper keeps a reference to its file system for counting, so that object has to outlive
  // the open file.
  Writable(KillingFileSystem& owner, std::unique_ptr<WritableFile> f)
      : owner_(owner), f_(std::move(f)) {}
  IoStatus Append(std::string_view b) override {
    owner_.Change();
    return f_->Append(b);
  }
  IoStatus Close() override { return f_->Close(); }

 private:
  KillingFileSystem& owner_;
  std::unique_ptr<WritableFile> f_;
};

class Random final : public RandomAccessFile {
 public:
  Random(KillingFileSystem& owner, std::unique_ptr<RandomAccessFile> f)
      : owner_(owner), f_(std::move(f)) {}
  IoStatus ReadAt(int64_t o, size_t n, std::string* out) override { return f_->ReadAt(o, n, out); }
  IoStatus WriteAt(int64_t o, std::string_view b) override {
    owner_.Change();
    return f_->WriteAt(o, b);
  }
  IoStatus Size(int64_t* s) override { return f_->Size(s); }
  IoStatus Sync() override { return f_->Sync(); }
  IoStatus SetSize(int64_t size) override {
    // Cutting or growing a file counts as a change just as a write does.
    owner_.Change();
    return f_->SetSize(size);
  }
  IoStatus Close() override { return f_->Close(); }

 private:
  KillingFileSystem& owner_;
  std::unique_ptr<RandomAccessFile> f_;
};

}  // namespace

void KillingFileSystem::Change() {
  // The counter goes up before the comparison, so it is at least 1 here and a killAt_ of 0 never
  // matches. With 3, two changes reach the disk and the third does not. SIGKILL cannot be caught,
  // so no destructor or exit handler gets to tidy up.
  if (++changes_ == killAt_) ::kill(::getpid(), SIGKILL);
}

IoStatus KillingFileSystem::OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) {
  return Base().OpenForRead(p, out);
}

IoStatus KillingFileSystem::OpenForWrite(const fs::path& p, WriteMode mode,
                                         std::unique_ptr<WritableFile>* out) {
  // Counted before the open, since opening may already create or empty the file.
  Change();
  std::unique_ptr<WritableFile> f;
  const IoStatus s = Base().OpenForWrite(p, mode, &f);
  if (s.ok()) *out = std::make_unique<Writable>(*this, std::move(f));
  return s;
}

IoStatus KillingFileSystem::OpenRandomAccess(const fs::path& p, AccessMode mode,
                                             std::unique_ptr<RandomAccessFile>* out) {
  std::unique_ptr<RandomAccessFile> f;
  const IoStatus s = Base().OpenRandomAccess(p, mode, &f);
  if (s.ok()) *out = std::make_unique<Random>(*this, std::move(f));
  return s;
}

IoStatus KillingFileSystem::Rename(const fs::path& from, const fs::path& to) {
  Change();
  return Base().Rename(from, to);
}

IoStatus KillingFileSystem::Remove(const fs::path& p) {
  Change();
  return Base().Remove(p);
}

IoStatus KillingFileSystem::CreateFolders(const fs::path& p) { return Base().CreateFolders(p); }
FileStat KillingFileSystem::Stat(const fs::path& p) { return Base().Stat(p); }
IoStatus KillingFileSystem::SetReadOnly(const fs::path& p, bool r) { return Base().SetReadOnly(p, r); }
IoStatus KillingFileSystem::ListFolder(const fs::path& p, std::vector<std::string>* names) {
  return Base().ListFolder(p, names);
}

bool KilledInChild(const std::function<void()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return false;
  if (child == 0) {
    // A body that returns must not run on into the parent's test code; _exit ends the child there,
    // without the exit handlers and unflushed output it inherited.
    body();
    ::_exit(3);
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return false;
  // A normal exit or another signal gives false: a body of 5 changes with a killAt of 6 runs to
  // its end and is not counted as killed.
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

std::map<std::string, std::string> FolderTree(const fs::path& folder,
                                              const std::set<std::string>& leftOut) {
  std::map<std::string, std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(folder)) {
    // The bare file name is compared, so a name in leftOut is skipped at every depth. Folders get
    // no entry, and an empty one goes unnoticed.
    if (!e.is_regular_file() || leftOut.count(e.path().filename().string())) continue;
    files[fs::relative(e.path(), folder).string()] = ReadAll(e.path());
  }
  return files;
}

void ExpectSameFiles(const std::map<std::string, std::string>& got,
                     const std::map<std::string, std::string>& expected) {
  // Two passes are needed to see both sides: with a and b in got and a and c in expected, this one
  // reports c as missing and the next one b as left over. ADD_FAILURE does not stop the test, so
  // the differences are listed together.
  for (const auto& [name, bytes] : expected) {
    if (!got.count(name)) ADD_FAILURE() << "missing " << name;
    else if (got.at(name) != bytes) ADD_FAILURE() << "differs " << name;
  }
  for (const auto& entry : got) {
    if (!expected.count(entry.first)) ADD_FAILURE() << "left over " << entry.first;
  }
}

}  // namespace zelq::test
