#pragma once
// The rows of the card analysis's grids: one row per shown runner in the
// display direction, one column per column of the grid's list.

#include <QAbstractTableModel>
#include <vector>

#include "screens/analysis/card_analysis/aden_texts.h"

namespace zelq {

class AdenRowsModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  AdenRowsModel(const CardAnalysis& a, const std::vector<AdenColumn>& columns, QObject* parent);

  void SetColumns(const std::vector<AdenColumn>& columns);
  // The rows or the runners changed.
  void Reset();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  const CardAnalysis& a_;
  const std::vector<AdenColumn>* columns_;
};

}  // namespace zelq
