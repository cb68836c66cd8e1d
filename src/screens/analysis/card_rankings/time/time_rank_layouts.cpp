/*
 * Turns a tab number into an index among the user tabs, then reads or changes that tab's layout
 * text and title in the TimeRankState passed in. An edit begins with the effective layout, stored
 * or built-in, on a local copy, and writes it back after the dialog or the hiding succeeds. Column
 * widths take another path: they go to the shared width store under a key made from the tab
 * number. Tabs outside the user range leave layouts and titles alone.
 */
#include "screens/analysis/card_rankings/time/time_rank_layouts.h"

#include <algorithm>

#include "foundation/column_widths.h"
#include "foundation/item_settings.h"
#include "foundation/item_strings.h"
#include "foundation/number_texts.h"
#include "foundation/str_format.h"
#include "foundation/user_tab_title.h"
#include "screens/analysis/card_rankings/time/time_rank.h"
#include "screens/analysis/card_rankings/time/time_rank_items.h"

namespace zelq {
namespace {

// Maps a tab to its index in DispFieldFlag and TabTitle: with user tabs 8 to 15, tab 10 gives 2
// and tab 7 gives -1. Callers must test for the negative result before they cast it to size_t.
int TrUserTab(int tab) {
  return tab >= kTimeRankFirstUserTab && tab < kTimeRankTabs ? tab - kTimeRankFirstUserTab : -1;
}

// Built on the first call and then shared. The position in the vector is the item number, so the
// loop must run from 0 without gaps.
const std::vector<std::string>& TrItemNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (int i = 0; i < kTimeRankItems; ++i) v.push_back(TimeRankItemAt(i).name);
    return v;
  }();
  return names;
}

}  // namespace

std::string TimeRankLayoutKey(int tab) { return StrFormat("010%3.3d", tab); }

bool EditTimeRankLayout(TimeRankState& s, int tab) {
  const int n = TrUserTab(tab);
  if (n < 0) return false;
  std::string layout = TimeRankUserLayout(s, n);
  const std::vector<int>& order = TimeRankTabItems(7);
  // The dialog works on the local copy, so a refusal leaves the stored layout as it was.
  if (!SelectItemSet(layout, order, static_cast<int>(order.size()) - 1, 0, {},
                     TimeRankBuiltInLayout(n), kTimeRankItems - 1, TrItemNames())) {
    return false;
  }
  // Compared with the effective layout, not the stored text: accepting an unchanged built-in
  // layout on a tab with nothing stored keeps the field empty, and the tab goes on following the
  // built-in one.
  if (layout == TimeRankUserLayout(s, n)) return false;
  s.DispFieldFlag[static_cast<size_t>(n)] = layout;
  return true;
}

// On a tab that still uses the built-in layout, this stores that whole layout without the entry. A
// second entry of the same item stays, since one call hides one.
bool HideTimeRankItem(TimeRankState& s, int tab, int item) {
  const int n = TrUserTab(tab);
  if (n < 0) return false;
  std::string layout = TimeRankUserLayout(s, n);
  if (!HideFirstItemEntry(layout, item)) return false;
  s.DispFieldFlag[static_cast<size_t>(n)] = layout;
  return true;
}

void ResetTimeRankLayout(TimeRankState& s, int tab) {
  const int n = TrUserTab(tab);
  if (n < 0) return;
  s.DispFieldFlag[static_cast<size_t>(n)] = TimeRankBuiltInLayout(n);
  ClearColWidths(TimeRankLayoutKey(tab));
}

// Takes the user tab index 0 to 7 directly, not a tab number as its neighbours do.
bool CopyColumnsToTimeRankTab(TimeRankState& s, const std::vector<int>& columns, int n) {
  if (n < 0 || n >= kTimeRankUserTabs || columns.empty()) return false;
  std::string layout;
  // Three characters a column in the form of the built-in layouts: items 4, 57 and 5 become
  // "104157105". Order and repeated items are kept.
  for (const int item : columns) layout += StrFormat("1%2.2d", item);
  s.DispFieldFlag[static_cast<size_t>(n)] = layout;
  return true;
}

void SaveTimeRankColumnWidths(int tab, const std::vector<int>& items,
                              const std::vector<int>& widths, const std::vector<int>& defaults) {
  const std::string key = TimeRankLayoutKey(tab);
  std::vector<std::string> lines;
  // The three lists run in parallel by column; the shortest sets the limit, so a length mismatch
  // can't read past an end.
  const size_t n = std::min({items.size(), widths.size(), defaults.size()});
  for (size_t c = 0; c < n; ++c) {
    if (!TimeRankWidthIsKept(items[c]) || widths[c] == defaults[c]) continue;
    // Key, item and width take six digits each: tab 8, item 4, width 120 gives
    // "010008000004000120".
    lines.push_back(key + StrFormat("%6.6d%6.6d", items[c], widths[c]));
  }
  // Cleared even when no line was collected, so a column set back to its default width loses its
  // old entry. Clearing has to come before the new lines are set, or it would remove them too.
  ClearColWidths(key);
  for (const std::string& line : lines) SetColWidth(line);
}

bool RenameTimeRankTab(TimeRankState& s, int tab) {
  const int n = TrUserTab(tab);
  if (n < 0) return false;
  std::string& stored = s.TabTitle[static_cast<size_t>(n)];
  const std::string shown = FitUserTabTitle(stored);
  // A tab without a title is offered its number counted from 1. Accepting that number stores it as
  // the title, because the comparison below is with the empty shown text, not with the proposal.
  const std::optional<std::string> t = AskUserTabTitle(shown.empty() ? ZenkakuNum2(n + 1) : shown);
  if (!t || *t == shown) return false;
  stored = *t;
  return true;
}

bool IsTimeRankStretchItem(int item) { return (item >= 34 && item <= 40) || item == 51; }

void StretchTimeRankComments(const std::vector<int>& items, std::vector<int>& widths,
                             const std::vector<int>& defaults, int gridWidth, int scrollBarWidth,
                             int visibleColumns, int fixedColumns) {
  FitWideColumns(items, IsTimeRankStretchItem, widths, defaults, gridWidth, scrollBarWidth,
                 visibleColumns, fixedColumns);
}

}  // namespace zelq
