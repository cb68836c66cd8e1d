#pragma once
// The sibling search's two grids as table models that ListCellDelegate
// paints: the upper grid of the rows by birth year (the header white on
// green, an age not searched silver on gray, the sort column on lime) and
// the lower grid of the selected row's foals.

#include <QAbstractTableModel>
#include <vector>

#include "screens/pedigree/bro_list.h"

namespace zelq {

class BroUpperModel : public QAbstractTableModel {
 public:
  BroUpperModel(BroList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool dispMaster = false;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  // Every cell and the header drawn again.
  void Redraw();

 private:
  BroList& list_;
};

class BroLowerModel : public QAbstractTableModel {
 public:
  BroLowerModel(BroList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  bool dispMaster = false;
  // The row shown and its non-empty slots, youngest first.
  void Show(int row, std::vector<int> list);
  int row() const { return row_; }
  int SlotOf(int gridRow) const;
  void Redraw();

 private:
  BroList& list_;
  int row_ = -1;
  std::vector<int> slots_;
};

}  // namespace zelq
