/*
 * Supplies the text and drawing of runner grid cells. The model's text and the painter's look both
 * come from the model's one cell function, asked afresh on each call, so nothing is cached here.
 */
#include "screens/raceday/ui/runner_cell_grid.h"

#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

QVariant RunnerCellModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole) return {};
  return ToQString(cell_(index.row(), index.column()).text);
}

void RunnerCellPainter::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const CheckHorseCellLook look = model_.Look(index);
  const QRect r = option.rect;
  p->save();
  p->fillRect(r, ToQColor(look.brush));
  QFont font = option.font;
  // A 9 point font becomes 8; the floor of 1 keeps the size positive, as setPointSizeF requires.
  if (look.smaller) font.setPointSizeF(std::max(font.pointSizeF() - 1, 1.0));
  p->setFont(font);
  if (look.typeBadge) {
    p->setPen(Qt::NoPen);
    p->setBrush(ToQColor(look.badge));
    p->drawRoundedRect(r.adjusted(2, 2, 0, 0), 4, 4);
    p->setPen(ToQColor(look.textColor));
    p->drawText(r.adjusted(1, 1, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(look.text));
  } else {
    p->setPen(ToQColor(look.textColor));
    p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, ToQString(look.text));
  }
  if ((option.state & QStyle::State_HasFocus) != 0 && index.row() > 0) {
    p->setPen(QColor(0x80, 0x00, 0x00));
    p->setBrush(Qt::NoBrush);
    // A one-pixel pen draws one pixel beyond the rectangle's width and height, so both shrink by 1
    // to stay inside the cell.
    p->drawRect(r.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace zelq
