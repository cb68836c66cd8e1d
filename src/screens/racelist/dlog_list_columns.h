#pragma once
// The columns of the race list's tabs: which list items the three grids
// show (the left grid dgDlog1 and the previous-run grid dgDlogZ only on the
// first tab), the boundary rules before columns, the user tabs' layouts and
// titles, and the column widths.
//
// List tabs 0-11 are fixed ("基本" ... "全て"), 12-19 the user tabs "★１".."★８".
// A user layout is an item string (foundation/item_strings.h) of which the
// first 255 entries count; [DLOG] "DispLogFlags"n keeps it.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kListTabCount = 20;
inline constexpr int kListFirstUserTab = 12;
inline constexpr int kListUserTabCount = 8;
inline constexpr int kListTabAllComments = 9;      // "全コメ"
inline constexpr int kListTabResultComments = 10;  // "結果コメ"
inline constexpr int kListLayoutLimit = 255;
// "|(境界線)": no column of its own; the next column gets a rule on its left.
inline constexpr int kListBoundaryItem = 235;

// Grid tags of the list grids.
inline constexpr int kListGridLeft = 0;   // dgDlog1
inline constexpr int kListGridMain = 1;   // dgDlog2
inline constexpr int kListGridZen = 2;    // dgDlogZ

// The item's width in bytes of text (the item table); 0 outside 0..252.
int ListItemWidth(int item);
// The long names of items 0..252, as the layout dialog shows them.
const std::vector<std::string>& ListItemNames();
// The long name of an item (item pickers, HTML header, CSV titles); 253 is
// the spare entry "レース項目" that belongs to no item; empty outside 0..253.
std::string ListItemName(int item);
// The order of all 253 items ("全て" and the layout dialog).
const std::vector<int>& ListMasterOrder();
// The caption of fixed tab 0..11; empty for others.
std::string ListFixedTabTitle(int tab);
// The default layout text of user tab n (0..7), every entry shown.
std::string DefaultListUserLayout(int n);

// What decides whether an item of a tab's set becomes a column.
struct ListColumnState {
  bool noDispUMark = false;    // "戦歴に馬印を表示しない(★タブ以外)"
  bool noDispRMark23 = false;  // "レース印２・３を表示しない(★タブ以外)"
  bool horseData = false;      // horse data read (GroupLoaded)
  bool extIndex = false;       // an external index loaded
  bool zenLoaded = false;      // previous (or next) runs read
  // Horse-mark sets 1..8 in use (index 0 unused).
  std::array<bool, 9> markInUse{false, true, true, true, true, true, true, true, true};
};

// The three column arrays and the boundary flags of the main grid's
// positions (ColumnRules, shared by the three grids).
struct ListColumns {
  std::vector<int> left, main, zen;
  std::array<bool, kListLayoutLimit> rules{};
  // ColumnItem: the item of a column of grid `tag`; -1 for a negative or
  // missing column or another tag.
  int ColumnItem(int column, int tag) const;
  const std::vector<int>& Of(int tag) const;
};

// BuildListColumns for list tab `tab` (0..19); `userLayouts` are the user
// tabs' layout texts.
ListColumns BuildListColumns(int tab, const std::array<std::string, kListUserTabCount>& userLayouts,
                             const ListColumnState& state);

// The caption of user tab n (0..7): the trimmed title, or the full-width
// digit of n + 1 when empty, led by "★" unless it begins with it.
std::string ListUserTabTitle(int n, std::string_view stored);

// The items whose main-grid width the user may keep per tab.
bool IsListWidthItem(int item);
// "007" + tab "%3.3d" + item "%6.6d".
std::string ListWidthKey(int tab, int item);
// The item's width in characters x charWidth + gridLine + 4.
int ListStandardWidth(int item, int charWidth, int gridLine);
// The width of a main-grid column: the stored width of a width item (at
// most `limit`) when there is one, else the standard width.
int ListTabColumnWidth(int tab, int item, int charWidth, int gridLine, int limit);

// Horse-mark set 2..8 in use by the main window's settings; set 1 always.
bool ListMarkSetInUse(int set);

}  // namespace zelq
