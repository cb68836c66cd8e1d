#include "screens/analysis/card_analysis/ui/aden_summary_model.h"

#include <QMouseEvent>
#include <QPainter>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"

namespace zelq {

AdenSumModel::AdenSumModel(const CardAnalysis& a, const AdenSummary& s, QObject* parent)
    : QAbstractTableModel(parent), a_(a), s_(s), options_(AdenCellOptionsFromSettings()) {}

void AdenSumModel::SetColumns(std::vector<int> columns) {
  beginResetModel();
  columns_ = std::move(columns);
  endResetModel();
}

int AdenSumModel::ColumnKind(int column) const {
  return column >= 0 && column < columnCount() ? columns_[static_cast<size_t>(column)] : -1;
}

void AdenSumModel::Reset() {
  beginResetModel();
  endResetModel();
}

AdenCell AdenSumModel::TitleCell(int column) const {
  return AdenSumTitleCell(s_, ColumnKind(column));
}

AdenCell AdenSumModel::DataCell(int row, int column) const {
  return AdenSumDataCell(a_, s_, row + 1, ColumnKind(column), options_);
}

int AdenSumModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(s_.Sums.size());
}

int AdenSumModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant AdenSumModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !IsAdenCellRole(role)) return {};
  return AdenCellRole(DataCell(index.row(), index.column()), role);
}

void AdenSumModel::multiData(const QModelIndex& index, QModelRoleDataSpan roles) const {
  FillAdenCellRoles(*this, index, roles, [&] { return DataCell(index.row(), index.column()); });
}

QVariant AdenSumModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
  if (role == Qt::DisplayRole) return ToQString(TitleCell(section).text);
  return {};
}

AdenSumListModel::AdenSumListModel(const CardAnalysis& a, const AdenSummary& s, QObject* parent)
    : QAbstractListModel(parent), a_(a), s_(s), options_(AdenCellOptionsFromSettings()) {}

void AdenSumListModel::Reset() {
  beginResetModel();
  endResetModel();
}

AdenCell AdenSumListModel::ItemCell(int item) const {
  return AdenSumListCell(a_, s_, item, options_);
}

int AdenSumListModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(s_.Sums.size());
}

QVariant AdenSumListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  if (role == Qt::DisplayRole) return ToQString(ItemCell(index.row()).text);
  return {};
}

void AdenSumDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  AdenCell c;
  if (const auto* grid = qobject_cast<const AdenSumModel*>(index.model())) {
    if (grid->drawOff) return;
    c = grid->DataCell(index.row(), index.column());
  } else if (const auto* list = qobject_cast<const AdenSumListModel*>(index.model())) {
    if (list->drawOff) return;
    c = list->ItemCell(index.row());
  } else {
    return;
  }
  PaintAdenCell(p, option.rect, c, option.font);
  if ((option.state & QStyle::State_HasFocus) != 0) DrawCursorFrame(p, option.rect);
}

AdenSumHeader::AdenSumHeader(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
  setSectionsClickable(true);
}

void AdenSumHeader::paintSection(QPainter* p, const QRect& rect, int section) const {
  const auto* m = qobject_cast<const AdenSumModel*>(model());
  if (m == nullptr || m->drawOff) return;
  PaintAdenCell(p, rect, m->TitleCell(section), font());
}

void AdenSumHeader::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed) {
    const int column = logicalIndexAt(e->position().toPoint());
    if (column >= 0) pressed(column);
    return;
  }
  QHeaderView::mousePressEvent(e);
}

}  // namespace zelq
