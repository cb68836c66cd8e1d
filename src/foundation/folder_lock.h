#pragma once
// The writer lock of a folder: one process at a time writes a data folder.
// The lock is the system's advisory lock (flock) on the folder itself, so
// no file is added to the folder and a process that dies, however it dies,
// lets go of it. A process holding the lock may take it again (nested
// writers of one program count); a second process is refused at once and
// told which process holds it.

#include <filesystem>
#include <string>

#include "foundation/file_system.h"

namespace zelq {

class FolderWriterLock {
 public:
  enum class Outcome { kTaken, kHeldElsewhere, kFailed };

  FolderWriterLock() = default;
  ~FolderWriterLock() { Release(); }
  FolderWriterLock(const FolderWriterLock&) = delete;
  FolderWriterLock& operator=(const FolderWriterLock&) = delete;

  // Takes the lock of `folder` (created when missing). kHeldElsewhere: another
  // process holds it, *holder (when given) names it ("12345 zelq-tool", or
  // "" when the system does not tell). kFailed: *status says why.
  Outcome Take(const std::filesystem::path& folder, std::string* holder = nullptr,
               IoStatus* status = nullptr);
  // Lets go of the lock when this was its last taker in the process.
  void Release();
  bool held() const { return !key_.empty(); }

 private:
  std::string key_;  // the folder as the process's table of held locks knows it
};

}  // namespace zelq
