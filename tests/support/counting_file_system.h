#pragma once
// A file system for tests that does what the real one does and counts the
// files opened for reading: sequentially (a file read whole too) and for
// positioned access.

#include <filesystem>
#include <vector>

#include "foundation/file_system.h"

namespace zelq::test {

class CountingFileSystem final : public FileSystem {
 public:
  int reads = 0;                             // opened for sequential reading or read whole
  int randomOpens = 0;                       // opened for positioned access
  std::vector<std::filesystem::path> paths;  // every file opened for either, in order
  int opens() const { return reads + randomOpens; }

  IoStatus OpenForRead(const std::filesystem::path& p,
                       std::unique_ptr<SequentialFile>* out) override {
    ++reads;
    paths.push_back(p);
    return real().OpenForRead(p, out);
  }
  IoStatus OpenForWrite(const std::filesystem::path& p, WriteMode m,
                        std::unique_ptr<WritableFile>* out) override {
    return real().OpenForWrite(p, m, out);
  }
  IoStatus OpenRandomAccess(const std::filesystem::path& p, AccessMode m,
                            std::unique_ptr<RandomAccessFile>* out) override {
    ++randomOpens;
    paths.push_back(p);
    return real().OpenRandomAccess(p, m, out);
  }
  IoStatus Rename(const std::filesystem::path& a, const std::filesystem::path& b) override {
    return real().Rename(a, b);
  }
  IoStatus Remove(const std::filesystem::path& p) override { return real().Remove(p); }
  IoStatus CreateFolders(const std::filesystem::path& p) override {
    return real().CreateFolders(p);
  }
  FileStat Stat(const std::filesystem::path& p) override { return real().Stat(p); }
  IoStatus SetReadOnly(const std::filesystem::path& p, bool r) override {
    return real().SetReadOnly(p, r);
  }
  IoStatus ListFolder(const std::filesystem::path& p, std::vector<std::string>* n) override {
    return real().ListFolder(p, n);
  }

 private:
  static FileSystem& real() { return RealFileSystem(); }
};

}  // namespace zelq::test
