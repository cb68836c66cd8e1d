#pragma once
// A file system that writes only inside one folder: any creation, write,
// rename, removal or attribute change of a path outside it aborts the
// process, so that a fuzzer or a death test reports it. Everything else goes to
// the machine's file system.

#include <filesystem>

#include "foundation/file_system.h"

namespace zelq::test {

class GuardedFileSystem final : public FileSystem {
 public:
  explicit GuardedFileSystem(std::filesystem::path root);

  IoStatus OpenForRead(const std::filesystem::path& p,
                       std::unique_ptr<SequentialFile>* out) override;
  IoStatus OpenForWrite(const std::filesystem::path& p, WriteMode mode,
                        std::unique_ptr<WritableFile>* out) override;
  IoStatus OpenRandomAccess(const std::filesystem::path& p, AccessMode mode,
                            std::unique_ptr<RandomAccessFile>* out) override;
  IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  IoStatus Remove(const std::filesystem::path& p) override;
  IoStatus CreateFolders(const std::filesystem::path& p) override;
  FileStat Stat(const std::filesystem::path& p) override;
  IoStatus SetReadOnly(const std::filesystem::path& p, bool readOnly) override;
  IoStatus ListFolder(const std::filesystem::path& p, std::vector<std::string>* names) override;

 private:
  // Aborts unless p, made absolute and normal, lies inside the root.
  void CheckInside(const std::filesystem::path& p) const;

  std::filesystem::path root_;
  FileSystem& real_;
};

}  // namespace zelq::test
