#pragma once
// The horse list's item catalogue: for each item code 0..89 its header
// title (the title row and the item-layout dialog), its long title (the sort
// state of the status line) and its default width in half-width character
// cells; and the tabs with their item lists. Item 76 is no column: in a
// layout it marks that the next column has a boundary line on its left.

#include <string>
#include <vector>

namespace zelq {

inline constexpr int kSumaItemCount = 90;
inline constexpr int kSumaBoundaryItem = 76;
// Tabs 0..8 are built in, 9..16 the user tabs "★１".."★８".
inline constexpr int kSumaTabCount = 17;
inline constexpr int kSumaFirstUserTab = 9;
inline constexpr int kSumaUserTabCount = 8;

// Code page 932 titles; empty for a code outside 0..89 (item 0 has no long
// title).
const std::string& SumaItemTitle(int item);
const std::string& SumaItemLongTitle(int item);
// Default width in character cells; 0 outside 0..89.
int SumaItemWidth(int item);
// The user may set the item's column width (kept in "ItemSize.LST").
bool IsSumaWidthAdjustable(int item);

// "基本", "血統", ... of tabs 0..8; the user tabs' titles come from the
// settings (SumaUserTabTitle).
const std::string& SumaBuiltInTabTitle(int tab);
// The item codes of built-in tab 0..8 in column order (76 included).
const std::vector<int>& SumaBuiltInTabItems(int tab);
// The layout text of user tab n (0..7) when the settings hold none.
const std::string& SumaDefaultUserLayout(int n);

}  // namespace zelq
