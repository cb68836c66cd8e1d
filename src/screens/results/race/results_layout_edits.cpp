/*
 * Edits the layout strings of the user tabs and works out a temporary count of fixed columns. A
 * layout is a run of three-character entries, a show flag and a two-character item code; the edits
 * replace the whole string or turn one flag off in place. Results go back through the caller's
 * string or the return value. The fixed-column question is split into a dialog part and a parser
 * that needs no window.
 */
#include "screens/results/race/results_layout_edits.h"

#include <cctype>
#include <vector>

#include "app/tvlm.h"
#include "foundation/column_widths.h"
#include "foundation/common_dialogs.h"
#include "foundation/item_settings.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/results/race/results_items.h"
#include "screens/results/race/results_tabs.h"

namespace zelq {
namespace {

// The catalogue's names in the layout dialog, indexed by item number.
const std::vector<std::string>& LayoutDialogNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (int item = 0; item < kResultItemCount; ++item) out.push_back(ResultItemName(item));
    return out;
  }();
  return names;
}

}  // namespace

bool EditUserLayout(int k, std::string& layout) {
  if (k < 1 || k > 8) return false;
  const std::string fallback = DefaultUserLayout(k);
  // The dialog works on a copy, so a cancel leaves the caller's layout as it was.
  std::string edited = layout.empty() ? fallback : layout;
  const std::vector<int>& order = ResultDialogOrder();
  if (!SelectItemSet(edited, order, static_cast<int>(order.size()) - 1, 0, {}, fallback, kResultItemCount - 1,
                     LayoutDialogNames())) {
    return false;
  }
  layout = edited;
  return true;
}

bool CopyColumnsToLayout(const ColumnMap& map, std::string& layout) {
  if (map.items.empty()) return false;
  layout = LayoutOfItems(map.items);
  return true;
}

bool HideLayoutItem(std::string& layout, int item) {
  const std::string code = LayoutOfItems({item}).substr(1);
  // Steps by whole entries, at 0, 3, 6 and so on; a cut-off entry at the end is not read.
  for (size_t at = 0, n = 0; at + 3 <= layout.size() && n < kResultMaxColumns; at += 3, ++n) {
    // The first entry that shows: a hidden copy before it changes nothing.
    if (layout[at] == '1' && layout.compare(at + 1, 2, code) == 0) {
      layout[at] = '0';
      return true;
    }
  }
  return false;
}

std::string ResetUserLayout(int tab) {
  // The widths are kept under a key made from the tab number: tab 13 clears "002013".
  ClearColWidths(StrFormat("002%3.3d", tab));
  return DefaultUserLayout(tab - (kResultFixedTabs - 1));
}

std::optional<FixedColumnAnswer> ParseFixedColumnAnswer(std::string_view answer, int columns, int visible,
                                                        int fixed) {
  const std::string_view text = TrimView(answer);
  size_t digits = text.starts_with('-') ? 1 : 0;
  const size_t first = digits;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) != 0) ++digits;
  // At most six digits keep std::stoi within the range of int. A minus sign is let through, so
  // "-3" gets the refusal message below, while "3a" or a lone "-" gives nullopt.
  if (digits == first || digits != text.size() || digits - first > 6) return std::nullopt;
  FixedColumnAnswer out;
  out.count = std::stoi(std::string(text));
  // With 30 columns, 10 visible and 2 fixed, the limit is the smaller of 29 and 11: 11 passes and
  // 12 is refused.
  if (out.count < 0 || out.count > columns - 1 || out.count > visible + fixed - 1) {
    out.error = SJ(u8"項目数 [") + std::string(text) + SJ(u8"] の指定は無効です");
  }
  return out;
}

std::optional<int> AskFixedColumns(int columns, int visible, int fixed) {
  if (columns <= 1) return std::nullopt;
  std::string answer = std::to_string(fixed);
  if (!Dialogs().InputText(SJ(u8"一時的固定項目数の指定"),
                           SJ(u8"一時的に左端に固定する項目数を指定して下さい(非スクロールエリア)"), &answer)) {
    return std::nullopt;
  }
  const std::optional<FixedColumnAnswer> a = ParseFixedColumnAnswer(answer, columns, visible, fixed);
  if (!a) return std::nullopt;
  if (!a->error.empty()) {
    Vlm().messenger().Show(a->error);
    return std::nullopt;
  }
  return a->count;
}

}  // namespace zelq
