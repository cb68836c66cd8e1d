#pragma once
// The list grids of the race list window: dgDlog1 (left), dgDlog2 (main) and
// dgDlogZ (previous runs) are QTableViews over the one grid model each
// showing one grid tag's cells (dlog_grid_cells.h), drawn by one delegate
// that paints what the core cell frame (dlog_list_cells.h) gives. The title row
// is the view's header; grid row r >= 1 is model row r - 1.

#include <QStyledItemDelegate>

#include "foundation/ui/grid_model.h"
#include "screens/racelist/dlog_grid_cells.h"

class QTableView;

namespace zelq {

// A grid's cells shown through the one grid model, with the hint the main
// window asks for.
class DlogGridModel : public DlogGridCells, public GridModel {
 public:
  DlogGridModel(DlogGridShared& shared, int tag, QObject* parent);
};

// Its own delegate: the column and separating rules, the check badges, the
// underline and the multi-cell selection are more than GridCellDelegate paints.
class DlogGridDelegate : public QStyledItemDelegate {
 public:
  DlogGridDelegate(DlogGridShared& shared, DlogGridModel* model, QObject* parent)
      : QStyledItemDelegate(parent), shared_(shared), model_(model) {}
  // dgDlog1DrawCell.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  DlogGridShared& shared_;
  DlogGridModel* model_;
};

// True when the view's selection covers more than one cell (IsMultiCellRect).
bool HasMultiCellSelection(const QTableView* view);

}  // namespace zelq
