/*
 * Reads and replaces whole files through the given FileSystem, handing the first error back to the
 * caller.
 */
#include "foundation/whole_file.h"

#include <memory>

namespace zelq {

IoStatus ReadWholeFile(FileSystem& fs, const std::filesystem::path& p, std::string* out) {
  return ReadFileInto(fs, p, out);
}

IoStatus ReadWholeFile(FileSystem& fs, const std::filesystem::path& p, ByteBuffer* out) {
  return fs.LoadWhole(p, out);
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& p) {
  std::filesystem::path t = p;
  // The suffix joins the full name, keeping the temporary file in the target's folder, so the
  // rename needs no move between volumes.
  t += ".zelq-tmp";
  return t;
}

IoStatus WriteWholeFile(FileSystem& fs, const std::filesystem::path& p, std::string_view bytes) {
  const std::filesystem::path tmp = TemporaryPathFor(p);
  std::unique_ptr<WritableFile> file;
  IoStatus s = fs.OpenForWrite(tmp, WriteMode::kTruncate, &file);
  if (!s.ok()) return s;
  s = file->Append(bytes);
  // Close runs even after a failed Append, and its status counts only if Append succeeded.
  const IoStatus closed = file->Close();
  if (s.ok()) s = closed;
  if (s.ok()) s = fs.Rename(tmp, p);
  if (!s.ok()) {
    fs.Remove(tmp);
    return s;
  }
  // The new name too is to survive a power loss, not only the bytes.
  return fs.SyncFolder(p.has_parent_path() ? p.parent_path() : std::filesystem::path("."));
}

}  // namespace zelq
