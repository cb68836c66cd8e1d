#pragma once
// The item catalogue of the WIN5 data grid: for each of the 187 items its
// header caption, its name in the item selection dialog and its width in
// character units; the legs of the leg items; the item lists of the five
// fixed tabs and the built-in layouts of the user tabs ★1-★8; the columns of
// a tab. Item 3 is no column: it draws a line on the left of the column that
// follows.

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr int kWin5ItemCount = 187;
inline constexpr int kWin5SeparatorItem = 3;
inline constexpr int kWin5EndItem = 255;
inline constexpr int kWin5MaxColumns = 255;
// Tabs 0-4 are fixed ("基本", "人気", "配当比較", "レース", "全て"), 5-12 the
// user tabs ★1-★8.
inline constexpr int kWin5FixedTabs = 5;
inline constexpr int kWin5UserTabs = 8;
inline constexpr int kWin5TabCount = kWin5FixedTabs + kWin5UserTabs;

// Code page 932 texts; empty outside 0..186.
const std::string& Win5ItemHeader(int item);
const std::string& Win5ItemName(int item);
// The names of every item, indexed by item (for the selection dialog).
std::span<const std::string> Win5ItemNames();
int Win5ItemWidth(int item);

// LegOfItem: leg 1-5 of a leg item, 0 for an item of the day.
int Win5LegOfItem(int item);

// The items in the selection dialog's order.
std::span<const int> Win5MasterOrder();

// The caption of fixed tab 0-4.
const std::string& Win5FixedTabTitle(int tab);
// The item list of fixed tab 0-4 (separators included).
std::span<const int> Win5FixedTabItems(int tab);
// The built-in layout string of user tab n (0-7).
const std::string& Win5DefaultUserLayout(int n);

struct Win5Column {
  int item = 0;
  bool separator = false;  // a line on the column's left edge
};

// BuildColumnItems: the columns of `tab`; a user tab takes the shown entries
// of its layout (the built-in one when empty), at most 255.
std::vector<Win5Column> BuildWin5Columns(int tab,
                                         const std::array<std::string, kWin5UserTabs>& layouts);

// The layout of user tab n: the stored one, or the built-in one when empty.
std::string Win5UserLayout(int n, const std::array<std::string, kWin5UserTabs>& layouts);

// "この項目を非表示にする": the first entry of `item` hidden; false when the
// layout holds no entry of it.
bool HideWin5LayoutItem(std::string& layout, int item);
// "この画面の項目レイアウトをユーザー設定にコピーする": one shown entry per
// column, separators left out.
std::string Win5LayoutOfColumns(const std::vector<Win5Column>& columns);

}  // namespace zelq
