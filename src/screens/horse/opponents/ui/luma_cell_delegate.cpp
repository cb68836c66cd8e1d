/*
 * Paints one grid cell from the data roles of its index, without calling the base class painter.
 * The layers go down in a fixed order: background, text, optional box, then the cursor frame, so
 * each later one lies over the earlier. Colours missing from the item fall back to the view's
 * palette. Painter changes are kept between save and restore, so they do not reach the next cell.
 */
#include "screens/horse/opponents/ui/luma_cell_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"

namespace zelq {

void LumaCellDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const QRect cell = option.rect;
  p->save();
  const QVariant back = index.data(Qt::BackgroundRole);
  p->fillRect(cell, back.canConvert<QBrush>() ? back.value<QBrush>() : option.palette.base());
  const QVariant fore = index.data(Qt::ForegroundRole);
  p->setPen(fore.canConvert<QBrush>() ? fore.value<QBrush>().color()
                                      : option.palette.text().color());
  p->setFont(option.font);
  const QString text = index.data(Qt::DisplayRole).toString();
  const QRect inner = cell.adjusted(2, 0, -2, 0);
  p->drawText(inner, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, text);
  const QString box = index.data(luma_role::kBox).toString();
  if (!box.isEmpty()) {
    const QFontMetrics fm(option.font);
    const QColor boxBack = index.data(luma_role::kBoxBack).value<QColor>();
    const QColor boxFore = index.data(luma_role::kBoxFore).value<QColor>();
    if (index.data(luma_role::kBadge).toBool()) {
      // The width comes from two wide letters and not from the box text, so badges line up from
      // row to row. With "WW" 24 pixels wide, width is 30; in a cell spanning x 0 to 99 the badge
      // covers 69 to 96.
      const int width = fm.horizontalAdvance(QStringLiteral("WW")) + 6;
      const QRect badge(cell.right() - width, cell.top() + 2, width - 2, cell.height() - 4);
      p->setPen(Qt::black);
      p->setBrush(boxBack);
      p->drawRoundedRect(badge, 4, 4);
      p->setPen(boxFore);
      p->drawText(badge, Qt::AlignCenter | Qt::TextSingleLine, box);
    } else {
      const int left = inner.left() + fm.horizontalAdvance(text) + 6;
      const QRect mark(left, cell.top() + 1, fm.horizontalAdvance(box) + 2, cell.height() - 2);
      p->fillRect(mark, boxBack);
      p->setPen(boxFore);
      p->drawText(mark, Qt::AlignCenter | Qt::TextSingleLine, box);
    }
  }
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  // Drawn last so that neither the background nor a box covers the frame.
  if (view != nullptr && view->currentIndex() == index) DrawCursorFrame(p, cell);
  p->restore();
}

}  // namespace zelq
