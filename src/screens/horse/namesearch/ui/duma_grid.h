#pragma once
// The horse-name search's grid dgDuma: its model (one listed horse a row,
// the 15 columns) and its delegate, which draws each cell as the core's
// cells (duma_cells.h) give it.

#include <QAbstractTableModel>
#include <QStyledItemDelegate>

#include "screens/horse/namesearch/duma_search.h"

namespace zelq {

class DumaModel : public QAbstractTableModel {
 public:
  DumaModel(DumaSearch& search, QObject* parent) : QAbstractTableModel(parent), search_(search) {}
  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() || deleting ? 0 : search_.count(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : kDumaColumns; }
  QVariant headerData(int section, Qt::Orientation o, int role) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The row a model index shows; null outside the list.
  DumaRow* RowAt(const QModelIndex& index) const;
  void Reset() {
    beginResetModel();
    endResetModel();
  }
  bool stripes = false;
  bool checkHorseColor = false;
  // While set nothing is drawn (rows are being deleted).
  bool deleting = false;

 private:
  DumaSearch& search_;
};

class DumaGridDelegate : public QStyledItemDelegate {
 public:
  DumaGridDelegate(DumaModel* model, DumaSearch& search, QObject* parent)
      : QStyledItemDelegate(parent), model_(model), search_(search) {}
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 private:
  DumaModel* model_;
  DumaSearch& search_;
};

}  // namespace zelq
