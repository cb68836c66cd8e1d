#pragma once
// The user's column widths of the list screens: the shared state's
// ColWidthList ("ItemSize.LST" in the program folder, loaded at start-up and
// saved at exit). A line is 18 characters:
//   1-3   screen number, 3 digits ("007" the race list)
//   4-6   tab number, "%3.3d"
//   7-12  item number, "%6.6d"
//   13-18 column width in pixels, "%6.6d"
// Characters 1-12 are the key. Only widths that differ from a screen's
// default are stored; a stored width below 8 counts as damaged.
//
// A list screen lays out a grid with GetColWidth per column (0: the default
// width); after the user changed widths it calls ClearColWidths with the
// screen and tab prefix and SetColWidth for each width that differs from its
// default; resetting the item order calls ClearColWidths alone.

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr size_t kColWidthKeySize = 12;
inline constexpr size_t kColWidthLineSize = 18;
// A list this long takes no new widths.
inline constexpr size_t kColWidthListLimit = 1000;
// The smallest width that is stored.
inline constexpr int kColWidthMinimum = 8;

// The width of the first line of the key, at most `limit` (the width the
// child windows have); 0 when the key is not 12 characters, when no line has
// it, or when the width is below 8. Reading never changes the list.
int GetColWidth(std::string_view key, int limit);
// Deletes every line that begins with the prefix; nothing for a prefix of
// 2 characters or fewer.
void ClearColWidths(std::string_view prefix);
// Replaces every line of the line's key (duplicates too) with the line, or
// only deletes them when its width is below 8. Nothing when the line is not
// 18 characters or the list holds more than 1000 lines.
void SetColWidth(std::string_view line);
// The 18-character line of a key and width.
std::string ColWidthLine(std::string_view key, int width);

// The long text columns of a list (comments and the like) share the grid's
// free width while every column is in view (`visibleColumns` +
// `fixedColumns` + 1 at least the column count). The free width is the grid
// width less the other columns, the scroll bar, a pixel per column and 7.
// One wide column takes it, its default when that is under 80 pixels; two
// take half each (the second its default when the half is 79 or less);
// none or three and more leave every width. `items` are the columns' items,
// `isWide` tells the wide ones; `widths` (changed in place) and `defaults`
// hold every column's pixels.
void FitWideColumns(std::span<const int> items, bool (*isWide)(int item), std::vector<int>& widths,
                    std::span<const int> defaults, int gridWidth, int scrollBarWidth, int visibleColumns,
                    int fixedColumns);

}  // namespace zelq
