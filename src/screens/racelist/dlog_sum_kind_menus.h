#pragma once
// The kind menus of the summary view: the full menu ("全項目▼", "項目別集計"
// F3) and the five partial menus of the selection bar. An entry is a kind
// with its caption, a separator, the start of a new menu column, or an item
// of the submenu "コメント内文字列".

#include <string>
#include <string_view>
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

// The tag a kind is looked up by among the menu's items: the comment kinds
// 148-154 count as 147, the submenu's own item.
int SumMenuTagOfKind(int kind);
// "前集計" (forward false) and "次集計": the kind of the nearest earlier or
// later top-level item of the full menu; 0 when nothing happens (kind 0, a
// kind the full menu does not hold, the first or the last item).
int NextSumKind(int kind, bool forward);
// The caption a kind item shows when its menu pops up: "馬印" and a digit n
// 1-8 become "馬印", n, " :" and the symbol of horse mark n; other
// captions stay.
std::string KindMenuCaption(std::string_view caption);

}  // namespace zelq
