#pragma once
// Edits of a user tab's layout string from the results window's menus:
// the item-layout dialog, copying the shown columns to a user tab, hiding
// the column's item, going back to the default layout (its kept column
// widths go too), and the temporary count of fixed columns.

#include <optional>
#include <string>
#include <string_view>

namespace zelq {

struct ColumnMap;

// The item-layout dialog ("項目選択画面") over user tab k's (1..8) layout
// (empty: its default), listing the catalogue in the dialog order with
// the tab's default for its reset button. True when confirmed: `layout`
// holds the user's choice.
bool EditUserLayout(int k, std::string& layout);

// The columns of `map`, in order and as shown, become `layout` (flag "1"
// and the item code each); false and nothing written without a column.
bool CopyColumnsToLayout(const ColumnMap& map, std::string& layout);

// Hides the first shown entry of `item`; false when none shows it.
bool HideLayoutItem(std::string& layout, int item);
// The default layout of user tab `tab` (13..20); the tab's kept widths are
// deleted.
std::string ResetUserLayout(int tab);

// The answer to "一時的固定項目数の指定": nullopt when nothing is to be
// done (empty or not a number), else the count or the refusal
// "項目数 [n] の指定は無効です" in `error`.
struct FixedColumnAnswer {
  int count = 0;
  std::string error;
};
std::optional<FixedColumnAnswer> ParseFixedColumnAnswer(std::string_view answer, int columns, int visible,
                                                        int fixed);
// "左端固定項目数を一時的に変更する": with more than one column, asks for
// the count (pre-filled with `fixed`). The new count, or nullopt when
// nothing is to change (cancelled, not a number, or refused with its
// message).
std::optional<int> AskFixedColumns(int columns, int visible, int fixed);

}  // namespace zelq
