/*
 * Paints the cells of the list's grid. A cell whose model data sets the label role is drawn here
 * as a rounded box from its own background, foreground and text; any other cell goes to Qt's
 * standard delegate.
 */
#include "screens/lists/training/ui/dhan_grid_model.h"

#include <QBrush>
#include <QPainter>

#include "app/tvlm.h"
#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/lists/training/dhan_cells.h"

namespace zelq {

namespace {

// A cell drawn as the check type's rounded label (column 4).
constexpr int kDhanCellLabelRole = grid_role::kTag;

Color DhanGridBack() { return static_cast<Color>(Vlm().MainWindow.BackColor); }

}  // namespace

void DhanDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  if (index.data(kDhanCellLabelRole).toBool()) {
    painter->save();
    // The box is smaller than the cell and has round corners, so the whole cell is filled first to
    // leave nothing old around it.
    painter->fillRect(option.rect, ToQColor(DhanGridBack()));
    const QRect box = option.rect.adjusted(1, 2, -1, -2);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.data(Qt::BackgroundRole).value<QBrush>());
    painter->drawRoundedRect(box, 3, 3);
    painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
    painter->drawText(box, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
    painter->restore();
  } else {
    QStyledItemDelegate::paint(painter, option, index);
  }
  // Drawn after the cell's content, whose background would otherwise cover the line.
  if (DhanColumnRuled(index.column())) {
    painter->save();
    painter->setPen(Qt::black);
    painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
    painter->restore();
  }
}

}  // namespace zelq
