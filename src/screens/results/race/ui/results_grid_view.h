#pragma once
// ResultsGridView: the results window's owner-drawn grid (dgDsei). Row 0
// holds the item titles, row r the runner of row r; every cell is the
// core's ResultGridCell painted by the race card's cell painter. Columns
// follow the column map of the window's current tab.

#include <QTableView>

#include <functional>
#include <vector>

#include "screens/results/race/results_grid_shape.h"

namespace zelq {

class ResultsScreen;
class GridModel;
class FrozenColumns;
struct ResultGridState;

class ResultsGridView : public QTableView {
 public:
  ResultsGridView(ResultsScreen& screen, const ResultGridState& state, QWidget* parent = nullptr);

  // The race or the tab changed: rows, columns, widths and heights again.
  // `widths` holds each column's width in pixels.
  void Rebuild(const std::vector<int>& widths);
  // Puts the cursor on grid row `row` (1..runners).
  void SelectRow(int row);
  // The grid's character unit in pixels.
  int CharUnit() const;
  // The first `n` columns stay in place while the grid scrolls sideways.
  void SetFixedColumns(int n);
  int fixedColumns() const;
  // The fixed columns laid out again after the widths were set with the
  // header's signals held back (SetTableSizes).
  void PlaceFixedColumns();
  // The columns right of the fixed ones that are wholly in view.
  int VisibleColumnCount() const;
  // A left press on a header cell: its column.
  std::function<void(int column)> onHeaderPressed;
  // The left button released near the header row (where columns are
  // dragged wider or narrower): the widths are to be kept.
  std::function<void()> onWidthsReleased;
  // The grid's size changed.
  std::function<void()> onResized;
  // The text a left press on a cell (row, column) drags to other windows;
  // an empty text starts no drag.
  std::function<QString(int row, int column)> dragText;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The cursor's column kept clear of the fixed columns.
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

 private:
  ResultsGridShape cells_;
  GridModel* model_;
  FrozenColumns* frozen_;
  int resizing_ = -1;  // the column whose right edge is dragged
  QString dragText_;   // the pressed cell's text while a drag may start
  QPoint dragStart_;

  // The column whose right edge lies under a point of the header row, -1.
  int EdgeAt(QPoint at) const;
};

}  // namespace zelq
