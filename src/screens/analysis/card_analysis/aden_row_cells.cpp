/*
 * Answers the grid's questions for titles, cells, marks and hints by turning a column into an item
 * and a row into a runner, then asking the cell functions. Grid rows count from 0 and the
 * analysis's display rows from 1, hence the `row + 1` throughout.
 */
#include "screens/analysis/card_analysis/aden_row_cells.h"

#include "foundation/sjis_literal.h"
#include "screens/analysis/card_analysis/aden_race_lists.h"

namespace zelq {

int AdenRowCells::ItemOf(int column) const {
  // -1 stands for a column outside the list, and DataCell tests for it.
  return column >= 0 && column < ColumnCount() ? items_[static_cast<size_t>(column)] : -1;
}

bool AdenRowCells::Boundary(int column) const {
  // The boundary list may be empty or shorter than the items; columns beyond it have no line.
  return column >= 0 && static_cast<size_t>(column) < boundary_.size() &&
         boundary_[static_cast<size_t>(column)];
}

AdenCell AdenRowCells::TitleOf(int column) const {
  return AdenTitleCell(a_, ItemOf(column), Boundary(column));
}

AdenCell AdenRowCells::DataCell(int row, int column) const {
  const int runner = a_.RowToRunner(row + 1);
  if (runner < 0 || ItemOf(column) < 0) return {};
  return AdenDataCell(a_, a_.Runners[static_cast<size_t>(runner)], ItemOf(column), row + 1, column,
                      right_, Boundary(column), options_);
}

bool AdenRowCells::RowMarked(int row) const {
  const int runner = a_.RowToRunner(row + 1);
  return runner >= 0 && (a_.Runners[static_cast<size_t>(runner)].Mark & 1) != 0;
}

std::optional<GridCell> AdenRowCells::TitleCell(int column) const {
  GridCell c;
  // A column out of range still gives a cell, only without text.
  if (column >= 0 && column < ColumnCount()) c.text = TitleOf(column).text;
  return c;
}

GridCell AdenRowCells::Cell(int row, int column) const {
  const AdenCell c = DataCell(row, column);
  return ColouredCell(c.text, c.font, c.back);
}

std::optional<std::string> AdenRowCells::CommentHint(int row, int column) const {
  if (!AdenIsCommentItem(ItemOf(column))) return std::nullopt;
  // A row without a runner gives an empty hint, unlike the nullopt of an item that has no
  // comments.
  return AdenEditText(a_, ItemOf(column), a_.RowToRunner(row + 1), SJ(u8"コメント"));
}

}  // namespace zelq
