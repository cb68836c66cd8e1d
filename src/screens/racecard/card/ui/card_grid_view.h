#pragma once
// CardGridView: one of the race card's two owner-drawn grids (dgDen0 on the
// left, dgWork on the right). Row 0 holds the captions, row r runner r; every
// cell is drawn by PaintCardCell from the core's CardGridCell. Columns come
// from the card's current tab (column codes, the split count and, for the
// group lines, the layout item of each column).

#include <QFont>
#include <QTableView>
#include <vector>

#include "screens/racecard/card/card_cell_style_grid.h"
#include "screens/racecard/card/card_grid_shape.h"

namespace zelq {

class RaceCard;
class GridModel;

// The grids' fonts at the table size of the settings: the grid font, and
// "MS UI Gothic" for the texts drawn in it.
struct CardGridFonts {
  QFont grid;
  QFont ui;
};
CardGridFonts MakeCardGridFonts();

class CardGridView : public QTableView {
 public:
  // `rightGrid`: this is dgWork, whose columns follow the split.
  CardGridView(RaceCard& card, bool rightGrid, QWidget* parent = nullptr);
  ~CardGridView() override;

  // The columns of the tab; `args` carries the layout items and the
  // multi-run flags (its columns pointer is set here).
  void SetColumns(std::vector<int> columns, int split, GridCellArgs args = {});
  // The columns the card's column expansion built (card.columns): codes,
  // split and the layout entry of each column.
  void SetColumnsFromCard();
  // Runner count or columns changed: rows, widths and heights again.
  void Rebuild();

  RaceCard& card() { return card_; }
  const CardDrawState& drawState() const { return state_; }
  // The cell as the handler decides it (for tests and outputs of the screen).
  CellPaint CellAt(int col, int row, bool selected, bool focused) const;
  // Pixel width of a column of `chars` characters (unit x chars + CellSize + 4).
  int ColumnPixels(int chars) const;
  // After the user dragged a column border of the caption row to a new width.
  std::function<void()> onColumnDragged;
  // Default width in characters of column code `code` (runner or past-run item).
  int ColumnChars(int code) const;
  // The column code of column `col` of this grid (the right grid's columns
  // follow the split); -1 outside.
  int CodeAt(int col) const;
  bool isRightGrid() const { return rightGrid_; }
  // Column codes of both grids, left grid first.
  const std::vector<int>& columns() const { return columns_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A column border of the caption row (within 3 pixels) is dragged to
  // resize its column.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  friend class CardGridDelegate;
  int FirstColumn() const;
  // The column whose right border lies at viewport x (caption row), or -1.
  int BorderColumnAt(const QPoint& p) const;
  // The dragged column follows the mouse; false when no column is dragged.
  bool DragTo(QMouseEvent* event);
  int ColumnCount() const;

  RaceCard& card_;
  bool rightGrid_;
  std::vector<int> columns_;
  int split_ = 0;
  GridCellArgs args_;
  CardDrawState state_;
  CardGridShape cells_;
  GridModel* model_;
  QFont gridFont_, uiFont_;
  int unit_ = 8;
  int dragColumn_ = -1;
  int dragStartX_ = 0;
  int dragStartWidth_ = 0;
};

}  // namespace zelq
