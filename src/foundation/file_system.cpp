#include "foundation/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "foundation/byte_buffer.h"
#include "foundation/whole_file.h"

namespace zelq {

IoStatus SequentialFile::ReadInto(char* to, size_t n, size_t* got) {
  std::string piece;
  const IoStatus s = Read(n, &piece);
  *got = s.ok() ? piece.size() : 0;
  if (*got > 0) std::memcpy(to, piece.data(), *got);
  return s;
}

IoStatus FileSystem::LoadWhole(const std::filesystem::path& p, ByteBuffer* out) {
  return ReadFileInto(*this, p, out);
}

namespace {

namespace fs = std::filesystem;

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

class PosixWritableFile final : public WritableFile {
 public:
  explicit PosixWritableFile(int fd) : fd_(fd) {}
  ~PosixWritableFile() override {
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
    if (buffer_.size() >= kBufferSize) status_ = Flush();
    return status_;
  }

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

class PosixRandomAccessFile final : public RandomAccessFile {
 public:
  explicit PosixRandomAccessFile(int fd) : fd_(fd) {}
  ~PosixRandomAccessFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  IoStatus ReadAt(int64_t offset, size_t n, std::string* out) override {
    out->resize(n);
    size_t got = 0;
    while (got < n) {
      const ssize_t r = ::pread(fd_, out->data() + got, n - got, static_cast<off_t>(offset + got));
      if (r < 0) {
        if (errno == EINTR) continue;
        out->clear();
        return IoStatus::FromErrno(errno);
      }
      if (r == 0) break;
      got += static_cast<size_t>(r);
    }
    out->resize(got);
    return IoStatus::Ok();
  }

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

  IoStatus Sync() override {
    return ::fdatasync(fd_) == 0 ? IoStatus::Ok() : IoStatus::FromErrno(errno);
  }

  IoStatus Size(int64_t* size) override {
    struct stat st{};
    if (::fstat(fd_, &st) != 0) return IoStatus::FromErrno(errno);
    *size = static_cast<int64_t>(st.st_size);
    return IoStatus::Ok();
  }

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
 public:
  IoStatus LoadWhole(const fs::path& p, ByteBuffer* out) override {
    // Small files are read: a mapping costs more calls than their bytes.
    constexpr off_t kMapFrom = 64 << 10;
    out->clear();
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return IoStatus::FromErrno(errno);
    struct stat st{};
    const bool stated = ::fstat(fd, &st) == 0;
    if (stated && S_ISDIR(st.st_mode)) {
      ::close(fd);
      return IoStatus::FromErrno(EISDIR);
    }
    const bool mapped = stated && S_ISREG(st.st_mode) && st.st_size >= kMapFrom &&
                        out->MapFile(fd, static_cast<size_t>(st.st_size));
    ::close(fd);
    return mapped ? IoStatus::Ok() : FileSystem::LoadWhole(p, out);
  }

  IoStatus OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) override {
    const int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return IoStatus::FromErrno(errno);
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
      ::close(fd);
      return IoStatus::FromErrno(EISDIR);
    }
    *out = std::make_unique<PosixSequentialFile>(fd);
    return IoStatus::Ok();
  }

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

  IoStatus Rename(const fs::path& from, const fs::path& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) return IoStatus::FromErrno(errno);
    return IoStatus::Ok();
  }

  IoStatus Remove(const fs::path& p) override {
    if (::unlink(p.c_str()) != 0) return IoStatus::FromErrno(errno);
    return IoStatus::Ok();
  }

  IoStatus CreateFolders(const fs::path& p) override {
    std::error_code ec;
    fs::create_directories(p, ec);
    if (ec) return IoStatus::FromErrno(ec.value());
    return fs::is_directory(p, ec) ? IoStatus::Ok() : IoStatus::FromErrno(ENOTDIR);
  }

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
    const mode_t mode = readOnly ? (st.st_mode & ~static_cast<mode_t>(S_IWUSR | S_IWGRP | S_IWOTH))
                                 : (st.st_mode | S_IWUSR);
    if (::chmod(p.c_str(), mode & 07777) != 0) return IoStatus::FromErrno(errno);
    return IoStatus::Ok();
  }

  IoStatus SyncFolder(const fs::path& p) override {
    const int fd = ::open(p.empty() ? "." : p.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return IoStatus::FromErrno(errno);
    const IoStatus s = ::fsync(fd) == 0 ? IoStatus::Ok() : IoStatus::FromErrno(errno);
    ::close(fd);
    return s;
  }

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

IoStatus IoStatus::FromErrno(int e) {
  IoStatus s;
  s.sysErrno = e;
  switch (e) {
    case 0:
      s.error = IoError::kNone;
      break;
    case ENOENT:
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

FileSystem& RealFileSystem() {
  static PosixFileSystem instance;
  return instance;
}

}  // namespace zelq
