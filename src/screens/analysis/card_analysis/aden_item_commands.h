#pragma once
// The card analysis's small commands on its items: hiding one item of a
// user tab, copying a tab's item order into a user tab, the temporary
// number of fixed columns, and the one-line data guide of a row.

#include <array>
#include <string>
#include <string_view>

#include "screens/analysis/card_analysis/aden_layout.h"

namespace zelq {

// "この項目を非表示にする" on user tab `tab` (6..17): the first entry of
// `item` in the tab's layout is switched off. False (nothing changed) on
// tabs 0-5 or without such an entry.
bool HideAdenUserItem(int tab, std::array<std::string, 12>& layouts, int item);

// "★項目設定" on user tab `tab` (6..17): the item selection dialog over
// the tab's layout (its factory layout while it has none) with every item
// of the catalogue to choose from and the factory layout to restore.
// False (nothing changed) on tabs 0-5 or when the dialog was cancelled.
bool EditAdenUserLayout(int tab, std::array<std::string, 12>& layouts);

// The item string of the columns on show: on the first tab the left grid's
// items, then the right grid's, each shown.
std::string AdenItemOrderText(const AdenLayout& l, int tab);
// "このタブの項目レイアウトをユーザー設定にコピーする" to ★n (1..12): false
// when there was nothing to copy.
bool CopyAdenItemOrder(const AdenLayout& l, int tab, int n, std::array<std::string, 12>& layouts);

// The answer to "一時的固定項目数の指定": `apply` with the new count, or a
// message for a count out of range; neither for an empty answer or one
// that reads 0 without beginning with "0".
struct AdenFixedColsAnswer {
  bool apply = false;
  int count = 0;
  std::string message;  // code page 932
};
AdenFixedColsAnswer ReadAdenFixedCols(std::string_view answer, int visibleColumns, int fixedCols,
                                      int columnCount);

// The data guide of grid row `row` (1-based); empty for a row without a
// runner.
std::string AdenRowGuide(const CardAnalysis& a, int row);

}  // namespace zelq
