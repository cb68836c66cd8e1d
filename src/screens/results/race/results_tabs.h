#pragma once
// The results grid's 21 tabs: 13 fixed item lists and 8 user tabs ("★")
// whose layouts the user edits and the settings keep, the column map of
// the current tab (which item each grid column shows, and the boundary
// lines), the column widths and the stretch of the comment columns, and
// the row order of the 上り tab.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/results/race/results_s_sd.h"

namespace zelq {

inline constexpr int kResultTabCount = 21;
inline constexpr int kResultFixedTabs = 13;  // tabs 0..12; user tab k is tab 12 + k
inline constexpr int kResultMaxColumns = 255;
inline constexpr int kResultSortTab = 4;     // "上り"

// The caption of a fixed tab ("成績" ... "最新成"); empty for user tabs.
std::string ResultTabTitle(int tab);
// The items of fixed tab 0..12; empty for user tabs.
const std::vector<int>& ResultTabItems(int tab);
// The default layout string of user tab k = 1..8 (every item shown).
std::string DefaultUserLayout(int k);
// The catalogue in the order the item-layout dialog lists it.
const std::vector<int>& ResultDialogOrder();

// The items a user layout shows, in order: entries whose flag is "1", at
// most 255 entries read; item codes outside 0..219 are dropped.
std::vector<int> UserLayoutItems(std::string_view layout);
// The layout string of columns (flag "1" and the item code each).
std::string LayoutOfItems(const std::vector<int>& items);
// The caption of user tab k: the user's title trimmed and cut to 20 bytes
// on a character boundary, the full-width digit of k when empty, "★" in
// front unless it begins with one.
std::string StarTabTitle(int k, std::string_view userTitle);

// What the column map depends on besides the tab.
struct ColumnMapInputs {
  int tab = 0;
  std::vector<int> source;           // the tab's items (user tabs: the layout's shown items)
  bool noHorseMarks = false;         // "馬印を表示しない(★タブ以外)"
  std::array<bool, 9> markSetOn{};   // mark sets 2..8 switched on (index = set)
  bool noExtIndexOnTab0 = false;     // "成績タブに外部指数1,2を表示しない"
  bool suppressInvalid = false;      // "無効項目の表示を抑制する"
  bool alwaysAddedTime = false;      // "常に付加タイムを表示する"
  bool extIndexColumns = false;      // WindowFlag position 5
  bool anyAddedTime = false, anyPci = false, anyLast3FRank = false, hasStandardTime = false;
  std::array<bool, 4> extSlotMining{};    // slot shows the data service's mining value
  std::array<bool, 4> extSlotLoadable{};  // slot's external-index definition loads
};

struct ColumnMap {
  std::vector<int> items;      // the item of each column
  std::vector<bool> boundary;  // items.size() + 1 flags: a line at the column's left edge

  // The item of a column: -1 for a negative column, 255 beyond the last.
  int ColumnItem(int col) const;
};
ColumnMap BuildColumnItems(const ColumnMapInputs& in);

// Fixed columns of a map: 1 when it starts with item 0 and has two columns or more.
int FixedColumnCount(const ColumnMap& map);

// Widths of the stretch columns (items 36-41) for a grid `gridWidth` wide:
// `widths` holds every column's width and `defaults` its default width.
// Nothing changes when the columns do not nearly fit or there are three
// stretch columns or more.
void StretchColumns(const ColumnMap& map, std::vector<int>& widths, const std::vector<int>& defaults,
                    int gridWidth, int visibleColumns, int fixedColumns, int scrollBarWidth);

// The sort text of a runner for the 上り tab's item (ties broken by arrival
// order "%2d", 99 without one). `markIndex` gives a mark's palette index.
std::string ResultSortKey(const S_SD& sd, const SU_SD& r, int item, int markIndex);
// Horse numbers in the 上り tab's order by `item` (0 or less: item 0).
std::vector<int> SortRunnersByItem(const S_SD& sd, int item);

}  // namespace zelq
