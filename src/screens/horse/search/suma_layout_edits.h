#pragma once
// The display settings of the horse list: the user tabs' layout edits
// (hiding an item, copying the columns, the item dialog's lists), the tab
// name the user types, the comment columns that share the grid's free
// width, the kept column widths, the sort again after the count set
// changed, what each refresh message redraws and the lower panel's pop-up.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "screens/horse/search/suma_layout.h"

namespace zelq {

class SumaList;

// "この項目を非表示にする": the first shown entry of `item` among the layout's
// first 255 units gets "0". Items 0 (the mark) and 1 (the name) are never
// hidden. False when nothing changed.
bool HideSumaLayoutItem(std::string& layout, int item);

// "このタブの項目レイアウトをコピーする": "1" and the two-character code of
// every column's item, in order; boundary lines are no columns and stay
// behind. Empty for no columns.
std::string SumaLayoutOfColumns(const std::vector<SumaColumn>& columns);


// What the item dialog offers: every item code 0..89 in code order, and
// the header titles by code.
std::span<const int> SumaMasterOrder();
const std::vector<std::string>& SumaItemNames();

// The comment and work-data items 26, 28, 45 and 65, which share the free
// width of the grid (FitWideColumns) while all columns are in view.
bool IsSumaWideItem(int item);
void FitSumaCommentColumns(const std::vector<SumaColumn>& columns, std::vector<int>& widths,
                           const std::vector<int>& defaults, int gridWidth, int scrollBarHeight,
                           int visibleColumns, int fixedColumns);

// SaveColumnWidths of tab `tab`: every kept width of the tab goes, then the
// width of each width-adjustable column that differs from its standard
// width is kept ("011" + tab + item, in "ItemSize.LST").
struct SumaColumnWidthOf {
  int item = 0, width = 0, standard = 0;
};
void SaveSumaColumnWidths(int tab, const std::vector<SumaColumnWidthOf>& columns);

// The sort items whose order depends on the count set or that the count
// type's change sorts again: 12, 13, 14 and 36 to 38.
bool IsSumaDosuSortItem(int item);
// After the count type changed: a list sorted by one of those items is
// sorted again by it under `dosuSet`, in the direction it had. False when
// nothing was sorted (another item, an empty list, or a stopped sort).
bool ResortSumaForDosu(SumaList& list, int dosuSet);

// What a refresh message asks of the list: a redraw of the grid and a new
// fill of the lower one-horse panel.
struct SumaRefreshReaction {
  bool redraw = false;
  bool lowerPanel = false;
};
SumaRefreshReaction SumaRefreshOf(int code, intptr_t param);

// The pop-up pmUDP over a lower-panel text: its copy item only for a text,
// captioned with it ("&" doubled).
struct SumaLowerPopup {
  bool copyVisible = false;
  std::string copyCaption;
};
SumaLowerPopup SumaLowerPopupOf(std::string_view panelText);

}  // namespace zelq
