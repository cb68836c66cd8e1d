#pragma once
// The race list window's grids dgDlog1 (left), dgDlog2 (main) and dgDlogZ
// (previous runs) as the one grid model shows them: one grid tag's columns
// of the window's rows, the title row from the core cell frame
// (dlog_list_cells.h). Grid row r >= 1 is source row r - 1.

#include <optional>
#include <string>
#include <string_view>

#include "foundation/grid_cell.h"
#include "screens/racelist/dlog_list_cells.h"

namespace zelq {

// What the three grids share: the rows, columns, switches and sources.
struct DlogGridShared {
  ListGridData data;
  ListFrameOptions options;
  ListItemState state;
  ListItemSource* source = nullptr;
  bool busy = false;  // Busy: nothing is painted
};

class DlogGridCells : public GridSource {
 public:
  DlogGridCells(DlogGridShared& shared, int tag) : shared_(shared), tag_(tag) {}
  int RowCount() const override { return static_cast<int>(shared_.data.RowCount()); }
  int ColumnCount() const override;
  std::optional<GridCell> TitleCell(int column) const override;
  // The cell's text where the frame paints it; no colours (the window's
  // delegate paints the frame).
  GridCell Cell(int row, int column) const override;

  int tag() const { return tag_; }
  int ItemAt(int column) const;
  // dgDlog1GetEditText of a cell (grid row = source row + 1).
  std::string GetEditText(int column, int gridRow, std::string_view request) const;
  // The main window's hint of a cell: its text for the request "コメント";
  // none without a source.
  std::optional<std::string> CommentHint(int row, int column) const;
  int fixedColumns = 0;

 private:
  DlogGridShared& shared_;
  int tag_;
};

}  // namespace zelq
