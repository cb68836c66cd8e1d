/*
 * Gives the program its access to the disk: default helpers for the file interfaces, and their
 * POSIX implementation, reached through RealFileSystem(). Failed system calls come back as an
 * IoStatus built from errno. The Open methods hand over an object that owns its descriptor. Data
 * to be written goes from OpenForWrite through Append to Close, and only a good status from Close
 * says that the bytes reached the disk. A new or renamed name needs SyncFolder or SyncAll as well.
 */
#include "foundation/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

#include "foundation/byte_buffer.h"
#include "foundation/whole_file.h"

namespace zelq {

// Default for classes that supply only Read, at the price of one more copy; PosixSequentialFile
// reads straight into the target. Read must give at most n bytes, as `to` need have room for no
// more.
IoStatus SequentialFile::ReadInto(char* to, size_t n, size_t* got) {
  std::string piece;
  const IoStatus s = Read(n, &piece);
  *got = s.ok() ? piece.size() : 0;
  if (*got > 0) std::memcpy(to, piece.data(), *got);
  return s;
}

// PosixFileSystem overrides this, yet still falls back on it when it cannot learn the file's size.
IoStatus FileSystem::LoadWhole(const std::filesystem::path& p, ByteBuffer* out) {
  return ReadFileInto(*this, p, out);
}

IoStatus RandomAccessFile::ReadInto(int64_t offset, size_t n, char* into, size_t* got) {
  std::string bytes;
  const IoStatus s = ReadAt(offset, n, &bytes);
  *got = s.ok() ? std::min(bytes.size(), n) : 0;
  std::memcpy(into, bytes.data(), *got);
  return s;
}

// This default can only grow a file: the present size is accepted without a write, and a smaller
// one gives EINVAL. PosixRandomAccessFile can also shrink, through ftruncate.
IoStatus RandomAccessFile::SetSize(int64_t size) {
  int64_t now = 0;
  IoStatus s = Size(&now);
  if (!s.ok() || size == now) return s;
  if (size < now) return IoStatus::FromErrno(EINVAL);
  // Written in pieces: a hole of many megabytes needs no buffer of its size.
  const std::string zeros(std::min<int64_t>(size - now, int64_t{1} << 20), '\0');
  // With 1 MiB of zeros, growing by 2.5 MiB writes 1, 1 and 0.5 MiB. A failure on the way leaves
  // the file partly grown.
  for (int64_t at = now; s.ok() && at < size; at += static_cast<int64_t>(zeros.size())) {
    s = WriteAt(at, std::string_view(zeros).substr(0, static_cast<size_t>(std::min<int64_t>(
                                                           size - at, static_cast<int64_t>(zeros.size())))));
  }
  return s;
}

// Files go before folders, so that contents are on the disk before the names leading to them are
// synced. The first failure ends the run; failedPath may be null and is left alone on success.
IoStatus FileSystem::SyncAll(const std::vector<std::filesystem::path>& files,
                             const std::vector<std::filesystem::path>& folders, std::string* failedPath) {
  for (const std::filesystem::path& p : files) {
    std::unique_ptr<RandomAccessFile> f;
    IoStatus s = OpenRandomAccess(p, AccessMode::kRead, &f);
    if (s.ok()) s = f->Sync();
    // The file is closed even after a failed sync, and the earlier error wins over that of the
    // close.
    const IoStatus closed = f ? f->Close() : IoStatus::Ok();
    if (s.ok()) s = closed;
    if (!s.ok()) {
      if (failedPath != nullptr) *failedPath = p.string();
      return s;
    }
  }
  for (const std::filesystem::path& p : folders) {
    const IoStatus s = SyncFolder(p);
    if (!s.ok()) {
      if (failedPath != nullptr) *failedPath = p.string();
      return s;
    }
  }
  return IoStatus::Ok();
}

namespace {

namespace fs = std::filesystem;

// Owns the descriptor until destruction. A read may give fewer bytes than asked for before the end
// of the file; only zero bytes with a good status mean the end.
class PosixSequentialFile final : public SequentialFile {
 public:
  explicit PosixSequentialFile(int fd) : fd_(fd) {}
  ~PosixSequentialFile() override { ::close(fd_); }

  IoStatus ReadInto(char* to, size_t n, size_t* got) override {
    for (;;) {
      const ssize_t r = ::read(fd_, to, n);
      if (r >= 0) {
        *got = static_cast<size_t>(r);
        return IoStatus::Ok();
      }
      if (errno != EINTR) {
        *got = 0;
        return IoStatus::FromErrno(errno);
      }
    }
  }

  IoStatus Read(size_t n, std::string* out) override {
    out->resize(n);
    for (;;) {
      const ssize_t got = ::read(fd_, out->data(), n);
      if (got >= 0) {
        // Cut to what was read, so the caller sees the end of the file as an empty string.
        out->resize(static_cast<size_t>(got));
        return IoStatus::Ok();
      }
      if (errno != EINTR) {
        out->clear();
        return IoStatus::FromErrno(errno);
      }
    }
  }

 private:
  int fd_;
};

// Gathers small pieces into writes of 64 KiB or more. The first failure stays in status_: later
// Appends write nothing and return it, as does Close, so a caller may check Close alone.
class PosixWritableFile final : public WritableFile {
 public:
  explicit PosixWritableFile(int fd) : fd_(fd) {}
  ~PosixWritableFile() override {
    // Destruction without Close drops what is still buffered, and no one learns of it; Close has
    // to be called for the file to be whole.
    if (fd_ >= 0) ::close(fd_);
  }

  IoStatus Append(std::string_view bytes) override {
    if (!status_.ok()) return status_;
    if (bytes.size() >= kBufferSize) {
      // A large piece goes to the system as it is, after what is buffered.
      status_ = Flush();
      if (status_.ok()) status_ = WriteAll(bytes);
      return status_;
    }
    buffer_.append(bytes);
    // Two pieces of 40,000 bytes go out as a single write of 80,000, because the limit is tested
    // after appending.
    if (buffer_.size() >= kBufferSize) status_ = Flush();
    return status_;
  }

  // Flush, fsync and close run in this order, the first two only while all is well, but the
  // descriptor is closed in every case. A second call just returns the kept status.
  IoStatus Close() override {
    if (fd_ < 0) return status_;
    if (status_.ok()) status_ = Flush();
    if (status_.ok() && ::fsync(fd_) != 0) status_ = IoStatus::FromErrno(errno);
    if (::close(fd_) != 0 && status_.ok()) status_ = IoStatus::FromErrno(errno);
    fd_ = -1;
    return status_;
  }

 private:
  static constexpr size_t kBufferSize = 1 << 16;

  IoStatus Flush() {
    const IoStatus s = WriteAll(buffer_);
    if (s.ok()) buffer_.clear();
    return s;
  }

  IoStatus WriteAll(std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    // The system may take fewer bytes than offered, so the loop goes on from where it stopped.
    while (left > 0) {
      const ssize_t put = ::write(fd_, p, left);
      if (put < 0) {
        if (errno == EINTR) continue;
        return IoStatus::FromErrno(errno);
      }
      p += put;
      left -= static_cast<size_t>(put);
    }
    return IoStatus::Ok();
  }

  int fd_;
  std::string buffer_;
  IoStatus status_;
};

// pread and pwrite take their own offset and leave the file position alone, so no call depends on
// where the one before it ended.
class PosixRandomAccessFile final : public RandomAccessFile {
 public:
  explicit PosixRandomAccessFile(int fd) : fd_(fd) {}
  ~PosixRandomAccessFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  IoStatus ReadAt(int64_t offset, size_t n, std::string* out) override {
    out->resize(n);
    size_t got = 0;
    const IoStatus s = ReadInto(offset, n, out->data(), &got);
    out->resize(got);
    return s;
  }

  // Reads on until n bytes are there or the file ends, so a smaller *got with a good status means
  // the end. After an error *got is 0, even if part of the bytes had arrived.
  IoStatus ReadInto(int64_t offset, size_t n, char* into, size_t* got) override {
    *got = 0;
    while (*got < n) {
      const ssize_t r = ::pread(fd_, into + *got, n - *got, static_cast<off_t>(offset + *got));
      if (r < 0) {
        if (errno == EINTR) continue;
        *got = 0;
        return IoStatus::FromErrno(errno);
      }
      if (r == 0) break;
      *got += static_cast<size_t>(r);
    }
    return IoStatus::Ok();
  }

  // Writing past the end enlarges the file. On failure some of the bytes may already be written.
  IoStatus WriteAt(int64_t offset, std::string_view bytes) override {
    size_t put = 0;
    while (put < bytes.size()) {
      const ssize_t w = ::pwrite(fd_, bytes.data() + put, bytes.size() - put,
                                 static_cast<off_t>(offset + put));
      if (w < 0) {
        if (errno == EINTR) continue;
        return IoStatus::FromErrno(errno);
      }
      put += static_cast<size_t>(w);
    }
    return IoStatus::Ok();
  }

  // fdatasync covers the data and the size needed to read it back, but need not write time stamps.
  IoStatus Sync() override {
    return ::fdatasync(fd_) == 0 ? IoStatus::Ok() : IoStatus::FromErrno(errno);
  }

  IoStatus SetSize(int64_t size) override {
    // Growing leaves a hole: nothing is allocated until written.
    return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 ? IoStatus::Ok() : IoStatus::FromErrno(errno);
  }

  IoStatus Size(int64_t* size) override {
    struct stat st{};
    if (::fstat(fd_, &st) != 0) return IoStatus::FromErrno(errno);
    *size = static_cast<int64_t>(st.st_size);
    return IoStatus::Ok();
  }

  // Does not sync: call Sync first when the data must survive a power loss. Closing again gives
  // Ok.
  IoStatus Close() override {
    if (fd_ < 0) return IoStatus::Ok();
    const int r = ::close(fd_);
    fd_ = -1;
    return r == 0 ? IoStatus::Ok() : IoStatus::FromErrno(errno);
  }

 private:
  int fd_;
};

class PosixFileSystem final : public FileSystem {
 private:
  // From this many files and folders on, a step of durable writes syncs the
  // file systems they lie on (syncfs) instead of each of them: each
  // fdatasync waits for the disk on its own (an inode write and a cache
  // flush), so a commit of hundreds of files waited hundreds of times,
  // while syncfs writes back every dirty page and name of the file system
  // in one go (what other programs left unwritten on it too).
  static constexpr size_t kSyncWholeFrom = 8;

  // Takes its status from errno, so call it straight after the failing system call, before
  // anything else can change errno.
  static IoStatus Failed(const fs::path& p, std::string* failedPath) {
    const IoStatus s = IoStatus::FromErrno(errno);
    if (failedPath != nullptr) *failedPath = p.string();
    return s;
  }

  // Few files: the write-back of all is started first, so that the waits
  // of their syncs overlap.
  static IoStatus SyncEach(const std::vector<fs::path>& files, const std::vector<fs::path>& folders,
                           std::string* failedPath) {
    // Each descriptor is kept with a pointer to its path, for naming the one that fails; the
    // pointers lead into the caller's lists.
    std::vector<std::pair<int, const fs::path*>> open;
    IoStatus s;
    auto openAll = [&](const std::vector<fs::path>& paths, int flags) {
      for (const fs::path& p : paths) {
        if (!s.ok()) return;
        const int fd = ::open(p.empty() ? "." : p.c_str(), flags | O_CLOEXEC);
        if (fd < 0) {
          s = Failed(p, failedPath);
          return;
        }
        open.emplace_back(fd, &p);
      }
    };
    openAll(files, O_RDONLY);
    // Files come first in `open`, so an index below this count is a file: with 3 files and 2
    // folders, 0 to 2 get fdatasync and 3 and 4 get fsync.
    const size_t fileCount = open.size();
    openAll(folders, O_RDONLY | O_DIRECTORY);
    // Only a hint to the system: the syncs below report the failures.
    for (size_t i = 0; s.ok() && i < fileCount; ++i) {
      ::sync_file_range(open[i].first, 0, 0, SYNC_FILE_RANGE_WRITE);
    }
    for (size_t i = 0; s.ok() && i < open.size(); ++i) {
      const int r = i < fileCount ? ::fdatasync(open[i].first) : ::fsync(open[i].first);
      if (r != 0) s = Failed(*open[i].second, failedPath);
    }
    // Reached after failures too, so descriptors opened before the failing one are not leaked.
    for (const auto& [fd, p] : open) ::close(fd);
    return s;
  }

  // Many files: one syncfs per file system they lie on.
  static IoStatus SyncFileSystems(const std::vector<fs::path>& files, const std::vector<fs::path>& folders,
                                  std::string* failedPath) {
    // Devices already synced: 300 files on one file system and 2 folders on another cost two
    // syncfs calls.
    std::vector<dev_t> synced;
    for (const std::vector<fs::path>* paths : {&files, &folders}) {
      for (const fs::path& p : *paths) {
        const char* name = p.empty() ? "." : p.c_str();
        struct stat st{};
        if (::stat(name, &st) != 0) return Failed(p, failedPath);
        if (std::find(synced.begin(), synced.end(), st.st_dev) != synced.end()) continue;
        // The descriptor is opened before the sync: a write-back failure of
        // the file system not yet seen by anyone is reported to it.
        const int fd = ::open(name, O_RDONLY | O_CLOEXEC);
        if (fd < 0) return Failed(p, failedPath);
        const int r = ::syncfs(fd);
        // close may overwrite errno, so the value from syncfs is saved here and put back for
        // Failed.
        const int e = errno;
        ::close(fd);
        if (r != 0) {
          errno = e;
          return Failed(p, failedPath);
        }
        synced.push_back(st.st_dev);
      }
    }
    return IoStatus::Ok();
  }

 public:
  // Large files without holes are mapped and the rest are read; if MapFile declines, reading takes
  // over.
  IoStatus LoadWhole(const fs::path& p, ByteBuffer* out) override {
    // Small files are read: a mapping costs more calls than their bytes.
    constexpr off_t kMapFrom = 64 << 10;
    // Emptied before anything can fail, so an error never leaves old contents in the buffer.
    out->clear();
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return IoStatus::FromErrno(errno);
    struct stat st{};
    const bool stated = ::fstat(fd, &st) == 0;
    // Opening a folder read-only succeeds, so it has to be refused explicitly.
    if (stated && S_ISDIR(st.st_mode)) {
      ::close(fd);
      return IoStatus::FromErrno(EISDIR);
    }
    // A file with holes is read, not mapped: a file system in memory that
    // is full cannot supply a hole's page to a mapping (the process would
    // die of SIGBUS), while a read gives its zeros, or an error to report.
    const bool holes = static_cast<int64_t>(st.st_blocks) * 512 < static_cast<int64_t>(st.st_size);
    // st_blocks counts units of 512 bytes: a file of 1 MiB with 8 blocks has only 4096 bytes
    // stored, so it has holes and is not mapped.
    const bool mapped = stated && S_ISREG(st.st_mode) && st.st_size >= kMapFrom && !holes &&
                        out->MapFile(fd, static_cast<size_t>(st.st_size));
    // A mapping outlives its descriptor, so closing here does no harm. Without a size the base
    // method opens the file again by name.
    if (mapped || !stated) {
      ::close(fd);
      return mapped ? IoStatus::Ok() : FileSystem::LoadWhole(p, out);
    }
    // Read from the descriptor open already, into room for the size told
    // and one byte more (a file that grew meanwhile is read to its end).
    IoStatus s;
    // For a file of 10 bytes, room for 11 is reserved: after 10 bytes one is still free, so the
    // read that finds the end needs no further reserve.
    for (out->reserve(static_cast<size_t>(std::max<off_t>(st.st_size, 0)) + 1);;) {
      if (out->roomSize() == 0) out->reserve(out->size() + (size_t{1} << 16));
      const ssize_t got = ::read(fd, out->room(), out->roomSize());
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) s = IoStatus::FromErrno(errno);
      if (got <= 0) break;
      out->grow(static_cast<size_t>(got));
    }
    ::close(fd);
    // A read that broke off must not leave a partial file looking like a whole one.
    if (!s.ok()) out->clear();
    return s;
  }

  IoStatus OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) override {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return IoStatus::FromErrno(errno);
    struct stat st{};
    // Refused here so that the caller learns of a folder at opening and not at the first Read.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      return IoStatus::FromErrno(EISDIR);
    }
    *out = std::make_unique<PosixSequentialFile>(fd);
    return IoStatus::Ok();
  }

  // Modes other than kAppend empty an existing file at once, before the first byte is written. To
  // keep the old contents until the new ones are complete, write to a temporary name and Rename,
  // as CopyBytes in file_ops.cpp does.
  IoStatus OpenForWrite(const fs::path& p, WriteMode mode,
                        std::unique_ptr<WritableFile>* out) override {
    const int flags = O_WRONLY | O_CREAT | O_CLOEXEC |
                      (mode == WriteMode::kAppend ? O_APPEND : O_TRUNC);
    const int fd = ::open(p.c_str(), flags, 0666);
    if (fd < 0) return IoStatus::FromErrno(errno);
    *out = std::make_unique<PosixWritableFile>(fd);
    return IoStatus::Ok();
  }

  IoStatus OpenRandomAccess(const fs::path& p, AccessMode mode,
                            std::unique_ptr<RandomAccessFile>* out) override {
    // Only the last mode creates a missing file; the other two fail with kNotFound. The permission
    // 0666, reduced by the process's umask, matters only on creation.
    const int flags = mode == AccessMode::kRead        ? O_RDONLY
                      : mode == AccessMode::kReadWrite ? O_RDWR
                                                       : O_RDWR | O_CREAT;
    const int fd = ::open(p.c_str(), flags | O_CLOEXEC, 0666);
    if (fd < 0) return IoStatus::FromErrno(errno);
    // Opening a folder for writing fails by itself; read-only it must be refused.
    struct stat st{};
    if (mode == AccessMode::kRead && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      return IoStatus::FromErrno(EISDIR);
    }
    *out = std::make_unique<PosixRandomAccessFile>(fd);
    return IoStatus::Ok();
  }

  // An existing file `to` is replaced in one step, so other readers see either the old or the new
  // file. Both names must lie on the same file system; otherwise the call fails.
  IoStatus Rename(const fs::path& from, const fs::path& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return IoStatus::FromErrno(errno);
    return IoStatus::Ok();
  }

  // unlink does not remove folders, so a folder's name gives an error.
  IoStatus Remove(const fs::path& p) override {
    if (::unlink(p.c_str()) != 0) return IoStatus::FromErrno(errno);
    return IoStatus::Ok();
  }

  IoStatus CreateFolders(const fs::path& p) override {
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec) return IoStatus::FromErrno(ec.value());
    // Folders that are there already are no error; this makes sure that what stands at the path is
    // a folder. Passing ec keeps the test from throwing.
    return fs::is_directory(p, ec) ? IoStatus::Ok() : IoStatus::FromErrno(ENOTDIR);
  }

  // Links are followed, so a link is described by its target. Any failure of stat, a denied path
  // included, gives exists == false. readOnly looks at the owner's write bit alone, whoever runs
  // the program.
  FileStat Stat(const fs::path& p) override {
    FileStat s;
    struct stat st{};
    if (::stat(p.c_str(), &st) != 0) return s;
    s.exists = true;
    s.isFolder = S_ISDIR(st.st_mode);
    s.readOnly = (st.st_mode & S_IWUSR) == 0;
    s.size = static_cast<int64_t>(st.st_size);
    s.modifiedSeconds = static_cast<int64_t>(st.st_mtim.tv_sec);
    return s;
  }

  IoStatus SetReadOnly(const fs::path& p, bool readOnly) override {
    struct stat st{};
    if (::stat(p.c_str(), &st) != 0) return IoStatus::FromErrno(errno);
    // Setting takes the write bit from everyone, clearing gives it back to the owner only: 0664
    // becomes 0444 and then 0644. A round trip therefore does not restore the group's right.
    const mode_t mode = readOnly ? (st.st_mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH))
                                 : (st.st_mode | S_IWUSR);
    // The mask removes the file-type bits that st_mode carries beside the permissions.
    if (::chmod(p.c_str(), mode & 07777) != 0) return IoStatus::FromErrno(errno);
    return IoStatus::Ok();
  }

  // Makes names created, renamed or removed in the folder durable; syncing a file does not by
  // itself cover its entry in the folder. An empty path means the current folder.
  IoStatus SyncFolder(const fs::path& p) override {
    const int fd = ::open(p.empty() ? "." : p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return IoStatus::FromErrno(errno);
    const IoStatus s = ::fsync(fd) == 0 ? IoStatus::Ok() : IoStatus::FromErrno(errno);
    ::close(fd);
    return s;
  }

  IoStatus SyncAll(const std::vector<fs::path>& files, const std::vector<fs::path>& folders,
                   std::string* failedPath) override {
    // Files and folders count together: 5 files and 3 folders reach the limit of 8 and use syncfs,
    // one fewer is synced singly.
    return files.size() + folders.size() >= kSyncWholeFrom ? SyncFileSystems(files, folders, failedPath)
                                                           : SyncEach(files, folders, failedPath);
  }

  // Names come as raw bytes in the order of the folder, with subfolders and dot names among them;
  // callers sort and convert. If the folder cannot be opened the list is empty.
  IoStatus ListFolder(const fs::path& p, std::vector<std::string>* names) override {
    names->clear();
    DIR* dir = ::opendir(p.c_str());
    if (dir == nullptr) return IoStatus::FromErrno(errno);
    while (const dirent* e = ::readdir(dir)) {
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      names->emplace_back(e->d_name);
    }
    ::closedir(dir);
    return IoStatus::Ok();
  }
};

}  // namespace

// Sorts the system's codes into the few kinds callers tell apart and keeps the exact code in
// sysErrno for messages.
IoStatus IoStatus::FromErrno(int e) {
  IoStatus s;
  s.sysErrno = e;
  switch (e) {
    case 0:
      s.error = IoError::kNone;
      break;
    case ENOENT:
    // ENOTDIR means that a part of the path is not a folder, so the file asked for cannot be there
    // either.
    case ENOTDIR:
      s.error = IoError::kNotFound;
      break;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      s.error = IoError::kNoSpace;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      s.error = IoError::kDenied;
      break;
    default:
      s.error = IoError::kOther;
      break;
  }
  return s;
}

std::string SystemErrorText(int sysErrno) {
  char buffer[256];
  // The GNU form: the text may or may not be in the buffer.
  const char* text = ::strerror_r(sysErrno, buffer, sizeof buffer);
  return text != nullptr ? std::string(text) : std::to_string(sysErrno);
}

// Built on the first call and shared by all callers, who must not delete it. The language makes
// this first construction happen once, even with several threads.
FileSystem& RealFileSystem() {
  static PosixFileSystem instance;
  return instance;
}

}  // namespace zelq
