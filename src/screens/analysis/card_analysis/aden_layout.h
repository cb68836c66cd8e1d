#pragma once
// Which items the card analysis's grids show: the left grid's list, the
// fixed lists of tabs 0-5 ("基本" .. "全コメ") and the user tabs' layouts
// (tabs 6-17, item strings of foundation/item_strings.h) through the filter
// of the display options and what is loaded; the columns of the summary
// view; and the small item-code mappings the other commands use.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "screens/analysis/card_analysis/aden_analysis.h"

namespace zelq {

// The boundary line: never a column, a line before the next one.
inline constexpr int kAdenBoundaryItem = 209;

// What the filter reads besides the runners.
struct AdenLayoutOptions {
  bool placeOdds = false;        // "複勝オッズも表示する [基本タブ]"
  bool noRaceMarks23 = false;    // "レース印２・３を表示しない(★タブ以外)"
  bool noHorseMarks = false;     // "馬印を表示しない(★タブ以外)"
  bool suppressInvalid = false;  // "無効項目の表示を抑制する"
  std::array<bool, 9> markSetOn{false, true, true, true, true,
                                true,  true, true, true};  // sets 1..8
};
// The options from [ADEN] WindowFlag and the mark sets in use.
AdenLayoutOptions AdenOptionsFromSettings();

struct AdenLayout {
  std::vector<int> left, right;
  std::vector<bool> boundaryBefore;  // per right-grid column
};

// The lists of tab `tab` (0..17); `layouts` are the twelve user tabs'.
AdenLayout BuildAdenLayout(const CardAnalysis& a, int tab,
                           const std::array<std::string, 12>& layouts, const AdenLayoutOptions& o);
// The columns of summary tab `sumTab` (0..23).
std::vector<int> BuildAdenSumLayout(const CardAnalysis& a, int sumTab);

// The fixed item list of tab 0..5, and the factory layout of user tab 6..17
// as an item string (every entry shown).
const std::vector<int>& AdenFixedTabItems(int tab);
const std::vector<int>& AdenLeftItems();
std::string AdenFactoryLayout(int tab);

// "このタブの項目レイアウトを初期値に戻す" on user tab 6..17: its layout
// becomes the factory layout and the widths kept for the tab go; false
// (nothing changed) on tabs 0-5.
bool ResetAdenUserLayout(int tab, std::array<std::string, 12>& layouts);

// The item of a column, -1 for a negative position or one past the list.
int AdenItemAt(const AdenLayout& l, int position, bool right);
int AdenSumItemAt(const std::vector<int>& items, int position);
// The comment item of right-grid column `position`, else the first in the
// right list, else 0.
int AdenCursorCommentItem(const AdenLayout& l, int position);
bool IsAdenCommentItem(int item);
// The items of the previous run: dropped from the fixed tabs but 前走 and
// drawn on pink titles until the previous runs are read.
bool IsAdenPrevRunItem(int item);
// The horse-mark set of a mark item (0: none), the race mark of a mark
// item or an extraction condition (0: none), the external-index slot of an
// index item (1..4, 0: none).
int AdenMarkSetOfItem(int item);
int AdenRaceMarkOfItem(int item);
int AdenRaceMarkOfCondition(int condition);
int AdenExtSlotOfItem(int item);

}  // namespace zelq
