#pragma once
// The cursor cell of grids whose cells carry meaning in their colours.

class QTableView;

namespace zelq {

// Frames the grid's current cell in maroon and keeps the selected cell's own
// colours (no highlight, black text).
void FrameCursorCell(QTableView* grid);

}  // namespace zelq
