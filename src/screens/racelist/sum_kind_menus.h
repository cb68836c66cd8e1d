#pragma once
// The kind menus of the summary view: the full menu ("全項目▼", "項目別集計"
// F3) and the five partial menus of the selection bar. An entry is a kind
// with its caption, a separator, the start of a new menu column, or an item
// of the submenu "コメント内文字列".

#include <string>
#include <vector>

namespace zelq {

enum class SumMenu { kAll, kUma, kRace, kUmaData, kZenso, kOther };

struct SumMenuEntry {
  enum What { kKind, kSeparator, kColumn, kSubKind, kSubSeparator };
  What what = kKind;
  int kind = 0;         // the kind an item shows; 0 for the submenu's own item
  std::string caption;  // code page 932
};

// The entries of a menu in order.
const std::vector<SumMenuEntry>& SumKindMenu(SumMenu menu);
// The caption of the selection-bar button that pops up the menu.
std::string SumMenuButtonCaption(SumMenu menu);

}  // namespace zelq
