#pragma once
// The one small interface through which the whole-file and file-management
// routines reach the disk. The program uses the real file system; tests put a
// fault-injecting one in its place to make full disks, refused writes and
// failed renames happen on purpose (also when they run as root, where
// permission bits stop nothing). Paths here are file-system paths (UTF-8);
// code page 932 names become paths through SjisToPath first.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class ByteBuffer;

enum class IoError { kNone, kNotFound, kNoSpace, kDenied, kOther };

// The outcome of one file operation; `sysErrno` keeps the system's code.
struct IoStatus {
  IoError error = IoError::kNone;
  int sysErrno = 0;

  bool ok() const { return error == IoError::kNone; }
  static IoStatus Ok() { return {}; }
  // Classifies a system error code (ENOENT, ENOSPC, EACCES, ...).
  static IoStatus FromErrno(int e);
};

// The system's text for an error number ("No space left on device"), in
// ASCII as the C locale gives it.
std::string SystemErrorText(int sysErrno);

// Facts about one directory entry. `exists` is false for a missing name.
struct FileStat {
  bool exists = false;
  bool isFolder = false;
  bool readOnly = false;  // the owner may not write it
  int64_t size = 0;
  int64_t modifiedSeconds = 0;  // last write, seconds since 1970 (UTC)
};

// A file read from its start in pieces.
class SequentialFile {
 public:
  virtual ~SequentialFile() = default;
  // Reads up to n bytes into *out (replacing its content); an empty *out
  // with an ok status means the end of the file.
  virtual IoStatus Read(size_t n, std::string* out) = 0;
  // Reads up to n bytes to `to`, without a copy where the file allows;
  // *got is 0 with an ok status at the end of the file.
  virtual IoStatus ReadInto(char* to, size_t n, size_t* got);
};

// A file written from its current end. Nothing is known to be on disk until
// Close() returns ok: Close flushes, syncs and closes, and reports the first
// failure of any Append before it.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual IoStatus Append(std::string_view bytes) = 0;
  virtual IoStatus Close() = 0;
};

// A file read and written at given positions: in-place record updates and
// appends after the last whole record. Writes are not synced until Sync; a
// short write is a failure.
class RandomAccessFile {
 public:
  virtual ~RandomAccessFile() = default;
  // Reads up to n bytes at `offset` into *out (replacing its content); fewer
  // at the end of the file.
  virtual IoStatus ReadAt(int64_t offset, size_t n, std::string* out) = 0;
  // Reads up to n bytes at `offset` into `into` (room for n bytes); *got is
  // how many, fewer at the end of the file. For buffers used again: a
  // string given to ReadAt is first filled with zeros up to n.
  virtual IoStatus ReadInto(int64_t offset, size_t n, char* into, size_t* got);
  // The same bytes as a view, without a copy where the file is held in
  // memory: *out then shows the held bytes and is valid until the file is
  // next written or its size changed (through any handle) or closed. Other
  // files read into *scratch, which *out then shows.
  virtual IoStatus ReadView(int64_t offset, size_t n, std::string* scratch, std::string_view* out) {
    const IoStatus s = ReadAt(offset, n, scratch);
    *out = s.ok() ? std::string_view(*scratch) : std::string_view();
    return s;
  }
  // Writes all of `bytes` at `offset`, extending the file when needed.
  virtual IoStatus WriteAt(int64_t offset, std::string_view bytes) = 0;
  // The file's size now.
  virtual IoStatus Size(int64_t* size) = 0;
  // Puts what was written on the disk (fdatasync). Files kept only in
  // memory have nothing to do.
  virtual IoStatus Sync() { return IoStatus::Ok(); }
  // Makes the file `size` bytes long: cut, or grown by bytes that read as
  // zero. The machine's file system leaves the new part unallocated (a
  // hole) where it can; here zero bytes are written.
  virtual IoStatus SetSize(int64_t size);
  // Closes the file and reports a failure of the close itself.
  virtual IoStatus Close() = 0;
};

enum class WriteMode { kTruncate, kAppend };
// kRead opens an existing file read-only, kReadWrite an existing file for
// both, kCreate creates a missing file (keeping an existing one).
enum class AccessMode { kRead, kReadWrite, kCreate };

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  virtual IoStatus OpenForRead(const std::filesystem::path& p,
                               std::unique_ptr<SequentialFile>* out) = 0;
  // Creates the file when missing; kTruncate empties an existing one.
  virtual IoStatus OpenForWrite(const std::filesystem::path& p, WriteMode mode,
                                std::unique_ptr<WritableFile>* out) = 0;
  virtual IoStatus OpenRandomAccess(const std::filesystem::path& p, AccessMode mode,
                                    std::unique_ptr<RandomAccessFile>* out) = 0;
  // Replaces `to` when it exists.
  virtual IoStatus Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual IoStatus Remove(const std::filesystem::path& p) = 0;
  // Creates the folder with all its parents; ok when it exists already.
  virtual IoStatus CreateFolders(const std::filesystem::path& p) = 0;
  virtual FileStat Stat(const std::filesystem::path& p) = 0;
  // For files whose facts change only through this file system: a number
  // that changes with every change it makes, so that one who kept a file's
  // Stat with FactsVersionOf(file) may keep it while FactsVersion() is
  // still that number. 0 (the default): files may change behind it, and
  // only Stat can tell.
  virtual uint64_t FactsVersion() const { return 0; }
  virtual uint64_t FactsVersionOf(const std::filesystem::path&) { return 0; }
  // Stat with the FactsVersionOf the file taken just before it, in one look
  // where the file system can (a registration asks this for every record).
  virtual FileStat StatWithFactsVersion(const std::filesystem::path& p, uint64_t* factsVersion) {
    *factsVersion = FactsVersionOf(p);
    return Stat(p);
  }
  virtual IoStatus SetReadOnly(const std::filesystem::path& p, bool readOnly) = 0;
  // The names in a folder, without "." and "..", in no particular order.
  virtual IoStatus ListFolder(const std::filesystem::path& p, std::vector<std::string>* names) = 0;
  // Puts the folder's names on the disk: files created, renamed or removed
  // in it stay so after a power loss. Nothing to do where nothing is on a disk.
  virtual IoStatus SyncFolder(const std::filesystem::path&) { return IoStatus::Ok(); }
  // One step of durable writes: the bytes of `files` (as a positioned
  // file's Sync) and the names in `folders` (as SyncFolder) put on the disk
  // together, so the caller waits for the disk once, not once per file.
  // Here each in turn; the machine's file system lets the system write
  // them back at once. On failure *failedPath (when given) is the file or
  // folder that failed.
  virtual IoStatus SyncAll(const std::vector<std::filesystem::path>& files,
                           const std::vector<std::filesystem::path>& folders,
                           std::string* failedPath = nullptr);
  // The whole file into `out`: read here; the machine's file system maps a
  // large file copy-on-write (byte_buffer.h).
  virtual IoStatus LoadWhole(const std::filesystem::path& p, ByteBuffer* out);
};

// The machine's file system (POSIX calls). One instance for the process.
FileSystem& RealFileSystem();

}  // namespace zelq
