#pragma once
// plGrid2 of the race list window: the three-line grid dgDlog4 (tag 4), one
// list row a grid row in three text lines and five column groups, painted
// by ThreeLinePainter over the core cells (dlog_multi_line_cells.h). It sits in
// the list view's place: switched on, the list tabs and their grids hide
// and dgDlog4 shows the same rows.

#include <QObject>

#include <functional>
#include <string_view>

#include "foundation/grid_shape.h"
#include "screens/racelist/dlog_multi_line_cells.h"
#include "screens/racelist/ui/dlog_three_line_painter.h"

class QTableView;

namespace zelq {

class DlogListView;
class GridModel;
struct DlogGridShared;

// dgDlog4's counts and titles; the delegate paints every data cell.
class ThreeLineGrid : public PaintedGridSource {
 public:
  explicit ThreeLineGrid(const DlogGridShared& shared) : shared_(shared) {}
  int RowCount() const override;
  int ColumnCount() const override;
  std::optional<GridCell> TitleCell(int column) const override;

 private:
  const DlogGridShared& shared_;
};

class DlogMultiLine : public QObject {
 public:
  // The grid joins `list`'s panel and follows its rows, columns and layout.
  explicit DlogMultiLine(DlogListView* list);

  QTableView* grid() const { return grid_; }
  // TfmDlog.ThreeLine.
  bool threeLine() const { return threeLine_; }
  // Shows dgDlog4 (or the list tabs) in place; `sumShown`: an aggregation
  // kind is on show, so only the panels change. True when the grid switched
  // on or off with its cursor row copied.
  void spbMultiDispModeClick(bool sumShown);
  // The aggregation period of the race column (InSumPeriod of a yymmdd date).
  std::function<bool(std::string_view)> inSumPeriod;
  // A double click or Enter on a data cell (CurCol, CurRow set).
  std::function<void(int column, int gridRow)> onOpen;
  // Column widths, row heights and the grid font after the list's layout.
  void ApplyLayout();
  int charWidth() const { return charWidth_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class ThreeLineDelegate;
  // dgDlog4MouseDown: CurCol and CurRow of the window follow the press.
  void dgDlog4MouseDown(const QPoint& at);
  void Open();

  DlogListView* list_;
  QTableView* grid_;
  ThreeLineGrid cells_;
  GridModel* model_;
  bool threeLine_ = false;
  int charWidth_ = 6;
};

}  // namespace zelq
