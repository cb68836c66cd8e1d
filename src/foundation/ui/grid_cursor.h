#pragma once
// The cursor cell of grids whose cells carry meaning in their colours.

class QPainter;
class QRect;
class QTableView;

namespace zelq {

// Frames the grid's current cell in maroon and keeps the selected cell's own
// colours (no highlight, black text).
void FrameCursorCell(QTableView* grid);

// Draws that maroon frame inside `cell`, for grids that paint their own cells.
void DrawCursorFrame(QPainter* p, const QRect& cell);

}  // namespace zelq
