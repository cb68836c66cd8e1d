#pragma once
// The layout commands of the race list's user tabs: hiding an item, copying
// the current columns into a user layout, resetting a layout, the tab
// titles, the fixed columns for the moment and the kept column widths.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

// pmLogUnvisibleThisClick on a layout text: the first entry of `item` gets
// "0"; items 0 ("Ｍ") and 1 (the date) are never hidden. False when nothing
// changed.
bool HideListLayoutItem(std::string& layout, int item);

// pmLogCopyItemOrderClick: "1" and the two-character code of every column
// item; empty for no columns.
std::string CopyListLayout(const std::vector<int>& columns);

// pmLogResetItemOrderClick for user tab n (0..7): the default layout; the
// tab's stored column widths are removed.
std::string ResetListLayout(int n);


// pmLogSetFixedColClick: the number of fixed columns of a trimmed answer
// ("0" only written with a leading "0"), when it is at least 0, at most
// `visiblePlusFixed` - 1 and at most `columnCount` - 1; nullopt for an
// empty answer. `refusal` gets "項目数 [n] の指定は無効です" for a number out
// of range or no number.
std::optional<int> ParseListFixedColumns(std::string_view answer, int visiblePlusFixed, int columnCount,
                                         std::string* refusal);

// SaveListColWidths of list tab `tab`: every stored width of the tab is
// removed, then the width of each width item whose width differs from its
// standard width is stored.
struct ListColumnWidthOf {
  int item = 0, width = 0, standard = 0;
};
void SaveListColWidths(int tab, const std::vector<ListColumnWidthOf>& columns);

// Whether a left-button release at `yFromGridTop` pixels below (negative:
// above) the main grid's top keeps the widths: it must lie less than seven
// title-row heights above or below the top. A title row of no height keeps
// nothing.
bool ListWidthReleaseNear(int yFromGridTop, int titleRowHeight);

}  // namespace zelq
