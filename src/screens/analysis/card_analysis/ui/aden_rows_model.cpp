#include "screens/analysis/card_analysis/ui/aden_rows_model.h"

#include "foundation/ui/qt_text.h"

namespace zelq {

AdenRowsModel::AdenRowsModel(const CardAnalysis& a, const std::vector<AdenColumn>& columns,
                             QObject* parent)
    : QAbstractTableModel(parent), a_(a), columns_(&columns) {}

void AdenRowsModel::SetColumns(const std::vector<AdenColumn>& columns) {
  beginResetModel();
  columns_ = &columns;
  endResetModel();
}

void AdenRowsModel::Reset() {
  beginResetModel();
  endResetModel();
}

int AdenRowsModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : a_.RowCount();
}

int AdenRowsModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_->size());
}

QVariant AdenRowsModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  const int runner = a_.RowToRunner(index.row() + 1);
  if (runner < 0 || index.column() >= columnCount()) return {};
  const AdenColumn& c = (*columns_)[static_cast<size_t>(index.column())];
  return ToQString(c.text(a_, a_.Runners[static_cast<size_t>(runner)]));
}

QVariant AdenRowsModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= columnCount()) {
    return {};
  }
  return Q((*columns_)[static_cast<size_t>(section)].title);
}

}  // namespace zelq
