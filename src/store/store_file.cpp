/*
 * Gives access to store files by position through one handle per StoreFile and keeps the horse
 * file cache in step: a successful write is passed on to it, while growth or a failed write makes
 * it forget the file. Read and open failures go back to the caller as a status; failed writes,
 * sizes and closes are also shown unless the object is quiet.
 */
#include "store/store_file.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <unordered_map>

#include "foundation/cp932.h"
#include "foundation/folder_ops.h"
#include "foundation/path_name_hash.h"
#include "foundation/sjis_literal.h"
#include "store/race_file_cache.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"

namespace zelq {
namespace {

// The path of a store file's name. A registration opens the same few
// thousand files again and again (a horse file for each horse record, a
// vote-count file for each vote record), and making a path converts the
// name and splits it into its parts each time: the paths are kept.
const std::filesystem::path& StoreFilePath(std::string_view name) {
  // At this many paths the whole map is emptied, which bounds its size without tracking use. The
  // returned reference is therefore good only until a later call on the same thread.
  constexpr size_t kKeptPaths = 8192;
  thread_local std::unordered_map<std::string, std::filesystem::path, PathNameHash, std::equal_to<>>
      paths;
  if (const auto it = paths.find(name); it != paths.end()) return it->second;
  if (paths.size() >= kKeptPaths) paths.clear();
  return paths.emplace(std::string(name), SjisToPath(name)).first->second;
}

}  // namespace

IoStatus StoreFile::Open(std::string_view name, AccessMode mode) {
  // Must come before name_ changes, so that a failed close is reported under the old file's name.
  Close();
  name_ = name;
  return Store().files().OpenRandomAccess(StoreFilePath(name), mode, &file_);
}

bool StoreFile::OpenCreating(std::string_view name, bool report) {
  IoStatus status = Open(name, AccessMode::kCreate);
  if (status.error == IoError::kNotFound) {
    // Only a missing folder makes creating a file fail this way.
    if (!ForceStoreFolder(name)) return false;
    // Tried once more now that the folder exists; a second failure falls through to the report.
    status = Open(name, AccessMode::kCreate);
  }
  if (!status.ok() && report) ShowStoreIoError(name, status);
  return status.ok();
}

IoStatus StoreFile::ReadAt(int64_t offset, size_t n, std::string* out) {
  if (!file_) return IoStatus::FromErrno(EBADF);
  return file_->ReadAt(offset, n, out);
}

IoStatus StoreFile::ReadView(int64_t offset, size_t n, std::string* scratch, std::string_view* out) {
  *out = {};
  if (!file_) return IoStatus::FromErrno(EBADF);
  return file_->ReadView(offset, n, scratch, out);
}

bool StoreFile::WriteAt(int64_t offset, std::string_view bytes) {
  // Writing without an open file takes the same failure path as an error from the disk, with EBADF
  // as its code.
  const IoStatus status = file_ ? file_->WriteAt(offset, bytes) : IoStatus::FromErrno(EBADF);
  if (status.ok()) {
    Store().UmaFiles().Wrote(name_, offset, bytes);
    return true;
  }
  // After a failure it is unknown how much reached the file, so the held copy cannot be kept.
  Store().UmaFiles().Forget(name_);
  if (report_) ShowStoreIoError(name_, status);
  return false;
}

bool StoreFile::GrowTo(int64_t size) {
  int64_t now = 0;
  IoStatus status = file_ ? file_->Size(&now) : IoStatus::FromErrno(EBADF);
  // With 100 bytes now, a size of 300 extends the file and a size of 50 leaves it alone.
  if (status.ok() && size > now) status = file_->SetSize(size);
  // A held copy of the file would need the zeros: it is read again.
  if (status.ok() && size > now) Store().UmaFiles().Forget(name_);
  if (status.ok()) return true;
  Store().UmaFiles().Forget(name_);
  if (report_) ShowStoreIoError(name_, status);
  return false;
}

int64_t StoreFile::Size() {
  int64_t size = -1;
  const IoStatus status = file_ ? file_->Size(&size) : IoStatus::FromErrno(EBADF);
  if (status.ok()) return size;
  if (report_) ShowStoreIoError(name_, status);
  return -1;
}

bool StoreFile::Close() {
  if (!file_) return true;
  const IoStatus status = file_->Close();
  // Dropped even when closing failed, so a second Close, such as the destructor's, returns true
  // without another message.
  file_.reset();
  if (status.ok()) return true;
  Store().UmaFiles().Forget(name_);
  if (report_) ShowStoreIoError(name_, status);
  return false;
}

bool ForceStoreFolder(std::string_view name) {
  const size_t slash = name.rfind('/');
  // "a/b/c.dat" gives the folder "a/b/"; a name without a slash returns false.
  return slash != std::string_view::npos && ForceFolder(name.substr(0, slash + 1));
}

// Unlike ForceStoreFolder, shows its own message, also for a name without a folder.
bool MakeStoreFolder(std::string_view name, std::string_view tag, bool withSeparator) {
  const size_t slash = name.rfind('/');
  const std::string folder(name.substr(0, slash == std::string_view::npos ? 0 : slash));
  if (!folder.empty() && CreateFolderQuietly(folder)) return true;
  const std::string shown = withSeparator && !folder.empty() ? folder + '/' : folder;
  Store().messenger().Show(SJ(u8"ファルダ ") + shown + SJ(u8" が作成できません") + std::string(tag),
                           MessageKind::kError);
  return false;
}

FileStat StatStoreFile(std::string_view name) { return Store().files().Stat(StoreFilePath(name)); }

void ShowStoreIoError(std::string_view name, const IoStatus& status) {
  Store().messenger().Show(
      SJ(u8"I/O エラー ") + std::to_string(status.sysErrno) + " (" + SystemErrorText(status.sysErrno) +
          ")\r\n" + std::string(name),
      MessageKind::kError);
}

}  // namespace zelq

namespace zelq {

bool StoreState::CloseStoreFiles() {
  bool ok = FlushCalendar();
  // The call stands left of &&, so each close still runs after an earlier step has failed.
  ok = CloseRaceFiles() && ok;
  ok = UmaFiles().CloseHandles() && ok;
  return ok;
}

}  // namespace zelq
