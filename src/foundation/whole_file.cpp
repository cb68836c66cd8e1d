#include "foundation/whole_file.h"

#include <algorithm>
#include <memory>

namespace zelq {

IoStatus ReadWholeFile(FileSystem& fs, const std::filesystem::path& p, std::string* out) {
  out->clear();
  std::unique_ptr<SequentialFile> file;
  IoStatus s = fs.OpenForRead(p, &file);
  if (!s.ok()) return s;
  const FileStat st = fs.Stat(p);
  // Read straight into the string, in room for the whole file and one byte
  // more, so the end is seen without growing it.
  size_t have = 0;
  out->resize(static_cast<size_t>(std::max<int64_t>(st.size, 0)) + 1);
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

IoStatus ReadWholeFile(FileSystem& fs, const std::filesystem::path& p, ByteBuffer* out) {
  return fs.LoadWhole(p, out);
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& p) {
  std::filesystem::path t = p;
  t += ".zelq-tmp";
  return t;
}

IoStatus WriteWholeFile(FileSystem& fs, const std::filesystem::path& p, std::string_view bytes) {
  const std::filesystem::path tmp = TemporaryPathFor(p);
  std::unique_ptr<WritableFile> file;
  IoStatus s = fs.OpenForWrite(tmp, WriteMode::kTruncate, &file);
  if (!s.ok()) return s;
  s = file->Append(bytes);
  const IoStatus closed = file->Close();
  if (s.ok()) s = closed;
  if (s.ok()) s = fs.Rename(tmp, p);
  if (!s.ok()) fs.Remove(tmp);
  return s;
}

}  // namespace zelq
