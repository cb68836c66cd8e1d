/*
 * Turns grid positions into painted cells: the delegate asks for the cell of a group and column,
 * the header for the title cell of a section, and both pass it to a SumGridPainter made for that
 * one call. They share the view's grid data by reference, so a repaint shows its current state.
 * Nothing is drawn while the engine is missing or busy, which keeps half-built groups off the
 * screen.
 */
#include "screens/racelist/ui/dlog_sum_grid_delegate.h"

#include <QPainter>
#include <QTableView>

#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_sum_grid_painter.h"

namespace zelq {

void SumGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (data_.engine == nullptr || data_.engine->busy) return;
  const auto* view = qobject_cast<const QTableView*>(option.widget);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  // Model row 0 is passed as row 1. The selected look is asked for only when several cells are
  // selected.
  const SumGridCell cell =
      SumGroupCell(data_, index.column(), index.row() + 1, selected && HasMultiCellSelection(view));
  SumGridPainter(p, option.font, charWidth_()).DrawCell(option.rect, cell, (option.state & QStyle::State_HasFocus) != 0);
}

SumGridHeader::SumGridHeader(const SumGridData& data, QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), data_(data) {
  setSectionsClickable(true);
}

void SumGridHeader::paintSection(QPainter* p, const QRect& rect, int section) const {
  if (data_.engine == nullptr || data_.engine->busy) return;
  SumGridPainter(p, font(), 1).DrawCell(rect, SumTitleCell(data_, section), false);
}

}  // namespace zelq
