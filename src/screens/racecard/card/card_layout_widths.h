#pragma once
// Column widths of the race card. The widths the user may keep are stored in
// the main form's width list (foundation/column_widths.h) under screen "001":
// "001" + content kind "%3.3d" + item id "%6.6d" + width "%6.6d", the item id
// being the runner item code, or 1000 + the past-run item code for a
// past-run column (one width for that item in every run and set). Only
// widths that differ from the column's default are stored.

#include <vector>

namespace zelq {

// A grid column as the width routines see it (pixels).
struct WidthColumn {
  int code = 0;  // run × 1000 + item code
  int width = 0;
  int defaultWidth = 0;
};

// The item id of a column code.
inline int WidthItemId(int code) { return code >= 1000 ? 1000 + code % 1000 : code; }

// The width stored for a column of a content kind, 0 when none (or the item's
// width is not kept).
int StoredCardColumnWidth(int kind, int code, int limit);

// Stores the kept widths after the user resized a column. `inRightGrid`: the
// button was released in the right grid; `split`: the grid has a fixed left
// part. A release in the left grid looks at the left grid and, when split, the
// right one, and replaces every stored width of the tab; a release in the
// right grid looks at that grid alone and changes only the widths of its own
// items, so the stored widths of the left grid stay.
void SaveCardColumnWidths(int kind, const std::vector<WidthColumn>& left,
                          const std::vector<WidthColumn>& right, bool inRightGrid, bool split);

// The automatic widths of the left grid's wide text columns when the panel is
// resized and the grid is not split. `fitting` is true when every column is
// visible. Changes `columns` in place; true when a width changed.
struct AutoWidthFrame {
  int gridWidth = 0;
  int scrollBarWidth = 0;
  bool fitting = true;
  int kind = 0;  // content kind
};
bool AutoWidenTextColumns(std::vector<WidthColumn>& columns, const AutoWidthFrame& frame);

}  // namespace zelq
