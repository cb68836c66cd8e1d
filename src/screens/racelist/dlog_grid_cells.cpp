/*
 * Answers the grid model's questions about one grid by handing them to the common list functions
 * with that grid's tag. Rows, options, state and source sit in one DlogGridShared held by
 * reference, so it has to outlive these objects. Cell and CommentHint take source rows from 0 and
 * pass on row + 1, while GetEditText expects the grid row itself.
 */
#include "screens/racelist/dlog_grid_cells.h"

#include <algorithm>

#include "app/cell_hints.h"

namespace zelq {

int DlogGridCells::ColumnCount() const {
  if (shared_.data.columns == nullptr) return 0;
  return static_cast<int>(shared_.data.columns->Of(tag_).size());
}

int DlogGridCells::ItemAt(int column) const {
  return shared_.data.columns != nullptr ? shared_.data.columns->ColumnItem(column, tag_) : -1;
}

std::optional<GridCell> DlogGridCells::TitleCell(int column) const {
  if (column < 0 || column >= ColumnCount()) return GridCell{};
  // Columns from kListLayoutLimit on share the last rule flag. The range check above also covers
  // missing columns, as ColumnCount is 0 then.
  const bool rule = shared_.data.columns->rules[static_cast<size_t>(std::min(column, kListLayoutLimit - 1))];
  const ListFrameCell t = ListTitleCell(ItemAt(column), rule, shared_.state.zenLoaded, shared_.options.listMode);
  return ColouredCell(t.cell.text, t.cell.font, t.cell.back);
}

GridCell DlogGridCells::Cell(int row, int column) const {
  GridCell c;
  if (shared_.source == nullptr) return c;
  const ListFrameCell f = ListDataCell(shared_.data, shared_.options, shared_.state, *shared_.source, tag_, column,
                                       row + 1, fixedColumns, false);
  if (f.paint) c.text = f.cell.text;
  return c;
}

std::string DlogGridCells::GetEditText(int column, int gridRow, std::string_view request) const {
  if (shared_.source == nullptr) return {};
  return ListCellText(shared_.data, *shared_.source, tag_, column, gridRow, request);
}

std::optional<std::string> DlogGridCells::CommentHint(int row, int column) const {
  if (shared_.source == nullptr) return std::nullopt;
  return GetEditText(column, row + 1, CellHintRequest());
}

}  // namespace zelq
