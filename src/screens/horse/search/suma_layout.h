#pragma once
// The columns of the horse list's tabs: which items a tab shows (a built-in
// list, or a user tab's layout text), the boundary lines, the column widths
// and the fixed columns.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

struct SumaColumn {
  int item = 0;
  bool separator = false;  // a boundary line on the column's left edge
};

// The item codes of a user tab's layout text: of the first 255 units of
// three characters, those beginning with "1", in order. Codes outside
// 0..89 (a damaged or foreign text) are dropped.
std::vector<int> SumaLayoutItems(std::string_view layout);

// BuildTabItems: the columns of `tab` (0..16); `userLayouts` are the layout
// texts of the user tabs. Each 76 becomes the separator of the column that
// follows (a 76 at the end adds nothing).
std::vector<SumaColumn> BuildSumaTabItems(int tab, const std::array<std::string, 8>& userLayouts);

// The title of user tab n (0..7): the stored title trimmed and cut to 20
// bytes (FitBytes), or the full-width digit of n + 1 when empty, with "★"
// in front unless it begins with it.
std::string SumaUserTabTitle(int n, std::string_view stored);

// Width of a column with `item` on `tab`: the user's stored width (key
// "011" + tab "%3.3d" + item "%6.6d", at most `limit`) for a width-adjustable
// item, else unit x the item's default width (6 for item 0 while row
// numbers show) + `margin` + 4.
int SumaColumnWidth(int tab, int item, int unit, int margin, int limit, bool rowNumbers);
std::string SumaWidthKey(int tab, int item);
// The width without a stored one: unit x the item's default width (6 for
// item 0 while row numbers show) + `margin` + 4.
int SumaDefaultColumnWidth(int item, int unit, int margin, bool rowNumbers);

// The fixed columns while "左項目固定" is down: one more than the index of
// the first of the first five columns whose item is 1, 34 or 42 (1 when none
// is); a count not below the column count becomes 1, or 0 (with
// `keepButton` false) for fewer than two columns. While it is up: 1 when
// column 0 shows item 0, else 0.
int SumaFixedColumns(const std::vector<SumaColumn>& columns, bool fixLeft, bool* keepButton);

}  // namespace zelq
