/*
 * Edits the text that holds a user tab's columns and keeps the column widths stored beside it. The
 * layout functions work on strings alone, while resetting and saving go through the width store,
 * whose prefix is "007" and the tab number in three digits. Both clear that prefix, so a reset tab
 * and a saved tab begin without old widths.
 */
#include "screens/racelist/dlog_list_layout_edits.h"

#include "foundation/blank_text.h"
#include "foundation/code_chars.h"
#include "foundation/column_widths.h"
#include "foundation/item_strings.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/width_convert.h"
#include "screens/racelist/dlog_list_columns.h"

namespace zelq {

bool HideListLayoutItem(std::string& layout, int item) {
  if (item == 0 || item == 1) return false;
  std::vector<ItemEntry> entries = ParseItemString(layout);
  for (ItemEntry& e : entries) {
    if (e.item != item) continue;
    // The search ends at the first match, so a later duplicate stays as it is even when this one
    // is already hidden.
    if (e.state == '0') return false;
    e.state = '0';
    layout = ItemStringOf(entries);
    return true;
  }
  return false;
}

std::string CopyListLayout(const std::vector<int>& columns) {
  std::string out;
  for (const int item : columns) out += "1" + IntToCode2(item);
  return out;
}

std::string ResetListLayout(int n) {
  ClearColWidths(StrFormat("007%3.3d", kListFirstUserTab + n));
  return DefaultListUserLayout(n);
}

std::optional<int> ParseListFixedColumns(std::string_view answer, int visiblePlusFixed, int columnCount,
                                         std::string* refusal) {
  const std::string text(TrimBlanks(answer));
  if (text.empty()) return std::nullopt;
  const int n = StrToIntZ(text);
  // A result of 0 counts as a number only if the text starts with "0"; other text giving 0 is
  // refused.
  const bool number = n != 0 || text[0] == '0';
  if (number && n >= 0 && n <= visiblePlusFixed - 1 && n <= columnCount - 1) return n;
  if (refusal != nullptr) *refusal = SJ(u8"項目数 [") + text + SJ(u8"] の指定は無効です");
  return std::nullopt;
}

void SaveListColWidths(int tab, const std::vector<ListColumnWidthOf>& columns) {
  // Clearing first lets a column set back to its standard width lose its stored one, since the
  // loop skips it.
  ClearColWidths(StrFormat("007%3.3d", tab));
  for (const ListColumnWidthOf& c : columns) {
    if (!IsListWidthItem(c.item) || c.width == c.standard) continue;
    SetColWidth(ColWidthLine(ListWidthKey(tab, c.item), c.width));
  }
}

bool ListWidthReleaseNear(int yFromGridTop, int titleRowHeight) {
  if (titleRowHeight <= 0) return false;
  // With a 20-pixel title row the reach is 140, so 139 passes and 140 does not; the long long
  // product cannot overflow.
  const long long reach = 7LL * titleRowHeight;
  return yFromGridTop > -reach && yFromGridTop < reach;
}

}  // namespace zelq
