/*
 * Draws a grid cell from the CellPaint its window hands out by row and column, not from the item's
 * own text. Focus is added here at paint time, since it depends on the view's current state.
 */
#include "screens/matchups/ui/taisen_cell_delegate.h"

#include <QAbstractItemView>

#include "app/ui/font_mapping.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {

DtaiCellDelegate::DtaiCellDelegate(CellOf cellOf, QObject* parent)
    : QStyledItemDelegate(parent), cellOf_(std::move(cellOf)), ui_(MapFont("MS UI Gothic", 9)) {}

void DtaiCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  CellPaint cell = cellOf_(index.row(), index.column());
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  cell.focusFrame = view != nullptr && view->hasFocus() && view->currentIndex() == index;
  // Names and comments in "MS UI Gothic" of the grid font's size.
  QFont ui = ui_;
  // A QFont has its size in points or in pixels and reports -1 for the other, so just the valid
  // one is copied.
  if (option.font.pointSizeF() > 0) ui.setPointSizeF(option.font.pointSizeF());
  if (option.font.pixelSize() > 0) ui.setPixelSize(option.font.pixelSize());
  PaintCardCell(*painter, option.rect, cell, option.font, ui);
}

}  // namespace zelq
