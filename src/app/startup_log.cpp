/*
 * Stamps each line with the time it was logged, even if it is written later, and then queues it or
 * appends it, depending on whether Decide has run.
 */
#include "app/startup_log.h"

#include "foundation/clock.h"
#include "foundation/file_system.h"
#include "foundation/whole_file.h"

namespace zelq {

bool StartupLog::Log(std::string_view text) {
  std::string line = StampedLogLine(clock_.Now(), text);
  if (!decided_) {
    pending_.push_back(std::move(line));
    return true;
  }
  if (!on_) return true;
  std::unique_ptr<WritableFile> f;
  if (!fs_->OpenForWrite(path_, WriteMode::kAppend, &f).ok()) return false;
  const bool appended = f->Append(line).ok();
  // Close stands first in the test so that the file is closed even when the append failed.
  return f->Close().ok() && appended;
}

bool StartupLog::Decide(bool on, FileSystem& fs, const std::filesystem::path& path) {
  decided_ = true;
  on_ = on;
  fs_ = &fs;
  path_ = path;
  std::string all;
  for (const std::string& l : pending_) all += l;
  pending_.clear();
  if (!on) return true;
  return fs.CreateFolders(path.parent_path()).ok() && WriteWholeFile(fs, path, all).ok();
}

}  // namespace zelq
