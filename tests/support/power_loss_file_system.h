#pragma once
// Power-loss tests of the registration runs: the machine's file system,
// which also keeps what of the files under one folder is on the disk as
// the system promises it: a file's bytes once the file was synced (a
// written file's Close, a positioned file's Sync), a name (created,
// renamed, removed) once its folder was synced. At a chosen change (as
// KillingFileSystem counts them) the power fails: every file under the
// folder becomes what was on the disk, a file whose bytes were never
// synced empty, and the process dies with SIGKILL. Folders are taken as
// made at once.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/file_system.h"

namespace zelq::test {

class PowerLossFileSystem final : public FileSystem {
 public:
  // The files under `root` are on the disk as they are now. 0: never.
  PowerLossFileSystem(const std::filesystem::path& root, long lossAt);
  long changes() const { return changes_; }
  // Called after each removal that succeeded, with the name under the root.
  std::function<void(const std::string&)> removed;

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
  IoStatus SyncFolder(const std::filesystem::path& p) override;

  // For the files it hands out.
  void Change();
  void Synced(const std::string& name);
  // The name of `p` under the root; empty when outside it.
  std::string Name(const std::filesystem::path& p) const;

 private:
  void PowerFails();
  int Node(const std::string& name);  // the file of a name, made when new

  std::filesystem::path root_;
  long lossAt_;
  long changes_ = 0;
  std::vector<std::string> synced_;          // by file: its bytes on the disk
  std::map<std::string, int> names_;         // name to file, now
  std::map<std::string, int> durableNames_;  // name to file, on the disk
};

}  // namespace zelq::test
