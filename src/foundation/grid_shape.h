#pragma once
// A grid whose window's delegate paints every cell itself: the source gives
// only its counts.

#include "foundation/grid_cell.h"

namespace zelq {

class GridShape : public GridSource {
 public:
  int RowCount() const override { return rows; }
  int ColumnCount() const override { return columns; }
  GridCell Cell(int row, int column) const override {
    (void)row;
    (void)column;
    return {};
  }

  int rows = 0, columns = 0;
};

// The same for a source that gives its own counts (and titles).
class PaintedGridSource : public GridSource {
 public:
  GridCell Cell(int row, int column) const override {
    (void)row;
    (void)column;
    return {};
  }
};

}  // namespace zelq
