#pragma once
// The results grid's column widths: the catalogue width of an item, and the
// widths the user dragged, kept per tab in the main window's column-width
// list under "002" + tab ("%3.3d") + item ("%6.6d") for the items that keep
// one.

#include <string>
#include <vector>

namespace zelq {

// The list key of an item's width on a tab.
std::string ResultWidthKey(int tab, int item);
// The default width in pixels: catalogue characters x unit + cell size + 4.
int ResultDefaultWidth(int item, int unit, int cellSize);
// The stored width of an item on a tab (capped at `limit`); 0 when the item
// keeps none or none is stored (a stored width of 7 or less counts as none).
int StoredResultWidth(int tab, int item, int limit);

struct ResultColumnWidth {
  int item = 0;
  int width = 0;         // pixels now
  int defaultWidth = 0;  // ResultDefaultWidth of the item
};
// Replaces the tab's stored widths by those of `columns` that keep one and
// differ from their default.
void SaveResultWidths(int tab, const std::vector<ResultColumnWidth>& columns);

}  // namespace zelq
