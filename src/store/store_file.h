#pragma once
// A data file of the store opened for reading or writing records at given
// positions (code page 932 name). Writes are checked and reported to the
// horse store's file cache, so its copies of index files follow them.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/file_system.h"

namespace zelq {

class StoreFile {
 public:
  // Whether failed writes, sizes and closes are shown as input/output errors.
  // A writer that shows its own message for the failure takes kQuiet.
  enum Reporting { kReport, kQuiet };
  explicit StoreFile(Reporting reporting = kReport) : report_(reporting == kReport) {}
  StoreFile(const StoreFile&) = delete;
  StoreFile& operator=(const StoreFile&) = delete;
  ~StoreFile() { Close(); }

  // Opens the file; kRead and kReadWrite need an existing file.
  IoStatus Open(std::string_view name, AccessMode mode);
  // Opens the file for reading and writing, creating it, and its folder,
  // when missing. A folder that cannot be created is shown by ForceFolder;
  // another failure is shown as an input/output error when `report` is set.
  bool OpenCreating(std::string_view name, bool report);
  const std::string& name() const { return name_; }
  // Reads up to n bytes at `offset`; fewer at the end of the file.
  IoStatus ReadAt(int64_t offset, size_t n, std::string* out);
  // The same as a view (RandomAccessFile::ReadView): valid until the file is
  // next written or closed.
  IoStatus ReadView(int64_t offset, size_t n, std::string* scratch, std::string_view* out);
  // Writes all bytes at `offset`. False after a failed or short write, which
  // is shown as an input/output error (unless kQuiet); the cached copy of the
  // file is then dropped.
  bool WriteAt(int64_t offset, std::string_view bytes);
  // Grows the file to `size` bytes with zero bytes, without a buffer of
  // them (the file system may leave them unwritten, as a hole); a smaller
  // size changes nothing. False as WriteAt.
  bool GrowTo(int64_t size);
  // The file's size, or -1 (shown as an input/output error) when it cannot
  // be told.
  int64_t Size();
  // False when closing reported a failure (written data may be lost), shown
  // as an input/output error.
  bool Close();

 private:
  std::string name_;
  std::unique_ptr<RandomAccessFile> file_;
  bool report_ = true;
};

// Creates the folder of a store file (code page 932 name) when missing;
// false (shown by ForceFolder) when it cannot be created.
bool ForceStoreFolder(std::string_view name);

// Creates the folder of a store file (code page 932 name) when missing. A
// folder that cannot be made is shown as "ファルダ <folder> が作成できません"
// followed by `tag`, which names the writer for the user; some writers name
// the folder with its closing separator.
bool MakeStoreFolder(std::string_view name, std::string_view tag, bool withSeparator = false);

// Facts about a store file (code page 932 name).
FileStat StatStoreFile(std::string_view name);

// Shows the input/output error of a store file: "I/O エラー <code>", CR LF,
// the file name.
void ShowStoreIoError(std::string_view name, const IoStatus& status);

}  // namespace zelq
