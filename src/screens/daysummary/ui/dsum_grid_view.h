#pragma once
// DsumGridView: one owner-drawn grid of the day summary (the main grid
// dgDsum and the balance grid dgDsumS). Every cell is the core's CellPaint,
// painted by the race card's cell painter; cells whose left item is a
// course-group mark draw the group labels instead of a text.

#include <QTableView>

#include <functional>
#include <vector>

#include "foundation/grid_shape.h"
#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

class GridModel;

class DsumGridView : public QTableView {
 public:
  using CellSource = std::function<CellPaint(int col, int row)>;
  // 0 no labels, 1 long course-group labels, 2 short ones in a column.
  using LabelKind = std::function<int(int col)>;
  DsumGridView(CellSource cells, LabelKind labels, QWidget* parent = nullptr);

  // The rows, columns (pixel widths) and row height again.
  void Rebuild(int rows, const std::vector<int>& widths, int rowHeight);
  // Repaints every visible cell.
  void Repaint();
  // The first `n` columns stay in place while the grid scrolls sideways.
  void SetFrozenColumns(int n);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void PlaceFrozen();

  GridShape cells_;
  GridModel* model_;
  QTableView* frozen_;
  int frozenCount_ = 0;
};

}  // namespace zelq
