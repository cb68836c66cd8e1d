#pragma once
// The pedigree search's grid dgDhin: its model (one listed breeding horse a
// row, the twelve columns) and its delegate, which draws each cell as the
// core's cells (hin_cells.h) give it.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "screens/pedigree/hin_search.h"

namespace zelq {

class HinModel : public QAbstractTableModel {
 public:
  HinModel(HinSearch& search, QObject* parent) : QAbstractTableModel(parent), search_(search) {}
  int rowCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : search_.count();
  }
  int columnCount(const QModelIndex& parent = {}) const override {
    return parent.isValid() ? 0 : kHinColumns;
  }
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The row a model index shows; null outside the list.
  THinData* RowAt(const QModelIndex& index) const;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  bool stripes = false;
  bool checkMares = false;  // the broodmares coloured by the check-sire list

 private:
  HinSearch& search_;
};

class HinGridDelegate : public QStyledItemDelegate {
 public:
  HinGridDelegate(HinModel* model, HinSearch& search, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), search_(search) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  HinModel* model_;
  HinSearch& search_;
};

}  // namespace zelq
