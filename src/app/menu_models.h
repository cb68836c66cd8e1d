#pragma once
// The rules of the shared pop-up menus, apart from their Qt menus
// (app/ui/shared_menus.h): where the external-index items go, the selection
// commands of multi-select lists and the captions of the check-type menus.
// Texts are code page 932.

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color.h"

namespace zelq {

// The position after the marker "ExtIndexDummyS" among the menu's item
// names, where the external-index items go: -1 when there are no
// definitions or when either marker ("ExtIndexDummyS", "ExtIndexDummyE") is
// missing.
int ExtIndexInsertPosition(const std::vector<std::string>& itemNames, bool hasDefinitions);

// The selection commands of a multi-select list: all, none, inverted.
enum class ListSelectOp { kAll, kNone, kInvert };
void ApplyListSelection(ListSelectOp op, std::vector<bool>& selected);

// The jockey or trainer check-type menu: " チェック無し " + name, then the
// marks 1 to 12 in their colours (MAIN_WINDOW KCCheckColor).
struct CheckTypeItem {
  std::string caption;
  int type = 0;   // 0 no check, 1..12
  Color color = 0;
  bool operator==(const CheckTypeItem&) const = default;
};
std::vector<CheckTypeItem> KCCheckTypeItems(std::string_view name);

// The 36 check-horse types (MARK CheckTypes, two bytes each); tag = type 0..35.
std::vector<std::string> CheckHorseTypeCaptions();

}  // namespace zelq
