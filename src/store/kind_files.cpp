// The files that hold the stored records of a kind, for the per-kind
// rebuilds of the data registration: WIN5 (WF) one file a day under
// "W5_DATA/yyyy/", sire-line explanations (BT) the texts and their index
// under the breeding folder's "BT/", market sales (HS) the horses' sale
// files under "BS_DATA/yyyy/" and the sale list.
#include <algorithm>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/data_paths.h"
#include "store/store_state.h"

namespace zelq {
namespace {

bool IsDigitName(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Names in the folder (code page 932), sorted; empty when it cannot be read.
std::vector<std::string> Names(FileSystem& fs, const std::string& folder) {
  std::vector<std::string> utf8, names;
  if (!fs.ListFolder(SjisToPath(folder), &utf8).ok()) return names;
  for (const std::string& n : utf8) names.push_back(PathToSjis(n));
  std::sort(names.begin(), names.end());
  return names;
}

bool HasForm(std::string_view name, std::string_view head, std::string_view tail) {
  return name.size() > head.size() + tail.size() && name.starts_with(head) && name.ends_with(tail);
}

// "<root>yyyy/<head>...<tail>" for every year folder of the root.
void AddYearFiles(FileSystem& fs, const std::string& root, std::string_view head,
                  std::string_view tail, std::vector<std::string>* out) {
  for (const std::string& year : Names(fs, root)) {
    if (year.size() != 4 || !IsDigitName(year)) continue;
    for (const std::string& name : Names(fs, root + year)) {
      if (HasForm(name, head, tail)) out->push_back(root + year + "/" + name);
    }
  }
}

}  // namespace

std::vector<std::string> IndexRebuildPart::KindFiles(std::string_view kind) {
  FileSystem& fs = files();
  std::vector<std::string> out;
  if (kind == "WF") {
    AddYearFiles(fs, VelmorDir + "W5_DATA/", "WF", ".DAT", &out);
  } else if (kind == "BT") {
    const std::string folder = KtDataDir + "BT/";
    for (const std::string& name : Names(fs, folder)) {
      if (HasForm(name, "BT", ".TXT")) out.push_back(folder + name);
    }
    const std::string index = KeitoFilePath("INDEX");
    if (fs.Stat(SjisToPath(index)).exists) out.push_back(index);
  } else if (kind == "HS") {
    AddYearFiles(fs, VelmorDir + "BS_DATA/", "BS", ".DAT", &out);
    const std::string list = SaleListPath();
    if (fs.Stat(SjisToPath(list)).exists) out.push_back(list);
  }
  return out;
}

bool IndexRebuildPart::DeleteKindFiles(std::string_view kind) {
  bool ok = true;
  for (const std::string& name : KindFiles(kind)) {
    if (!files().Remove(SjisToPath(name)).ok()) ok = false;
  }
  // The sire-line list is the index file held in memory.
  if (kind == "BT") KeitoList.clear();
  return ok;
}

}  // namespace zelq
