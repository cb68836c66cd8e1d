/*
 * Draws one cell of a summary grid straight from the cell source rather than from the model's data
 * roles. The background goes first, then the rule and the clipped text, and the focus frame last
 * so that nothing covers it.
 */
#include "screens/horse/search/ui/suma_summary_grids.h"

#include <QPainter>

#include "app/ui/font_mapping.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {

void AumaDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const AumaCell cell = cells_.CellAt(index.row() + 1, index.column());
  const QRect whole = option.rect;
  QRect r = whole;
  p->save();
  p->fillRect(r, ToQColor(cell.background));
  if (cell.leftRule) {
    p->fillRect(QRect(r.left(), r.top(), 1, r.height()), Qt::black);
    r.setLeft(r.left() + 1);
  }
  QFont font = option.font;
  if (cell.narrow) font = MapFont("MS UI Gothic", option.font.pointSize() > 0 ? option.font.pointSize() : 9);
  p->setFont(font);
  p->setPen(ToQColor(cell.color));
  p->setClipRect(r);
  p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(cell.text));
  p->setClipping(false);
  if ((option.state & QStyle::State_HasFocus) != 0) {
    p->setPen(ToQColor(0x000080));
    p->setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel outside the rectangle, hence the
    // shrink.
    p->drawRect(whole.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace zelq
