/*
 * Paints the badge of a check type into a cell, the filled box first and the title over it, with
 * colours and title looked up by the type number.
 */
#include "userdata/ui/check_badge.h"

#include <QPainter>
#include <QRect>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_horses.h"

namespace zelq {

// The painter keeps the changed pen and brush, so a caller that needs its former ones has to save
// and restore them.
void DrawCheckBadge(QPainter* p, const QRect& cell, int type) {
  if (type < 0) return;
  p->setPen(Qt::NoPen);
  p->setBrush(ToQColor(CheckHorseList::CheckHorseTypeColor(type)));
  // Corners of 4 by 4 pixels.
  p->drawRoundedRect(QRect(QPoint(cell.left() + 2, cell.top() + 2), cell.bottomRight()), 2, 2);
  p->setPen(ToQColor(CheckHorseList::CheckHorseTypeFontColor(type)));
  p->drawText(cell.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
              ToQString(CheckHorseList::CheckHorseTypeName(type)));
}

}  // namespace zelq
