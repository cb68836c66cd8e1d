#pragma once
// The list grids of the race list window: dgDlog1 (left), dgDlog2 (main) and
// dgDlogZ (previous runs) are QTableViews over one model class each showing
// one grid tag's columns of the window's rows, drawn by one delegate that
// paints what the core cell frame (list_cells.h) gives. The title row is
// the view's header; grid row r >= 1 is model row r - 1.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include <string>

#include "screens/racelist/list_cells.h"

class QTableView;

namespace zelq {

// What the three grids share: the rows, columns, switches and sources.
struct DlogGridShared {
  ListGridData data;
  ListFrameOptions options;
  ListItemState state;
  ListItemSource* source = nullptr;
  bool busy = false;  // Busy: nothing is painted
};

class DlogGridModel : public QAbstractTableModel {
 public:
  DlogGridModel(DlogGridShared& shared, int tag, QObject* parent)
      : QAbstractTableModel(parent), shared_(shared), tag_(tag) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  int tag() const { return tag_; }
  int ItemAt(int column) const;
  // dgDlog1GetEditText of a cell (grid row = model row + 1).
  std::string GetEditText(int column, int gridRow, std::string_view request) const;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  int fixedColumns = 0;

 private:
  DlogGridShared& shared_;
  int tag_;
};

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
