/*
 * Serves one process-wide writer lock per folder, backed by a non-blocking flock on the folder
 * itself. Take turns the folder into a canonical key and looks it up in a table shared by the
 * whole process, and only the first taker of a key opens and locks the folder. Later takers just
 * raise a count, and Release lowers it until the last one closes the descriptor. One mutex guards
 * the table through both calls.
 */
#include "foundation/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

namespace zelq {
namespace {

struct HeldFolderLock {
  int fd = -1;
  int takers = 0;
};

std::mutex& FolderLockMutex() {
  static std::mutex m;
  return m;
}

std::map<std::string, HeldFolderLock>& HeldFolderLocks() {
  static std::map<std::string, HeldFolderLock> held;
  return held;
}

// The process holding a lock on the folder open as `fd`, from the system's
// table of locks ("1: FLOCK  ADVISORY  WRITE <pid> <major>:<minor>:<inode> ...").
std::string FolderLockHolder(int fd) {
  struct stat st{};
  if (::fstat(fd, &st) != 0) return {};
  char wanted[64];
  // Device numbers are written in hex and the inode in decimal to match the table's file field:
  // major 8, minor 1, inode 1234 gives "08:01:1234".
  std::snprintf(wanted, sizeof wanted, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, pid, file;
    fields >> number >> kind;
    if (kind == "->") fields >> kind;  // a waiter
    fields >> advisory >> mode >> pid >> file;
    if (kind != "FLOCK" || file != wanted || pid == std::to_string(::getpid())) continue;
    std::string program;
    std::ifstream comm("/proc/" + pid + "/comm");
    std::getline(comm, program);
    return program.empty() ? pid : pid + " " + program;
  }
  return {};
}

}  // namespace

FolderWriterLock::Outcome FolderWriterLock::Take(const std::filesystem::path& folder,
                                                 std::string* holder, IoStatus* status) {
  // Must come before the guard below, since Release locks the same non-recursive mutex. A lock
  // held earlier is given up even if this call fails.
  Release();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // Resolved after creation so that different spellings of one folder share a key.
  std::filesystem::path named = std::filesystem::weakly_canonical(folder, ec);
  if (ec) named = std::filesystem::absolute(folder, ec).lexically_normal();
  const std::string key = named.string();
  std::lock_guard<std::mutex> guard(FolderLockMutex());
  // This inserts an entry with no takers; both failure paths erase it again.
  HeldFolderLock& held = HeldFolderLocks()[key];
  // A second open and flock in this process would conflict with the first, so nested takers are
  // counted.
  if (held.takers > 0) {
    ++held.takers;
    key_ = key;
    return Outcome::kTaken;
  }
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) {
    if (status != nullptr) *status = IoStatus::FromErrno(errno);
    HeldFolderLocks().erase(key);
    return Outcome::kFailed;
  }
  int r;
  do {
    r = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (r != 0 && errno == EINTR);
  if (r != 0) {
    // Saved because the holder lookup and close may change errno.
    const int e = errno;
    if (e == EWOULDBLOCK && holder != nullptr) *holder = FolderLockHolder(fd);
    ::close(fd);
    HeldFolderLocks().erase(key);
    if (e == EWOULDBLOCK) return Outcome::kHeldElsewhere;
    if (status != nullptr) *status = IoStatus::FromErrno(e);
    return Outcome::kFailed;
  }
  held.fd = fd;
  held.takers = 1;
  key_ = key;
  return Outcome::kTaken;
}

void FolderWriterLock::Release() {
  if (key_.empty()) return;
  std::lock_guard<std::mutex> guard(FolderLockMutex());
  const auto it = HeldFolderLocks().find(key_);
  // Makes a repeated Release do nothing.
  key_.clear();
  if (it == HeldFolderLocks().end() || --it->second.takers > 0) return;
  ::close(it->second.fd);  // closing the last descriptor lets go of the lock
  HeldFolderLocks().erase(it);
}

}  // namespace zelq
