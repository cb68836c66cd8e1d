#pragma once
// The time ranking's 86 display items (header title, item name, width in
// characters), the item lists of its 16 tabs and the column map that a tab
// gives under the display switches and the card.

#include <string>
#include <string_view>
#include <vector>

#include "store/o_ud.h"

namespace zelq {

inline constexpr int kTimeRankTabs = 16;
inline constexpr int kTimeRankFirstUserTab = 8;

struct TimeRankItem {
  std::string header;  // the title row's text
  std::string name;    // the item-layout dialog's and the outputs' name
  int chars = 0;       // default width in characters
};

// Items 0 to 85; an empty item outside.
const TimeRankItem& TimeRankItemAt(int item);
// The titles of the built-in tabs 0 to 7 ("基本" .. "全て").
const std::string& TimeRankTabTitle(int tab);
// The item list of built-in tab 0 to 7 (tab 7 holds all 86 items).
const std::vector<int>& TimeRankTabItems(int tab);

// The mark set (1 to 8) of a mark item: today's (5, 53, 54, 59-63) and the
// run's (29, 55, 56, 64-68); 0 for every other item.
int MarkSetOfItem(int item);
bool IsTodayMarkItem(int item);
// Comment items: 34 to 47, 51 and 52.
bool IsTimeRankCommentItem(int item);

// Items whose column width the user may set and the screen keeps.
bool TimeRankWidthIsKept(int item);

// What the column map of a tab leaves out.
struct TimeRankColumnInputs {
  int tab = 0;
  std::string userLayout;      // a user tab's layout string (3 characters an item)
  bool noHorseMarks = false;   // "馬印を表示しない(★タブ以外)"
  bool noRaceMarks23 = false;  // "レース印２・３を表示しない(★タブ以外)"
  bool noResults = false;      // "結果を表示しない"
  bool virtualCard = false;    // today's marks go
  bool setInUse[9] = {true, true, true, true, true, true, true, true, true};  // [set]
  bool odds = false, popularity = false, results = false;  // any runner has one today
};
// Whether any of the first `count` runners has odds, a popularity or a
// finishing position today.
void TakeTodayPresence(TimeRankColumnInputs& in, const std::vector<O_UD>& runners, int count);

// The column map of the tab (item codes in column order, at most 255).
std::vector<int> BuildColumns(const TimeRankColumnInputs& in);

}  // namespace zelq
