// The start-up repair of horse year folders filed under the wrong century:
// a two-digit birth year is widened to 20yy only up to the current year + 10,
// so a folder 20yy above that can only hold horses born in 19yy. Such a
// folder is moved to 19yy with its files renamed, but only when 19yy does not
// exist yet: nothing is ever moved over existing data, and every move (or
// refusal) is written to the start-up log.
#include <vector>

#include "foundation/cp932.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "store/store_state.h"
#include "store/uma_file_cache.h"

namespace zelq {
namespace {

constexpr int kLastCurrentYear = 2030;
constexpr int kLastFolderYear = 2060;

bool IsFolder(FileSystem& fs, const std::string& sjis) {
  const FileStat st = fs.Stat(SjisToPath(sjis));
  return st.exists && st.isFolder;
}

bool Exists(FileSystem& fs, const std::string& sjis) { return fs.Stat(SjisToPath(sjis)).exists; }

// The files of the store named after their birth year, "XXyyyy...": horse
// records and index entries (UM, UD), race histories (UR) and offspring
// (SK). The new name has the year one century earlier.
std::string RenamedFile(const std::string& name, int year) {
  const std::string y = StrFormat("%4.4d", year);
  if (name.size() < 6 || name.compare(2, 4, y) != 0) return {};
  const std::string kind = name.substr(0, 2);
  if (kind != "UM" && kind != "UD" && kind != "UR" && kind != "SK") return {};
  return kind + StrFormat("%4.4d", year - 100) + name.substr(6);
}

}  // namespace

void IndexRebuildPart::RepairUmaYearFolders() {
  FileSystem& fs = files();
  if (CurYear > kLastCurrentYear || !IsFolder(fs, UmDataDir + "2040")) return;
  bool moved = false;
  for (int year = CurYear + 10; year <= kLastFolderYear; ++year) {
    const std::string from = UmDataDir + StrFormat("%4.4d", year);
    const std::string to = UmDataDir + StrFormat("%4.4d", year - 100);
    if (!IsFolder(fs, from)) continue;
    if (Exists(fs, to)) {
      LogStartup("Horse year folder " + from + " left as it is: " + to + " exists");
      continue;
    }
    std::vector<std::string> names;
    if (!fs.ListFolder(SjisToPath(from), &names).ok()) {
      LogStartup("Horse year folder " + from + " cannot be read");
      continue;
    }
    bool filesMoved = true;
    for (const std::string& utf8 : names) {
      const std::string name = PathToSjis(utf8);
      const std::string renamed = RenamedFile(name, year);
      if (renamed.empty()) continue;
      const std::string oldName = from + "/" + name, newName = from + "/" + renamed;
      const bool taken = Exists(fs, newName);
      if (taken || !fs.Rename(SjisToPath(oldName), SjisToPath(newName)).ok()) {
        filesMoved = false;
        LogStartup("Horse file " + oldName + " not renamed to " + newName);
        if (DeveloperMode && name.starts_with("UM") && name.size() > 6 && name[6] == '2') {
          messenger().Show(oldName + "\r\n" + newName, MessageKind::kError);
        }
      }
    }
    // A folder whose files kept their old names stays where it is, so that
    // no file ends up under a name no lookup makes.
    if (!filesMoved) continue;
    if (Exists(fs, to) || !fs.Rename(SjisToPath(from), SjisToPath(to)).ok()) {
      LogStartup("Horse year folder " + from + " not moved to " + to);
      continue;
    }
    LogStartup("Horse year folder " + from + " moved to " + to);
    moved = true;
  }
  if (moved) {
    // Held copies and handles name the old paths.
    store().CloseStoreFiles();
    store().UmaFiles().Clear();
  }
}

}  // namespace zelq
