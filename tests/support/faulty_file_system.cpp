/*
 * Passes file operations to the real file system and makes chosen ones fail, so that tests can see
 * how callers handle errors. An open checks the refusal flags first, then the path where writes
 * are concerned, and only then opens the real file and wraps it if a budget applies. The wrappers
 * hold pointers to the budgets, so open files share one count, a test can change it while they are
 * open, and the file system must outlive them. A negative budget means no limit.
 */
#include "support/faulty_file_system.h"

#include <algorithm>
#include <cerrno>

namespace zelq::test {
namespace {

// The first error sticks: later appends return it and write nothing. With a budget of 100, an
// append of 60 bytes leaves 40; a second one of 60 writes 40 bytes and fails with ENOSPC.
class BudgetedFile final : public WritableFile {
 public:
  BudgetedFile(std::unique_ptr<WritableFile> inner, int64_t* budget)
      : inner_(std::move(inner)), budget_(budget) {}

  IoStatus Append(std::string_view bytes) override {
    if (!status_.ok()) return status_;
    if (*budget_ >= 0) {
      if (static_cast<int64_t>(bytes.size()) > *budget_) {
        // Write what fits, as a real full disk does, then fail.
        status_ = inner_->Append(bytes.substr(0, static_cast<size_t>(*budget_)));
        *budget_ = 0;
        // An error of the real file takes precedence over the simulated full disk.
        if (status_.ok()) status_ = IoStatus::FromErrno(ENOSPC);
        return status_;
      }
      *budget_ -= static_cast<int64_t>(bytes.size());
    }
    status_ = inner_->Append(bytes);
    return status_;
  }

  // The real file is closed in any case, but an earlier append error is what the caller hears, so
  // checking only Close still finds it.
  IoStatus Close() override {
    const IoStatus closed = inner_->Close();
    return status_.ok() ? closed : status_;
  }

 private:
  std::unique_ptr<WritableFile> inner_;
  int64_t* budget_;
  IoStatus status_;
};

// Reads that fail once the read budget is spent.
class BudgetedSequentialFile final : public SequentialFile {
 public:
  BudgetedSequentialFile(std::unique_ptr<SequentialFile> inner, int64_t* budget)
      : inner_(std::move(inner)), budget_(budget) {}
  // With a budget of 100, reads of 64 bytes give 64, then at most 36, then EIO. A budget of
  // exactly the file's size also turns the read that would find the end into an error.
  IoStatus Read(size_t n, std::string* out) override {
    if (*budget_ >= 0) {
      if (*budget_ == 0) return IoStatus::FromErrno(EIO);
      n = std::min<size_t>(n, static_cast<size_t>(*budget_));
    }
    const IoStatus s = inner_->Read(n, out);
    // Counted by what arrived, not by what was asked; a failed read costs nothing.
    if (s.ok() && *budget_ >= 0) *budget_ -= static_cast<int64_t>(out->size());
    return s;
  }

 private:
  std::unique_ptr<SequentialFile> inner_;
  int64_t* budget_;
};

// Only writes are limited here; reads, size and sync go straight through.
class BudgetedRandomAccessFile final : public RandomAccessFile {
 public:
  BudgetedRandomAccessFile(std::unique_ptr<RandomAccessFile> inner, int64_t* budget, bool failWrites)
      : inner_(std::move(inner)), budget_(budget), failWrites_(failWrites) {}

  IoStatus ReadAt(int64_t offset, size_t n, std::string* out) override {
    return inner_->ReadAt(offset, n, out);
  }

  IoStatus WriteAt(int64_t offset, std::string_view bytes) override {
    if (failWrites_) return IoStatus::FromErrno(EIO);
    // A write that is too large leaves its first part in the file, as a record cut short. Unlike
    // in BudgetedFile no error is kept, so writes work again once the test raises the budget.
    if (*budget_ >= 0 && static_cast<int64_t>(bytes.size()) > *budget_) {
      const IoStatus s = inner_->WriteAt(offset, bytes.substr(0, static_cast<size_t>(*budget_)));
      *budget_ = 0;
      return s.ok() ? IoStatus::FromErrno(ENOSPC) : s;
    }
    if (*budget_ >= 0) *budget_ -= static_cast<int64_t>(bytes.size());
    return inner_->WriteAt(offset, bytes);
  }

  IoStatus Size(int64_t* size) override { return inner_->Size(size); }
  IoStatus Sync() override { return inner_->Sync(); }
  IoStatus Close() override { return inner_->Close(); }

 private:
  std::unique_ptr<RandomAccessFile> inner_;
  int64_t* budget_;
  bool failWrites_;
};

}  // namespace

// Matches any part of the path, folders included: "KT_DATA" covers every file below such a folder.
// The check for empty is needed because an empty text is found in every path.
bool FaultyFileSystem::Fails(const std::filesystem::path& p) const {
  return !failWritesTo.empty() && p.native().find(failWritesTo) != std::string::npos;
}

IoStatus FaultyFileSystem::OpenRandomAccess(const std::filesystem::path& p, AccessMode mode,
                                            std::unique_ptr<RandomAccessFile>* out) {
  // Every mode other than kRead counts as writing, and the error code differs with it: EIO for
  // reading, EACCES for writing.
  if (mode == AccessMode::kRead ? refuseOpenForRead : refuseOpenForWrite) {
    return IoStatus::FromErrno(mode == AccessMode::kRead ? EIO : EACCES);
  }
  if (mode != AccessMode::kRead && Fails(p)) return IoStatus::FromErrno(EIO);
  std::unique_ptr<RandomAccessFile> inner;
  IoStatus s = RealFileSystem().OpenRandomAccess(p, mode, &inner);
  if (s.ok()) {
    *out = std::make_unique<BudgetedRandomAccessFile>(std::move(inner), &writeBudget, Fails(p));
  }
  return s;
}

IoStatus FaultyFileSystem::OpenForRead(const std::filesystem::path& p,
                                       std::unique_ptr<SequentialFile>* out) {
  if (refuseOpenForRead) return IoStatus::FromErrno(EIO);
  std::unique_ptr<SequentialFile> inner;
  const IoStatus s = RealFileSystem().OpenForRead(p, &inner);
  // There is no check for empty here, so an empty budgetedReads puts all sequential reads under
  // the budget. Files that don't match are handed out unwrapped.
  if (s.ok() && p.native().find(budgetedReads) != std::string::npos) {
    *out = std::make_unique<BudgetedSequentialFile>(std::move(inner), &readBudget);
  } else if (s.ok()) {
    *out = std::move(inner);
  }
  return s;
}

IoStatus FaultyFileSystem::OpenForWrite(const std::filesystem::path& p, WriteMode mode,
                                        std::unique_ptr<WritableFile>* out) {
  if (refuseOpenForWrite) return IoStatus::FromErrno(EACCES);
  if (Fails(p)) return IoStatus::FromErrno(EIO);
  std::unique_ptr<WritableFile> inner;
  IoStatus s = RealFileSystem().OpenForWrite(p, mode, &inner);
  if (s.ok()) *out = std::make_unique<BudgetedFile>(std::move(inner), &writeBudget);
  return s;
}

IoStatus FaultyFileSystem::Rename(const std::filesystem::path& from,
                                  const std::filesystem::path& to) {
  if (refuseRename) return IoStatus::FromErrno(EACCES);
  // Either end is enough, so a file that must not be written can't be replaced by renaming another
  // over it.
  if (Fails(from) || Fails(to)) return IoStatus::FromErrno(EIO);
  return RealFileSystem().Rename(from, to);
}

IoStatus FaultyFileSystem::Remove(const std::filesystem::path& p) {
  // When both causes apply, refuseRemove decides the code, EACCES.
  if (refuseRemove || Fails(p)) return IoStatus::FromErrno(refuseRemove ? EACCES : EIO);
  return RealFileSystem().Remove(p);
}

IoStatus FaultyFileSystem::CreateFolders(const std::filesystem::path& p) {
  if (refuseCreateFolders) return IoStatus::FromErrno(EACCES);
  return RealFileSystem().CreateFolders(p);
}

// No fault applies to this call, so tests and callers see what is really on the disk after a
// failure.
FileStat FaultyFileSystem::Stat(const std::filesystem::path& p) {
  return RealFileSystem().Stat(p);
}

IoStatus FaultyFileSystem::SetReadOnly(const std::filesystem::path& p, bool readOnly) {
  return RealFileSystem().SetReadOnly(p, readOnly);
}

IoStatus FaultyFileSystem::ListFolder(const std::filesystem::path& p,
                                      std::vector<std::string>* names) {
  return RealFileSystem().ListFolder(p, names);
}

}  // namespace zelq::test
