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
namespace {

constexpr int kCodeOffset = 19;
constexpr int kCodeLength = 30;
constexpr int kNameOffset = 49;
constexpr int kNameLength = 36;

}  // namespace

void LoadKeitoIndex() {
  std::vector<std::string>& list = Shared().KeitoList;
  if (!list.empty()) return;
  std::vector<std::string> lines;
  if (!AppendFileToStrings(&lines, KeitoFilePath("INDEX"), false)) return;
  std::erase_if(lines, [](const std::string& line) { return !line.starts_with("BT"); });
  list = std::move(lines);
}

std::string KeitoChainText(std::string_view lineCode) {
  const std::string_view code = TrimView(lineCode);
  if (code.size() == 2) return SJ(u8"(三大始祖の一頭)");
  const std::vector<std::string>& list = Shared().KeitoList;
  std::string chain;
  std::string_view ancestor = code;
  while (ancestor.size() > 2) {
    ancestor.remove_suffix(2);
    const auto line = std::find_if(list.begin(), list.end(), [&](const std::string& l) {
      return TrimView(FieldView(l, kCodeOffset, kCodeLength)) == ancestor;
    });
    if (line == list.end()) {
      chain = SJ(u8"(不明:") + std::string(lineCode) + SJ(u8")→") + chain;
      break;
    }
    chain = SJ(u8"◆") + StripSpaces(FieldView(*line, kNameOffset, kNameLength), kNameLength) +
            SJ(u8"系→") + chain;
  }
  return chain;
}

}  // namespace zelq
