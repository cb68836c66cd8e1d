#pragma once
// The item layout of the horse data window's past-run grid: the fixed item
// orders of the built-in tabs, the master order of "全て", the six user
// layouts ("★１" to "★６", [UMA_DATA] "DispFieldFlag1".."6"), the filter
// by settings, the default column widths, the fixed date columns and the
// fitting of the long comment columns to the window. Plain rules; the
// screen (UmaDataScreen) keeps the state and the window shows it.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kUmaUserLayoutCount = 6;
// A column list and a layout string hold at most this many items.
inline constexpr int kUmaMaxColumns = 255;
// The screen number of this window's entries in "ItemSize.LST".
inline constexpr const char* kUmaWidthScreen = "003";

// The fixed item order of tabs 0-4 and 8-13, the master order for tab 14;
// empty for the count tabs and the user tabs.
std::span<const int> UmaTabItemOrder(int tab);
// The order of "全て" and of the selection dialog's master list (141 codes).
std::span<const int> UmaMasterOrder();
// The names the selection dialog shows, by item code (code page 932).
const std::vector<std::string>& UmaItemNames();
// The default layout string of user layout n (0..5).
std::string_view UmaDefaultUserLayout(int n);

// The shown item codes of a layout string: of its first 255 three-character
// groups those whose flag is "1". A code above 140 (a damaged or foreign
// string) is dropped, so that it never reaches the width or item tables.
std::vector<int> UmaLayoutItems(std::string_view layout);

// What the filter of the column list depends on.
struct UmaItemFilter {
  bool userTab = false;
  bool noMarks = false;    // "戦歴に馬印を表示しない(★タブ以外)"
  bool extIndex = false;   // [UMA_DATA] "WindowFlag" character 14
  bool markInUse[9] = {false, true, true, true, true, true, true, true, true};  // sets 1..8
};
// False when the item is dropped from the column list.
bool FilterTabItems(int item, const UmaItemFilter& filter);
// The column list of a tab: its order (user tabs from their layout string)
// through the filter, at most 255 codes.
std::vector<int> BuildUmaColumnItems(int tab, std::span<const std::string> userLayouts,
                                     const UmaItemFilter& filter);

// The default width of an item in characters (0 outside 0..140); the lap
// item takes five characters per lap when `lapCount` is 6 to 20.
int UmaDefaultWidthChars(int item, int lapCount);
// Pixels of a column of `chars` characters: unit × chars + cellSize + 4.
inline int UmaPixelWidth(int chars, int unit, int cellSize) { return unit * chars + cellSize + 4; }
// The items whose width the user may change and keep.
bool IsUmaWidthAdjustable(int item);
// "003", the tab as three digits and the item as six: the width's key.
std::string UmaColWidthKey(int tab, int item);

// The fixed columns while "日付・開催欄を固定する" is on: how many of the
// first six columns hold items 0, 1, 2, 72 or 73, kept below the column count.
int UmaFixedDateColumns(std::span<const int> columns);

// plUDSResize: the long comment columns (items 41-45, one or two) take the
// free width of the grid when every column is in view. `widths` is changed
// in place; `defaults` are the columns' default pixel widths.
void FitUmaCommentColumns(std::span<const int> columns, std::vector<int>& widths, std::span<const int> defaults,
                          int gridWidth, int scrollBarWidth, int visibleColumns, int fixedColumns);

// The layout string of a column list ("1" and the code of each column).
std::string UmaLayoutOfColumns(std::span<const int> columns);
// Sets the flag of the first group of `item` to "0"; false when none has it.
bool HideUmaLayoutItem(std::string& layout, int item);

}  // namespace zelq
