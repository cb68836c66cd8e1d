#pragma once
// The results grid's counts: a caption row over the runners (none when the
// race failed to load), the columns of the item map. Its painter draws every
// cell from the screen and the grid's state.

#include "foundation/grid_shape.h"
#include "screens/results/race/results_cells.h"
#include "screens/results/race/results_screen.h"

namespace zelq {

class ResultsGridShape : public GridSource {
 public:
  ResultsGridShape(ResultsScreen& screen, const ResultGridState& state) : s_(screen), st_(state) {}
  int RowCount() const override { return s_.loadFailed() ? 0 : s_.sd().EntryCount + 1; }
  int ColumnCount() const override { return st_.map == nullptr ? 0 : static_cast<int>(st_.map->items.size()); }
  GridCell Cell(int row, int column) const override {
    (void)row;
    (void)column;
    return {};
  }
  ResultsScreen& screen() const { return s_; }
  const ResultGridState& state() const { return st_; }

 private:
  ResultsScreen& s_;
  const ResultGridState& st_;
};

}  // namespace zelq
