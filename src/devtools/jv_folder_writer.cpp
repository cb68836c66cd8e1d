#include "devtools/jv_folder_writer.h"

#include <cstdio>
#include <system_error>
#include <vector>

namespace zelq::devtools {

namespace {

namespace fs = std::filesystem;

// TODO(i6): replace with the foundation's whole-file save when it lands.
bool SaveWhole(const fs::path& target, const std::vector<const std::string*>& parts,
               std::string* error) {
  const fs::path temp = target.string() + ".tmp";
  std::FILE* out = std::fopen(temp.c_str(), "wb");
  bool ok = out != nullptr;
  for (size_t i = 0; ok && i < parts.size(); ++i) {
    ok = std::fwrite(parts[i]->data(), 1, parts[i]->size(), out) == parts[i]->size();
  }
  if (out != nullptr) {
    const bool flushed = std::fflush(out) == 0;
    const bool closed = std::fclose(out) == 0;
    ok = ok && flushed && closed;
  }
  std::error_code ec;
  if (ok) fs::rename(temp, target, ec);
  if (!ok || ec) {
    fs::remove(temp, ec);
    if (error) *error = "cannot write " + target.string();
    return false;
  }
  return true;
}

bool MakeFolder(const fs::path& folder, std::string* error) {
  std::error_code ec;
  fs::create_directories(folder, ec);
  if (ec || !fs::is_directory(folder)) {
    if (error) *error = "cannot create folder " + folder.string();
    return false;
  }
  return true;
}

}  // namespace

std::string StoredFileName(const JvDataFile& file) { return file.name + "_" + file.stamp + ".txt"; }

bool WriteSeasonFile(const GeneratedSeason& season, const fs::path& file, std::string* error) {
  std::vector<const std::string*> parts;
  for (const JvDataFile& f : season.files) parts.push_back(&f.records);
  return SaveWhole(file, parts, error);
}

bool WriteSeasonFolder(const GeneratedSeason& season, const fs::path& root, std::string* error) {
  for (const JvDataFile& f : season.files) {
    const fs::path folder = root / "stored" / f.dataSpec;
    if (!MakeFolder(folder, error) || !SaveWhole(folder / StoredFileName(f), {&f.records}, error)) {
      return false;
    }
  }
  return true;
}

}  // namespace zelq::devtools
