// Rebuilding a jockey or trainer master from its own data file: every record
// is registered again into an emptied master, so the master and its index
// follow the current count basis and the record numbers keep the old order.
//
// The old data and index files are moved aside ("<name>.zelq-old") while the
// records are registered, put back when any record could not be stored, and
// deleted once the new files are complete. A rebuild cut short by a crash
// finds the old files aside at its next start and begins from them.
#include <algorithm>
#include <vector>

#include "foundation/cp932.h"
#include "foundation/text_files.h"
#include "store/data_folder_writer.h"
#include "store/kc_master.h"
#include "store/store_state.h"

namespace zelq {
namespace {

std::string KeptName(const std::string& name) { return name + ".zelq-old"; }

bool Exists(FileSystem& fs, const std::string& sjis) { return fs.Stat(SjisToPath(sjis)).exists; }

bool Move(FileSystem& fs, const std::string& from, const std::string& to) {
  return fs.Rename(SjisToPath(from), SjisToPath(to)).ok();
}

// Puts the files kept aside back in place of the new ones.
void PutBack(FileSystem& fs, const std::string& master, const std::string& index) {
  for (const std::string* name : {&master, &index}) {
    if (Exists(fs, KeptName(*name))) Move(fs, KeptName(*name), *name);
  }
}

}  // namespace

bool IndexRebuildPart::RebuildKCMaster(bool trainer) {
  DataFolderWriter writer(store());  // one writer of the data folder at a time
  if (!writer.held()) return false;
  const KCMasterLayout& l = trainer ? ChokLayout() : KisiLayout();
  FileSystem& fs = files();
  const std::string master = VelmorDir + std::string(l.masterFile);
  const std::string index = VelmorDir + std::string(l.indexFile);
  if (Exists(fs, KeptName(master))) PutBack(fs, master, index);

  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, master, false) || lines.empty()) return false;
  const auto expected = std::count_if(lines.begin(), lines.end(), [&](const std::string& s) {
    return std::string_view(s).starts_with(l.kind);
  });
  if (!Move(fs, master, KeptName(master)) ||
      (Exists(fs, index) && !Move(fs, index, KeptName(index)))) {
    PutBack(fs, master, index);
    return false;
  }
  StoreState& vlm = store();
  if (trainer) {
    vlm.FreeChokTable();
  } else {
    vlm.FreeKisiTable();
  }
  const int registered = vlm.RegisterFromFile(lines);
  if (registered < expected) {
    // A record that could not be stored would be lost with the old files.
    fs.Remove(SjisToPath(master));
    fs.Remove(SjisToPath(index));
    PutBack(fs, master, index);
    (trainer ? vlm.ChokStored : vlm.KisiStored) = true;
    vlm.ReloadStoredKCTables();
    return false;
  }
  fs.Remove(SjisToPath(KeptName(master)));
  fs.Remove(SjisToPath(KeptName(index)));
  return true;
}

}  // namespace zelq
