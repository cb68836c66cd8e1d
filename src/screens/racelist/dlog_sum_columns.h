#pragma once
// The columns of the summary grid (tcDlogS): the summary items each tab
// shows, the user tabs' layout texts ([DLOG] "DispSumFlags", "DispSumFlags2"
// .. "DispSumFlags8") and the layout commands over them. A layout text has
// one entry of three characters per summary item in display order: the
// flag ("1" shown, "0" hidden) and the item code "%2.2d"; only the first
// 255 entries count.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// Tabs 0-3 "成績", "シェア", "賞金", "全て"; 4-11 the user tabs "★１".."★８".
enum SumFixedTab : int { kSumTabSeiseki = 0, kSumTabShare = 1, kSumTabPrize = 2, kSumTabAll = 3 };
inline constexpr int kSumTabCount = 12;
inline constexpr int kSumFirstUserTab = 4;
inline constexpr int kSumUserTabCount = 8;
inline constexpr int kMaxSumColumns = 255;
inline constexpr int kNoSumItem = 255;

// The caption of a fixed tab (0-3); empty for the others.
std::string_view SumFixedTabCaption(int tab);
// The items of a fixed tab (0-3) in column order; empty for the others.
const std::vector<int>& SumFixedTabItems(int tab);

// What the choice of columns reads besides the tab.
struct SumColumnContext {
  int kind = 0;
  bool intervalMode = false;   // list mode 6
  bool useStartRace = false;   // "起走レースを反映する"
  size_t startRaceCount = 0;   // entries of the starting-race list
  size_t rowCount = 0;         // entries of the row list
};

// BuildSumColumns: the items of the tab's columns, at most 255. Item 0
// ("順位") only for open kinds; on tabs 0-2 items 33 and 34 only in interval
// mode with "起走レースを反映する" and every row's starting race read. A
// user tab takes the shown entries of `userLayout`.
std::vector<int> BuildSumColumns(int tab, std::string_view userLayout, const SumColumnContext& ctx);
// SumColumnItem: the item of column `column`; -1 for a negative column,
// 255 beyond the last.
int SumColumnItem(const std::vector<int>& columns, int column);

// The long name of a summary item as the layout dialog lists it ("勝率").
std::string_view SumItemLongName(int item);
// The 54 long names indexed by item code.
const std::vector<std::string>& SumItemLongNames();

// The layout of an empty setting: the items of "全て", all shown.
std::string DefaultSumUserLayout();
// A stored layout as the window takes it: empty becomes the default; whole
// entries are kept and, below 54 of them, the items from the entry count up
// to 53 are added hidden.
std::string CompleteSumUserLayout(std::string_view stored);
// "この画面の項目表示順を初期値に戻す": the items of "全て" in their order, each
// shown when the old layout shows it.
std::string ResetSumUserLayout(std::string_view old);
// "この画面の項目レイアウトをユーザー設定にコピーする": item 0 shown, the other
// columns shown in column order, then every other item 1-53 hidden in code order.
std::string CopySumUserLayout(const std::vector<int>& columns);

// The summary tab index kept in [DLOG] WindowFlag (two digits) as the
// window takes it: 0-11, anything else 0.
int SumTabOfFlag(int stored);

}  // namespace zelq
