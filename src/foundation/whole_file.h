#pragma once
// Reading and writing a file in one piece. A whole-file write never leaves
// half a file behind: the bytes go to a temporary file beside the target
// ("<name>.zelq-tmp"), which is synced and then renamed over the target,
// and the folder is synced, so after a full disk, a refused write or a
// crash the old content is still there, and after the write returned the
// new content stays, also over a power loss. These routines show no message; the callers report.

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/byte_buffer.h"
#include "foundation/file_system.h"

namespace zelq {

// Opens the file and reads it to its end into `out` (a std::string or a
// ByteBuffer) straight into its memory, with room for the whole file and
// one byte more, so the end is seen without growing it. *out is empty after
// a failure.
template <typename Bytes>
IoStatus ReadFileInto(FileSystem& fs, const std::filesystem::path& p, Bytes* out) {
  out->clear();
  std::unique_ptr<SequentialFile> file;
  IoStatus s = fs.OpenForRead(p, &file);
  if (!s.ok()) return s;
  size_t have = 0;
  out->resize(static_cast<size_t>(std::max<int64_t>(fs.Stat(p).size, 0)) + 1);
  for (;;) {
    if (have == out->size()) out->resize(have + (1 << 16));
    size_t got = 0;
    s = file->ReadInto(out->data() + have, out->size() - have, &got);
    if (!s.ok()) {
      out->clear();
      return s;
    }
    if (got == 0) break;
    have += got;
  }
  out->resize(have);
  return IoStatus::Ok();
}

// The whole content of the file. *out is cleared first.
IoStatus ReadWholeFile(FileSystem& fs, const std::filesystem::path& p, std::string* out);

// The same into a buffer (FileSystem::LoadWhole: a large file of the
// machine's file system is mapped, not read).
IoStatus ReadWholeFile(FileSystem& fs, const std::filesystem::path& p, ByteBuffer* out);

// Replaces the file (or creates it) with `bytes`, through a temporary file.
// The folder must exist. On failure the temporary file is removed and the old
// file is untouched.
IoStatus WriteWholeFile(FileSystem& fs, const std::filesystem::path& p, std::string_view bytes);

// The name of the temporary file that WriteWholeFile writes beside p.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& p);

}  // namespace zelq
