/*
 * Works out menu contents and list selections as plain data; colours and type captions are read
 * from the shared state at each call.
 */
#include "app/menu_models.h"

#include <algorithm>

#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

int ExtIndexInsertPosition(const std::vector<std::string>& names, bool hasDefinitions) {
  const auto s = std::find(names.begin(), names.end(), "ExtIndexDummyS");
  const auto e = std::find(names.begin(), names.end(), "ExtIndexDummyE");
  if (!hasDefinitions || s == names.end() || e == names.end()) return -1;
  // With the names "A", "ExtIndexDummyS", "ExtIndexDummyE" this gives 2, so new items go in before
  // the end marker.
  return static_cast<int>(s - names.begin()) + 1;
}

void ApplyListSelection(ListSelectOp op, std::vector<bool>& selected) {
  for (size_t i = 0; i < selected.size(); ++i) {
    selected[i] = op == ListSelectOp::kAll ? true : op == ListSelectOp::kNone ? false : !selected[i];
  }
}

std::vector<CheckTypeItem> KCCheckTypeItems(std::string_view name) {
  std::vector<CheckTypeItem> items;
  items.push_back({SJ(u8" チェック無し ") + std::string(name), 0, 0xFFFFFF});
  const auto& colors = Shared().MainWindow.KCCheckColor;
  // The type is the colour's index too, so entry 0 is passed over and the table must reach index
  // 12.
  for (int t = 1; t <= 12; ++t) {
    items.push_back({SJ(u8"チェック") + StrFormat("%2d", t), t, static_cast<Color>(colors[t])});
  }
  return items;
}

std::vector<std::string> CheckHorseTypeCaptions() {
  const std::string& types = Shared().Mark.CheckTypes;
  std::vector<std::string> captions;
  for (size_t t = 0; t < 36; ++t) {
    // Type 3 takes bytes 6 and 7 and needs a text of at least 8; past the end two blanks stand in,
    // so a caption's index stays its type.
    captions.push_back(t * 2 + 2 <= types.size() ? types.substr(t * 2, 2) : std::string("  "));
  }
  return captions;
}

}  // namespace zelq
