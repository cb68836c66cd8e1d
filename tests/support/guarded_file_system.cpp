/*
 * Passes calls on to the machine's file system, and sends the paths of changing calls through
 * CheckInside first. The root is resolved once at construction and a checked path at each call, so
 * both are compared in resolved form.
 */
#include "support/guarded_file_system.h"

#include <cstdio>
#include <cstdlib>

namespace zelq::test {

namespace fs = std::filesystem;

GuardedFileSystem::GuardedFileSystem(fs::path root)
    : root_(fs::weakly_canonical(root)), real_(RealFileSystem()) {}

void GuardedFileSystem::CheckInside(const fs::path& p) const {
  // weakly_canonical resolves "..", "." and links of the part that exists.
  const fs::path full = fs::weakly_canonical(fs::absolute(p));
  auto r = root_.begin();
  auto f = full.begin();
  // Compares whole path elements, not text: with the root /t/data, the path /t/database/x stops at
  // "data" against "database", though its text begins with the root's. The root itself passes. A
  // root that ends in a slash has an empty last element, which ends the loop.
  for (; r != root_.end() && !r->empty(); ++r, ++f) {
    if (f == full.end() || *r != *f) {
      std::fprintf(stderr, "write outside the data folder: %s\n", full.c_str());
      std::abort();
    }
  }
}

IoStatus GuardedFileSystem::OpenForRead(const fs::path& p, std::unique_ptr<SequentialFile>* out) {
  return real_.OpenForRead(p, out);
}

IoStatus GuardedFileSystem::OpenForWrite(const fs::path& p, WriteMode mode,
                                         std::unique_ptr<WritableFile>* out) {
  CheckInside(p);
  return real_.OpenForWrite(p, mode, out);
}

IoStatus GuardedFileSystem::OpenRandomAccess(const fs::path& p, AccessMode mode,
                                             std::unique_ptr<RandomAccessFile>* out) {
  // Modes other than kRead can change the file, so they are held to the root.
  if (mode != AccessMode::kRead) CheckInside(p);
  return real_.OpenRandomAccess(p, mode, out);
}

IoStatus GuardedFileSystem::Rename(const fs::path& from, const fs::path& to) {
  // A rename changes two places, the one the file leaves and the one it enters.
  CheckInside(from);
  CheckInside(to);
  return real_.Rename(from, to);
}

IoStatus GuardedFileSystem::Remove(const fs::path& p) {
  CheckInside(p);
  return real_.Remove(p);
}

IoStatus GuardedFileSystem::CreateFolders(const fs::path& p) {
  CheckInside(p);
  return real_.CreateFolders(p);
}

FileStat GuardedFileSystem::Stat(const fs::path& p) { return real_.Stat(p); }

IoStatus GuardedFileSystem::SetReadOnly(const fs::path& p, bool readOnly) {
  CheckInside(p);
  return real_.SetReadOnly(p, readOnly);
}

IoStatus GuardedFileSystem::ListFolder(const fs::path& p, std::vector<std::string>* names) {
  return real_.ListFolder(p, names);
}

}  // namespace zelq::test
