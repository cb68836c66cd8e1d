/*
 * Paints the cells of the run grid from the screen's cell model. For each cell it turns the view
 * column into an item number, tells the screen where the cell stands, and paints the answer in
 * layers: the cell, then its lap text, then the grid lines. The column list, the number of fixed
 * columns and the line switches must match the view's columns when it paints.
 */
#include "screens/horse/data/ui/uma_grid_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "screens/horse/data/ui/uma_window.h"
#include "screens/horse/data/uma_data_screen.h"
#include "screens/racecard/card/ui/card_grid_painter.h"

namespace zelq {

UmaGridDelegate::UmaGridDelegate(UmaDataScreen& screen, QObject* parent)
    : QStyledItemDelegate(parent), screen_(screen), uiFont_(MapFont(SJ(u8"MS UI Gothic"), 9)) {}

int UmaGridDelegate::ItemOfColumn(int column) const {
  // Columns outside the list give 255: with three items, columns 0 to 2 give their items and
  // column 3 gives 255.
  return column >= 0 && column < static_cast<int>(items_.size()) ? items_[static_cast<size_t>(column)] : 255;
}

void UmaGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  UmaCellPlace place;
  // The screen counts rows from 1, the model from 0, so the top row is passed as 1.
  place.row = index.row() + 1;
  // Without a view the cell counts as neither focused nor in the current row.
  place.focused = view != nullptr && view->currentIndex() == index;
  place.currentRow = view != nullptr && view->currentIndex().row() == index.row();
  // With fixed_ at 2, columns 0 and 1 are fixed.
  place.fixedColumn = index.column() < fixed_;
  const UmaCell cell = screen_.dgUDSDrawCell(ItemOfColumn(index.column()), place);
  PaintCardCell(*painter, option.rect, cell, option.font, uiFont_);
  if (cell.laps) {
    // The view uses one painter for many cells, so the font, brush and pen set here are put back.
    painter->save();
    painter->setFont(option.font);
    painter->setBrush(ToQColor(cell.style.back));
    TfmDUMA::DrawLapCell(cell.text, *painter, cell.lapPad, option.rect);
    painter->restore();
  }
  // Drawn last, so the cell's ground cannot cover them. QRect's right and bottom edges lie inside
  // the cell: one 50 wide starting at 0 gets its line at 49, and the next cell does not paint over
  // it.
  if (vLines_ || hLines_) {
    painter->save();
    painter->setPen(QColor(Qt::gray));
    const QRect r = option.rect;
    if (vLines_) painter->drawLine(r.topRight(), r.bottomRight());
    if (hLines_) painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
  }
}

}  // namespace zelq
