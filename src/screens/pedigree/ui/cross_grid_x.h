#pragma once
// The cross grid "dgCross" of the nine-generation pedigree table: a header
// row (the sort column black on lime) and one row per cross, painted from
// the cells of screens/pedigree/ketto_x_cells.h; the focused cell framed in
// maroon; the hints of column 0 and 2 for the program's hint handler.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QTableView>

#include "screens/pedigree/ketto_x_cells.h"

namespace zelq {

class CrossGridModel : public QAbstractTableModel {
 public:
  CrossGridModel(const KettoTableX& table, const KettoXOptions& options, QObject* parent)
      : QAbstractTableModel(parent), table_(table), options_(options) {}
  int rowCount(const QModelIndex& = {}) const override;
  int columnCount(const QModelIndex& = {}) const override { return kCrossGridColumns; }
  QVariant data(const QModelIndex& index, int role) const override;
  // The rows changed (a rebuild or a sort) or only their colours.
  void Reset();
  void Repaint();

 private:
  const KettoTableX& table_;
  const KettoXOptions& options_;
};

class CrossGridDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

// The grid: no headers of its own (row 0 is the header row), not edited.
QTableView* NewCrossGrid(QWidget* parent, CrossGridModel* model);

}  // namespace zelq
