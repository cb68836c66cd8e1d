#pragma once
// The rows of the card analysis's grids as the one grid model shows them:
// one row per shown runner in the display direction, one column per item
// of the grid's list. The cells come from aden_cells.h; the window's
// delegate and title header paint them.

#include <optional>
#include <string>
#include <vector>

#include "foundation/grid_cell.h"
#include "screens/analysis/card_analysis/aden_cells.h"

namespace zelq {

class AdenRowCells : public GridSource {
 public:
  // `right`: the tab's grid dgAden1, else the fixed grid dgAden0.
  AdenRowCells(const CardAnalysis& a, bool right)
      : a_(a), right_(right), options_(AdenCellOptionsFromSettings()) {}

  int RowCount() const override { return a_.RowCount(); }
  int ColumnCount() const override { return static_cast<int>(items_.size()); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;

  // The grid's items and the boundary line before each (empty: none).
  void SetItems(std::vector<int> items, std::vector<bool> boundaryBefore) {
    items_ = std::move(items);
    boundary_ = std::move(boundaryBefore);
  }
  const std::vector<int>& Items() const { return items_; }
  void SetOptions(const AdenCellOptions& o) { options_ = o; }

  int ItemOf(int column) const;
  AdenCell TitleOf(int column) const;
  AdenCell DataCell(int row, int column) const;
  bool RowMarked(int row) const;
  // The main window's comment hint: dgAden1GetEditText with "コメント" of a
  // comment item's cell; none for the other items.
  std::optional<std::string> CommentHint(int row, int column) const;

 private:
  bool Boundary(int column) const;

  const CardAnalysis& a_;
  bool right_;
  std::vector<int> items_;
  std::vector<bool> boundary_;
  AdenCellOptions options_;
};

}  // namespace zelq
