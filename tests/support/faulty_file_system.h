#pragma once
// A file system for tests that does what the real one does until told to
// fail: a disk that fills after a number of bytes, refused writes (a
// read-only folder or file), failed renames, removals, folder creations and
// reads. It makes such failures happen even when the tests run as root.

#include <cstdint>
#include <string>

#include "foundation/file_system.h"

namespace zelq::test {

class FaultyFileSystem final : public FileSystem {
 public:
  // Bytes that may still be written before appends fail with "no space";
  // below 0 means no limit.
  int64_t writeBudget = -1;
  // Bytes that may still be read from the start of files (those whose path
  // contains `budgetedReads`, all when it is empty) before a read fails with
  // an input/output error; below 0 means no limit.
  int64_t readBudget = -1;
  std::string budgetedReads;
  bool refuseOpenForWrite = false;
  bool refuseOpenForRead = false;
  bool refuseRename = false;
  bool refuseRemove = false;
  bool refuseCreateFolders = false;
  // Writes to files whose path contains this text fail with an input/output
  // error: opening them for writing (a positioned file too), writing to
  // them, renaming onto or from them and removing them. Empty: no such fault.
  std::string failWritesTo;

  IoStatus OpenForRead(const std::filesystem::path& p,
                       std::unique_ptr<SequentialFile>* out) override;
  IoStatus OpenForWrite(const std::filesystem::path& p, WriteMode mode,
                        std::unique_ptr<WritableFile>* out) override;
  // kRead counts as an open for reading, the other modes as one for writing;
  // positioned writes share the write budget.
  IoStatus OpenRandomAccess(const std::filesystem::path& p, AccessMode mode,
                            std::unique_ptr<RandomAccessFile>* out) override;
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  IoStatus Remove(const std::filesystem::path& p) override;
  IoStatus CreateFolders(const std::filesystem::path& p) override;
  FileStat Stat(const std::filesystem::path& p) override;
  IoStatus SetReadOnly(const std::filesystem::path& p, bool readOnly) override;
  IoStatus ListFolder(const std::filesystem::path& p, std::vector<std::string>* names) override;
  IoStatus SyncFolder(const std::filesystem::path& p) override { return RealFileSystem().SyncFolder(p); }

 private:
  bool Fails(const std::filesystem::path& p) const;
};

}  // namespace zelq::test
