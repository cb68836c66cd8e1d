#pragma once
// The two grids of the race-card rankings, dgDerk1 (left, Tag 1) and
// dgDerk2 (right, Tag 2): the grid model shows the core's counts (the title
// row is row 0) and the one delegate paints both from the core's cell model
// (dgDerk2DrawCell).

#include <QStyledItemDelegate>
#include <QTableView>

#include "screens/analysis/card_rankings/other/derk_cells.h"

namespace zelq {

class DerkRanking;
class DerkCellDelegate;
class GridModel;
class FrozenColumns;

class DerkGridView : public QTableView {
  Q_OBJECT

 public:
  // `tag` 1 the left grid, 2 the right one.
  DerkGridView(DerkRanking& ranking, int tag, const bool& drawLock, QWidget* parent = nullptr);

  int tag() const { return tag_; }
  // Rows and columns again from the ranking's rows and item list.
  void Reset();
  void SetFixedColumns(int n);
  // Columns shown in the viewport right of the fixed ones.
  int VisibleColumnCount() const;
  // The selection covers more than one cell.
  bool MultiSelection() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  DerkGrid cells_;
  GridModel* model_;
  DerkCellDelegate* delegate_;
  FrozenColumns* frozen_;
  int tag_;
};

}  // namespace zelq
