#pragma once
// The offspring list's grid: the cells of its DsnkList's rows, in the
// columns of the current tab, as a table model that ListCellDelegate paints.

#include <QAbstractTableModel>

#include "screens/pedigree/dsnk_columns.h"

namespace zelq {

class DsnkModel : public QAbstractTableModel {
 public:
  DsnkModel(DsnkList& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  // White on green; the sort item black on lime.
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The options the cells follow, read when the grid is laid out.
  DsnkCellOptions options;
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  DsnkList& list_;
};

}  // namespace zelq
