#pragma once
// Cell selections of the list grids. The grid itself is a widget; the core
// sees it through SelectableGrid, which the grid's adapter implements.

namespace zelq {

// A selection of cells: columns left..right and rows top..bottom, borders
// included.
struct GridRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// True when the cell lies inside the rectangle, borders included.
bool CellInGridRect(const GridRect& rect, int col, int row);

// True unless the rectangle is a single cell.
bool IsMultiCellRect(const GridRect& rect);

class SelectableGrid {
 public:
  virtual ~SelectableGrid() = default;
  virtual GridRect Selection() const = 0;
  virtual int ColCount() const = 0;
  virtual int RowCount() const = 0;
  virtual int FixedCols() const = 0;
  virtual int FixedRows() const = 0;
  virtual int Col() const = 0;
  virtual int Row() const = 0;
  // Makes (col, row) the current cell; the selection becomes that one cell.
  virtual void MoveCurrentCell(int col, int row) = 0;
};

// Reduces a selection of several cells to the current cell: the current cell
// is moved off its place and back again. The move goes to the first of: the
// row just above the selection (not a fixed row), the last row (when the
// selection ends above it), the column just left of the selection (not a
// fixed column), the last column (when the selection ends left of it), the
// middle row (selection of more than two rows), the middle column.
void CollapseGridSelection(SelectableGrid& grid);

}  // namespace zelq
