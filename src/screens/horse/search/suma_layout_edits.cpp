/*
 * Changes or derives display settings of the horse list. Layout texts written here have the form
 * SumaLayoutItems reads, and widths go under the keys SumaColumnWidth looks up, so each pair must
 * change together. Apart from the stored widths and two tables built on first use, the state
 * worked on belongs to the caller.
 */
#include "screens/horse/search/suma_layout_edits.h"

#include <array>

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/refresh_codes.h"
#include "foundation/sjis_literal.h"
#include "foundation/small_utils.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_sort.h"

namespace zelq {

namespace {
// Must match the limit in SumaLayoutItems: a unit past it is not shown, so hiding it would change
// nothing on screen.
constexpr size_t kLayoutUnits = 255;
}  // namespace

bool HideSumaLayoutItem(std::string& layout, int item) {
  if (item <= 1) return false;
  for (size_t at = 0; at + 3 <= layout.size() && at / 3 < kLayoutUnits; at += 3) {
    if (layout[at] == '1' && Code2ToInt(std::string_view(layout).substr(at + 1, 2)) == item) {
      // Only the flag changes, so the units after it stay aligned: hiding item 3 turns "101103"
      // into "101003".
      layout[at] = '0';
      return true;
    }
  }
  return false;
}

std::string SumaLayoutOfColumns(const std::vector<SumaColumn>& columns) {
  std::string out;
  for (const SumaColumn& c : columns) out += "1" + IntToCode2(c.item);
  return out;
}

std::span<const int> SumaMasterOrder() {
  static const std::array<int, kSumaItemCount> order = [] {
    std::array<int, kSumaItemCount> o{};
    for (int i = 0; i < kSumaItemCount; ++i) o[static_cast<size_t>(i)] = i;
    return o;
  }();
  return order;
}

const std::vector<std::string>& SumaItemNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int i = 0; i < kSumaItemCount; ++i) out.push_back(SumaItemTitle(i));
    return out;
  }();
  return names;
}

bool IsSumaWideItem(int item) { return item == 26 || item == 28 || item == 45 || item == 65; }

void FitSumaCommentColumns(const std::vector<SumaColumn>& columns, std::vector<int>& widths,
                           const std::vector<int>& defaults, int gridWidth, int scrollBarHeight,
                           int visibleColumns, int fixedColumns) {
  std::vector<int> items;
  for (const SumaColumn& c : columns) items.push_back(c.item);
  FitWideColumns(items, IsSumaWideItem, widths, defaults, gridWidth, scrollBarHeight, visibleColumns,
                 fixedColumns);
}

void SaveSumaColumnWidths(int tab, const std::vector<SumaColumnWidthOf>& columns) {
  // Has to come before the loop, since the keys set there begin with the same six characters.
  ClearColWidths(StrFormat("011%3.3d", tab));
  for (const SumaColumnWidthOf& c : columns) {
    // A standard width is not kept, so SumaColumnWidth works it out afresh and follows a changed
    // unit or margin.
    if (!IsSumaWidthAdjustable(c.item) || c.width == c.standard) continue;
    SetColWidth(ColWidthLine(SumaWidthKey(tab, c.item), c.width));
  }
}

bool IsSumaDosuSortItem(int item) { return (item >= 12 && item <= 14) || (item >= 36 && item <= 38); }

bool ResortSumaForDosu(SumaList& list, int dosuSet) {
  if (list.Horses.empty() || !IsSumaDosuSortItem(list.SortItem)) return false;
  const int item = list.SortItem;
  const bool ascending = list.SortAscending;
  // With no sort item the same item starts afresh instead of flipping.
  list.SortItem = -1;
  if (!SortByItem(list, item, CurrentSumaSortOptions(dosuSet))) return false;
  // Only the display direction is put back; RowToIndex reads a descending list from its end, so no
  // entries move.
  list.SortAscending = ascending;
  return true;
}

SumaRefreshReaction SumaRefreshOf(int code, intptr_t param) {
  switch (code) {
    case kRefreshKCCheck: return {param == 1, false};  // trainers only; the list shows no jockey
    case kRefreshComments: return {true, false};
    case kRefreshCheckUma:
    case kRefreshCheckSire:
    case kRefreshCheckOwnerBreeder: return {true, true};
    default: return {};
  }
}

SumaLowerPopup SumaLowerPopupOf(std::string_view panelText) {
  SumaLowerPopup p;
  p.copyVisible = !panelText.empty();
  // The text's own "&" are doubled before the suffix is added, so "(&C)" remains the one shortcut
  // mark.
  if (p.copyVisible) p.copyCaption = DoubleAmpersands(panelText) + SJ(u8" をクリップボードにコピー(&C)");
  return p;
}

}  // namespace zelq
