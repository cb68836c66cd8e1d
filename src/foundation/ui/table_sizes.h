#pragma once
// A table view's column widths and row heights set at once.

#include <functional>

class QTableView;

namespace zelq {

// Runs `set`, which sets `view`'s column widths and row heights, with its
// headers' size signals held back, then lays the view out and repaints it
// once. Each size alone asks the view for both at a zero timer, which comes
// after the window's first painting and paints the table a second time.
// What else follows the headers' sizes (fixed columns) the caller updates.
void SetTableSizes(QTableView* view, const std::function<void()>& set);

// The pixels `view`'s viewport lacks to show all its rows at once; 0 when
// they all show. A window grows by this much where the screen has room.
int RowsShortfall(const QTableView* view);

}  // namespace zelq
