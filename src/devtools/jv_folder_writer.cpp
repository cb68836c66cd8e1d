#include "devtools/jv_folder_writer.h"

#include "foundation/whole_file.h"

namespace zelq::devtools {

namespace {

bool Fail(std::string* error, const std::string& message) {
  if (error) *error = message;
  return false;
}

}  // namespace

std::string StoredFileName(const JvDataFile& file) { return file.name + "_" + file.stamp + ".txt"; }

bool WriteSeasonFile(FileSystem& fs, const GeneratedSeason& season,
                     const std::filesystem::path& file, std::string* error) {
  size_t size = 0;
  for (const JvDataFile& f : season.files) size += f.records.size();
  std::string bytes;
  bytes.reserve(size);
  for (const JvDataFile& f : season.files) bytes += f.records;
  if (!WriteWholeFile(fs, file, bytes).ok()) return Fail(error, "cannot write " + file.string());
  return true;
}

bool WriteSeasonFolder(FileSystem& fs, const GeneratedSeason& season,
                       const std::filesystem::path& root, std::string* error) {
  for (const JvDataFile& f : season.files) {
    const std::filesystem::path folder = root / "stored" / f.dataSpec;
    if (!fs.CreateFolders(folder).ok()) return Fail(error, "cannot create folder " + folder.string());
    const std::filesystem::path file = folder / StoredFileName(f);
    if (!WriteWholeFile(fs, file, f.records).ok()) return Fail(error, "cannot write " + file.string());
  }
  return true;
}

}  // namespace zelq::devtools
