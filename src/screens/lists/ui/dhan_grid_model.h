#pragma once
// The hill-training list's grid: the cells of its DhanList's shown rows as
// a table model, and the delegate that draws the check-type label and the
// black lines at the left of the ruled columns.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "screens/lists/dhan_list.h"

namespace zelq {

class DhanModel : public QAbstractTableModel {
 public:
  DhanModel(DhanList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // White on green; the sort column black on lime.
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  DhanList& list_;
};

class DhanDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;
};

}  // namespace zelq
