/*
 * Answers questions about cell rectangles and shrinks a multi-cell selection to its current cell
 * by moving that cell away and back through SelectableGrid.
 */
#include "foundation/grid_selection.h"

namespace zelq {

bool CellInGridRect(const GridRect& rect, int col, int row) {
  return col >= rect.left && col <= rect.right && row >= rect.top && row <= rect.bottom;
}

bool IsMultiCellRect(const GridRect& rect) {
  return rect.left != rect.right || rect.top != rect.bottom;
}

void CollapseGridSelection(SelectableGrid& grid) {
  const GridRect sel = grid.Selection();
  if (!IsMultiCellRect(sel)) return;
  // Read before any move, since moving changes the grid's current cell.
  const int col = grid.Col();
  const int row = grid.Row();
  const int lastRow = grid.RowCount() - 1;
  const int lastCol = grid.ColCount() - 1;
  if (sel.top - 1 >= grid.FixedRows()) {
    grid.MoveCurrentCell(col, sel.top - 1);
  } else if (sel.bottom < lastRow) {
    grid.MoveCurrentCell(col, lastRow);
  } else if (sel.left - 1 >= grid.FixedCols()) {
    grid.MoveCurrentCell(sel.left - 1, row);
  } else if (sel.right < lastCol) {
    grid.MoveCurrentCell(lastCol, row);
  } else if (sel.bottom - sel.top + 1 > 2) {
    // Reached when the selection leaves no free row or column to step to; rows 1 to 4 give row 2.
    grid.MoveCurrentCell(col, (sel.top + sel.bottom) / 2);
  } else if (sel.right - sel.left + 1 > 2) {
    grid.MoveCurrentCell((sel.left + sel.right) / 2, row);
  }
  grid.MoveCurrentCell(col, row);
}

}  // namespace zelq
