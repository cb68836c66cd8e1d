#pragma once
// Kill tests of the registration runs: the real file system counting the
// changes made through it, which kills its own process with SIGKILL at a
// chosen change, a child process to run the killed part in, and the
// comparison of data folders byte for byte.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "foundation/file_system.h"

namespace zelq::test {

class KillingFileSystem final : public FileSystem {
 public:
  // Change number `killAt` (opening for writing, an append, a positioned
  // write, a rename or a removal) is never made: the process dies first.
  // 0: never.
  explicit KillingFileSystem(long killAt) : killAt_(killAt) {}
  long changes() const { return changes_; }
  void Change();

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
  IoStatus SyncFolder(const std::filesystem::path& p) override { return RealFileSystem().SyncFolder(p); }

 private:
  long killAt_;
  long changes_ = 0;
};

// Runs `body` in a forked child and waits for it; true when the child died
// of SIGKILL (a child whose body returns exits with code 3).
bool KilledInChild(const std::function<void()>& body);

// Every file under the folder, by its path inside it, with its bytes; files
// whose name is in `leftOut` are not taken.
std::map<std::string, std::string> FolderTree(const std::filesystem::path& folder,
                                              const std::set<std::string>& leftOut = {});

// Adds a test failure for each file missing, differing or left over.
void ExpectSameFiles(const std::map<std::string, std::string>& got,
                     const std::map<std::string, std::string>& expected);

}  // namespace zelq::test
