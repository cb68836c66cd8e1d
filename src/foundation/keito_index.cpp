/*
 * Keeps the sire-line list in the shared state and derives ancestry from the codes themselves,
 * each ancestor's code being a prefix of its descendant's. KeitoChainText does not load the list,
 * so LoadKeitoIndex has to come first.
 */
#include "foundation/keito_index.h"

#include <algorithm>

#include "foundation/blank_text.h"
#include "foundation/data_paths.h"
#include "foundation/record_fields.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_files.h"
#include "foundation/text_trim.h"

namespace zelq {

void LoadKeitoIndex() {
  std::vector<std::string>& list = Shared().KeitoList;
  if (!list.empty()) return;
  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, KeitoFilePath("INDEX"), false)) return;
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("BT"); });
  // Assigned only after a successful read; a failed load leaves the list empty, and the next call
  // tries again.
  list = std::move(lines);
}

const std::string* FindKeitoLineByCode(std::string_view code) {
  if (code.empty()) return nullptr;
  const std::vector<std::string>& list = Shared().KeitoList;
  const auto line = std::find_if(list.begin(), list.end(), [&](const std::string& l) {
    return TrimView(FieldView(l, kKeitoCodeAt, kKeitoCodeSize)) == code;
  });
  // The pointer leads into the shared list and holds only while that list is unchanged.
  return line == list.end() ? nullptr : &*line;
}

std::string KeitoChainText(std::string_view lineCode) {
  const std::string_view code = TrimView(lineCode);
  if (code.size() == 2) return SJ(u8"(三大始祖の一頭)");
  std::string chain;
  std::string_view ancestor = code;
  // Climbs from parent to root, putting each name in front: "AABBCC" looks up "AABB", then "AA",
  // so the root ends up first.
  while (ancestor.size() > 2) {
    ancestor.remove_suffix(2);
    const std::string* line = FindKeitoLineByCode(ancestor);
    if (line == nullptr) {
      chain = SJ(u8"(不明:") + std::string(lineCode) + SJ(u8")→") + chain;
      break;
    }
    chain = SJ(u8"◆") +
            StripSpaces(FieldView(*line, kKeitoNameAt, kKeitoNameSize), kKeitoNameSize) +
            SJ(u8"系→") + chain;
  }
  return chain;
}

}  // namespace zelq
