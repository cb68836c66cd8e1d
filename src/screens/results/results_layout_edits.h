#pragma once
// Edits of a user tab's layout string from the results grid's pop-up menu:
// hiding the column's item, going back to the default layout (its kept
// column widths go too), and the temporary count of fixed columns.

#include <optional>
#include <string>
#include <string_view>

namespace zelq {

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

}  // namespace zelq
