/*
 * Paints one cell of the local results grid in layers, taking text, colours, font choice and badge
 * from the model's roles. The order matters, since each layer covers part of the one below.
 */
#include "screens/lists/ui/tfm_xsei_grid.h"

#include <QPainter>
#include <QTableView>

#include "foundation/ui/grid_model.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

// The cell filled, its text drawn 2 pixels in, the check-type badge over
// column 4, the rules the options ask for, the current cell framed in maroon.
void LocalRaceDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
  // The parent must be the table view, otherwise no cell gets the frame.
  const auto* view = qobject_cast<const QTableView*>(parent());
  const QRect r = option.rect;
  painter->save();
  painter->setClipRect(r);
  const QVariant back = index.data(Qt::BackgroundRole);
  // A cell without a background of its own takes gridBack.
  painter->fillRect(r, back.isValid() ? back.value<QBrush>() : QBrush(gridBack));
  QFont f = index.data(grid_role::kUiGothic).toBool() ? uiGothic : option.font;
  // Set either way, so the role overrides any boldness of the chosen font.
  f.setBold(index.data(grid_role::kBold).toBool());
  painter->setFont(f);
  painter->setPen(index.data(Qt::ForegroundRole).value<QBrush>().color());
  painter->drawText(r.adjusted(2, 2, -1, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
  const QVariant badge = index.data(grid_role::kBadgeText);
  if (badge.isValid()) {
    const QRect inside = r.adjusted(2, 2, -2, -2);
    painter->setPen(Qt::NoPen);
    painter->setBrush(index.data(grid_role::kBadgeBack).value<QBrush>());
    painter->drawRoundedRect(inside, 4, 4);
    painter->setPen(index.data(grid_role::kBadgeFont).value<QBrush>().color());
    painter->drawText(r.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, badge.toString());
  }
  // Rules follow the fill, which would hide them; the frame below then covers them on the current
  // cell.
  painter->setPen(QColor(0xC0, 0xC0, 0xC0));
  if (vRules) painter->drawLine(r.topRight(), r.bottomRight());
  if (hRules) painter->drawLine(r.bottomLeft(), r.bottomRight());
  if (view != nullptr && view->currentIndex() == index) {
    painter->setPen(QColor(0x80, 0, 0));
    // A badge leaves its brush set, and drawRect() would fill the whole cell with it.
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(r.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

}  // namespace zelq
