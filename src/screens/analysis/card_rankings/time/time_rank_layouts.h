#pragma once
// The item layouts of the time ranking's user tabs ★１ to ★８ (tabs 8 to
// 15): the item-layout dialog, hiding the current column's item, going back
// to the built-in layout with the tab's kept widths, copying the shown
// columns into a user tab, and renaming a tab. Each changes the settings'
// copies that the screen stores when it closes.

#include <string>
#include <vector>

#include "screens/analysis/card_rankings/time/time_rank_settings.h"

namespace zelq {

// The key of a tab's kept column widths: "010" + the tab "%3.3d".
std::string TimeRankLayoutKey(int tab);

// "★項目設定": the item-layout dialog over the tab's layout (the 86 items in
// the order of "全て", the built-in layout as its default). True when the
// layout changed.
bool EditTimeRankLayout(TimeRankState& s, int tab);
// "この項目を非表示にする": the first shown entry of `item`; false when none.
bool HideTimeRankItem(TimeRankState& s, int tab, int item);
// "この画面の項目表示順等を初期値に戻す": the built-in layout; the tab's kept
// widths are deleted.
void ResetTimeRankLayout(TimeRankState& s, int tab);
// The columns shown (any tab) as the layout of user tab n (0 for ★１);
// false and nothing written without a column.
bool CopyColumnsToTimeRankTab(TimeRankState& s, const std::vector<int>& columns, int n);
// `TfmDtrk.SaveColumnWidths`: the widths of the tab's columns whose items
// keep theirs (names, people, comments, dates) where they differ from the
// default, in place of the tab's kept widths.
void SaveTimeRankColumnWidths(int tab, const std::vector<int>& items,
                              const std::vector<int>& widths, const std::vector<int>& defaults);
// The wide comment columns (items 34 to 40 and 51) share the grid's free
// width while every column is in view (FitWideColumns): one or two of them,
// never three; `widths` changes in place.
bool IsTimeRankStretchItem(int item);
void StretchTimeRankComments(const std::vector<int>& items, std::vector<int>& widths,
                             const std::vector<int>& defaults, int gridWidth, int scrollBarWidth,
                             int visibleColumns, int fixedColumns);
// "この★タブの名前を変更する": asks; true when the title changed.
bool RenameTimeRankTab(TimeRankState& s, int tab);

}  // namespace zelq
