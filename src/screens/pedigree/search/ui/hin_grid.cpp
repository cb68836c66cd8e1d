/*
 * Paints one grid cell at a time from what the cell source returns for that model row and column,
 * so text, colour and background are decided there and looked up again at every repaint.
 */
#include "screens/pedigree/search/ui/hin_grid.h"

#include <QPainter>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"

namespace zelq {
void HinGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const {
  if (cells_.RowAt(index.row()) == nullptr) return;
  const HinCell cell = cells_.CellOf(index.row(), index.column());
  const QRect r = option.rect;
  p->save();
  p->fillRect(r, ToQColor(cell.background));
  p->setFont(option.font);
  p->setPen(ToQColor(cell.color));
  p->setClipRect(r);
  p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
              ToQString(cell.text));
  p->setClipping(false);
  // Drawn last and with the clip off, so neither the background nor the text can cover the frame.
  if ((option.state & (QStyle::State_HasFocus | QStyle::State_Selected)) != 0)
    DrawCursorFrame(p, r);
  p->restore();
}

}  // namespace zelq
