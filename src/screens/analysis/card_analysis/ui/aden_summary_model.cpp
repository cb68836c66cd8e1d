/*
 * Supplies and paints the cells of both summary views from one AdenSummary that is built
 * elsewhere. The list model makes one item of each entry in Sums, and the delegate asks either the
 * grid it was given or the list model behind the index for the cell. The list model and the header
 * hold references, so the analysis, the summary and the grid must outlive them. After Sums
 * changes, Reset has to run, or the view keeps its old row count.
 */
#include "screens/analysis/card_analysis/ui/aden_summary_model.h"

#include <QMouseEvent>
#include <QPainter>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/card_analysis/ui/aden_rows_model.h"

namespace zelq {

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
  if (grid_ != nullptr) {
    // With drawOff set the cell stays unpainted, so a repaint during a re-sort does not read sums
    // that are being moved.
    if (grid_->drawOff) return;
    c = grid_->DataCell(index.row(), index.column());
  } else if (const auto* list = qobject_cast<const AdenSumListModel*>(index.model())) {
    if (list->drawOff) return;
    c = list->ItemCell(index.row());
  } else {
    return;
  }
  PaintAdenCell(p, option.rect, c, option.font);
  if ((option.state & QStyle::State_HasFocus) != 0) DrawCursorFrame(p, option.rect);
}

AdenSumHeader::AdenSumHeader(const AdenSumGrid& grid, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), grid_(grid) {
  setSectionsClickable(true);
}

void AdenSumHeader::paintSection(QPainter* p, const QRect& rect, int section) const {
  if (model() == nullptr || grid_.drawOff) return;
  PaintAdenCell(p, rect, grid_.TitleOf(section), font());
}

void AdenSumHeader::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::LeftButton && pressed) {
    const int column = logicalIndexAt(e->position().toPoint());
    // Past the last column logicalIndexAt gives -1; that press is swallowed as well, because the
    // return follows either way.
    if (column >= 0) pressed(column);
    return;
  }
  QHeaderView::mousePressEvent(e);
}

}  // namespace zelq
