/*
 * Moves the definition list between its file and Marks(), and parses one line at a time into a
 * work slot. LoadExtIndexList comes first: SelectExtIndex picks from the list it fills, and
 * SaveExtIndexList relies on the unreadable flag it sets. The list keeps raw lines, so one with
 * too few fields is still saved.
 */
#include "userdata/external_index_defs.h"

#include "app/tvlm.h"
#include "foundation/csv_fields.h"
#include "foundation/number_parse.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"
#include "store/store_file.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

constexpr size_t kShortestListLine = 8;
constexpr int kDefinitionFields = 7;

}  // namespace

std::string ExtIndexListPath() { return Vlm().ProgramDir + "ExtIndex.LST"; }

void LoadExtIndexList() {
  MarkState& m = Marks();
  m.ExtIndexList.clear();
  m.ExtIndexListUnreadable = false;
  const std::string name = ExtIndexListPath();
  if (!StatStoreFile(name).exists) return;
  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, name, false)) {
    m.ExtIndexListUnreadable = true;
    return;
  }
  // Indexes passed to SelectExtIndex count only the lines kept here.
  for (std::string& line : lines) {
    if (TrimView(line).size() >= kShortestListLine) m.ExtIndexList.push_back(std::move(line));
  }
}

bool SaveExtIndexList() {
  const MarkState& m = Marks();
  const std::string name = ExtIndexListPath();
  if (m.ExtIndexListUnreadable) return true;
  if (m.ExtIndexList.empty() && !StatStoreFile(name).exists) return true;
  return SaveStringsToFile(m.ExtIndexList, name);
}

bool SelectExtIndex(int index, int slot) {
  if (slot < 0 || slot >= kExtIndexSlots) return false;
  MarkState& m = Marks();
  ExtIndexSlot& s = m.ExtIndexSlots[slot];
  // Cleared before the checks, so a refused selection leaves no definition; the empty raceKey
  // makes ReadExtIndex read the file again even for the same race.
  s.index = -1;
  s.raceKey.clear();
  if (index < 0 || index >= static_cast<int>(m.ExtIndexList.size())) return false;
  std::vector<std::string> f;
  if (SplitCsvLine(m.ExtIndexList[index], f) < kDefinitionFields) return false;
  s.name = f[0];
  s.path = f[1];
  s.fileType = StrToIntZ(f[2]);
  s.content = StrToIntZ(f[3]);
  s.idType = StrToIntZ(f[4]);
  s.valueType = StrToIntZ(f[5]);
  s.order = StrToIntZ(f[6]);
  s.index = index;
  return true;
}

}  // namespace zelq
