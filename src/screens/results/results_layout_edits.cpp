/*
 * Edits a layout string made of three-character entries, a shown flag followed by a two-character
 * item code, and checks the typed number of fixed columns.
 */
#include "screens/results/results_layout_edits.h"

#include <cctype>

#include "foundation/column_widths.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "screens/results/results_tabs.h"

namespace zelq {

bool HideLayoutItem(std::string& layout, int item) {
  // The flag in front is dropped, leaving the code to compare.
  const std::string code = LayoutOfItems({item}).substr(1);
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
  // The widths are kept under "002" plus the tab in three digits, such as "002013" for tab 13.
  ClearColWidths(StrFormat("002%3.3d", tab));
  return DefaultUserLayout(tab - (kResultFixedTabs - 1));
}

std::optional<FixedColumnAnswer> ParseFixedColumnAnswer(std::string_view answer, int columns, int visible,
                                                        int fixed) {
  const std::string_view text = TrimView(answer);
  size_t digits = text.starts_with('-') ? 1 : 0;
  const size_t first = digits;
  while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) != 0) ++digits;
  // Six digits at most keep stoi from overflowing. "-3" passes here and is refused below with a
  // message.
  if (digits == first || digits != text.size() || digits - first > 6) return std::nullopt;
  FixedColumnAnswer out;
  out.count = std::stoi(std::string(text));
  // With 10 columns, 4 visible and 2 fixed, the highest count is 5.
  if (out.count < 0 || out.count > columns - 1 || out.count > visible + fixed - 1) {
    out.error = SJ(u8"項目数 [") + std::string(text) + SJ(u8"] の指定は無効です");
  }
  return out;
}

}  // namespace zelq
