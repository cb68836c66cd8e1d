/*
 * Adapts the race list and the class averages to the common grid model. A request for a cell goes
 * through CellAt, which fetches the cell from the list or class code and adds the fixed-column
 * background, and Cell then flattens the result to one text, font and background. The grids hold
 * references to the window's rows, list, columns and state, so those must outlive them, and
 * changes show at the next request. View rows count from 0, while the list and the stripes count
 * from 1.
 */
#include "screens/analysis/time/tana_grid.h"

#include <string>
#include <utility>

#include "foundation/run_texts.h"
#include "foundation/sjis_literal.h"
#include "foundation/vga_colors.h"
#include "screens/analysis/time/tana_items.h"

namespace zelq {

namespace {

GridCell TanaTitle(std::string title, bool sorted) {
  return ColouredCell(std::move(title), sorted ? vga::kBlack : vga::kWhite,
                      sorted ? vga::kLime : vga::kGreen);
}

// The pieces' texts one after another.
std::string PiecesText(const std::vector<TanaPiece>& pieces) {
  std::string text;
  for (const TanaPiece& p : pieces) text += p.text;
  return text;
}

}  // namespace

TanaCellContext TanaGridState::Context(int gridRow) const {
  TanaCellContext ctx = TanaSettingsContext();
  // `gridRow` counts from 1, so with stripes on, rows 2, 4 and so on get the stripe colour.
  ctx.rowBack = GridBgColor(stripes && gridRow % 2 == 0);
  return ctx;
}

// ---- the race list ----

std::optional<GridCell> TanaListGrid::TitleCell(int column) const {
  const int item = list_.Columns.ItemOf(column);
  // Must come before the lookup in `dist`, which has no bounds check of its own.
  if (item < 0) return GridCell{};
  std::string title = TanaItemTitle(item);
  if (list_.Columns.dist[static_cast<size_t>(column)] && TanaItemAllowsDist(item))
    title += SJ(u8"・クラス分布");
  return TanaTitle(std::move(title), list_.SortSet && item == list_.SortItem);
}

const TanaRec* TanaListGrid::RowAt(int viewRow) const {
  const int index = list_.RowIndex(viewRow + 1);
  if (index < 0 || index >= static_cast<int>(rows_.ShownRows.size())) return nullptr;
  return rows_.ShownRows[static_cast<size_t>(index)];
}

TanaCell TanaListGrid::CellAt(int viewRow, int col) const {
  TanaCell c = list_.Cell(viewRow + 1, col, state_.Context(viewRow + 1));
  // A background the cell brings itself wins over the fixed-column colour.
  if (col < list_.Columns.FixedColumns() && !c.back) c.back = kTanaFixedBack;
  return c;
}

bool TanaListGrid::BorderBefore(int col) const {
  return col >= 0 && col < static_cast<int>(list_.Columns.border.size()) &&
         list_.Columns.border[static_cast<size_t>(col)];
}

GridCell TanaListGrid::Cell(int row, int column) const {
  // The lock is tested first, so no row is looked up while the rows are being replaced. CellAt
  // makes neither check itself.
  if (state_.drawLock || RowAt(row) == nullptr) return {};
  const TanaCell c = CellAt(row, column);
  GridCell g = ColouredCell(c.kind == TanaCellKind::kPieces ? PiecesText(c.pieces) : c.text,
                            c.font, c.back.value_or(state_.Context(row + 1).rowBack));
  g.uiGothic = c.uiGothic;
  return g;
}

// ---- the class averages ----

std::optional<GridCell> TanaClassGrid::TitleCell(int column) const {
  if (column < 0 || column >= static_cast<int>(columns_.size())) return GridCell{};
  return TanaTitle(TanaClassItemTitle(columns_[static_cast<size_t>(column)]), false);
}

TanaClassCell TanaClassGrid::CellAt(int viewRow, int col) const {
  if (viewRow < 0 || viewRow >= kTanaClassRecords || col < 0 ||
      col >= static_cast<int>(columns_.size()))
    return {};
  // The view row is the table index directly, as class records are not sorted; the list only lends
  // its time style and context.
  TanaClassCell c = TanaClassCellOf(table_[static_cast<size_t>(viewRow)], viewRow,
                                    columns_[static_cast<size_t>(col)], list_.TimeStyle,
                                    list_.ContextOf(state_.Context(viewRow + 1)));
  if (col < 2 && !c.back) c.back = kTanaFixedBack;
  return c;
}

GridCell TanaClassGrid::Cell(int row, int column) const {
  if (state_.drawLock) return {};
  const TanaClassCell c = CellAt(row, column);
  // Pieces, when there are any, take the place of the plain text.
  return ColouredCell(c.pieces.empty() ? c.text : PiecesText(c.pieces), c.font,
                      c.back.value_or(state_.Context(row + 1).rowBack));
}

}  // namespace zelq
