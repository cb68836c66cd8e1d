#pragma once
// The meeting files of the race store kept open between calls. A season's
// registration writes some 55,000 slots into a few dozen files, a handful of
// them at a time (the records arrive day by day), so opening and closing a
// file around every slot would cost more than the writes themselves.
//
// Files are opened on first use, for reading or (once written) for reading
// and writing, and stay open until CloseAll or until the least recently used
// one must make room. Writes go straight to the system (positioned writes,
// nothing is buffered here), so other programs see them at once; closing
// only gives the handles back. Whoever deletes or replaces meeting files
// (index rebuilds, data-folder maintenance) calls CloseAll first, and the
// registration run calls it at its end. A change of the application state's
// file system closes everything as well. The horse store holds its
// race-history files in a second cache of this kind (store/uma_file_cache.h).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/file_system.h"

namespace zelq {

class RaceFileCache {
 public:
  class File {
   public:
    // Reads up to n bytes at `offset`; fewer at the end of the file.
    IoStatus ReadAt(int64_t offset, size_t n, std::string* out) {
      return file_->ReadAt(offset, n, out);
    }
    // As RandomAccessFile::ReadView: valid until the file is next written.
    IoStatus ReadView(int64_t offset, size_t n, std::string* scratch, std::string_view* out) {
      return file_->ReadView(offset, n, scratch, out);
    }
    // Writes all bytes at `offset`; a short write is a failure.
    IoStatus WriteAt(int64_t offset, std::string_view bytes) {
      return file_->WriteAt(offset, bytes);
    }
    // The file's size now (-1 when it cannot be told).
    int64_t Size();
    IoStatus SizeStatus(int64_t* size) { return file_->Size(size); }

   private:
    friend class RaceFileCache;
    std::string name_;
    std::unique_ptr<RandomAccessFile> file_;
    bool writable_ = false;
    uint64_t lastUse_ = 0;
  };

  static constexpr size_t kDefaultMaxFiles = 16;
  explicit RaceFileCache(size_t maxFiles = kDefaultMaxFiles) : maxFiles_(maxFiles) {}
  RaceFileCache(const RaceFileCache&) = delete;
  RaceFileCache& operator=(const RaceFileCache&) = delete;

  // The file (code page 932 name) open for reading; nullptr when it does not
  // exist or cannot be opened.
  File* ForRead(const std::string& name);
  // The file open for reading and writing, created when missing; nullptr
  // with *status telling why (kNotFound: its folder is missing).
  File* ForWrite(const std::string& name, IoStatus* status);
  // Closes the file after a failed write, so the next use opens it afresh.
  void Drop(const File* file);
  // Closes every file; false when closing one reported a failure.
  bool CloseAll();
  size_t openFiles() const { return files_.size(); }

 private:
  File* Find(const std::string& name);
  File* Open(const std::string& name, AccessMode mode, IoStatus* status);
  // Forgets every handle when the file system in use is another one.
  void CheckFileSystem();

  size_t maxFiles_;
  std::vector<std::unique_ptr<File>> files_;
  // The file found or opened last, asked first: records come race by race,
  // so most calls ask for the file of the call before.
  File* last_ = nullptr;
  FileSystem* fs_ = nullptr;
  uint64_t useClock_ = 0;
};

}  // namespace zelq
