/*
 * Paints one grid cell from what the core's cells give for it: background, text in its font and
 * colour, check badge and, on the focused cell, a frame. The cell is worked out at each painting,
 * so a repaint is enough to show changed data.
 */
#include "screens/horse/namesearch/ui/duma_grid.h"

#include <QBrush>
#include <QPainter>

#include "app/ui/font_mapping.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/namesearch/duma_cells.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_badge.h"

namespace zelq {
namespace {

constexpr char kDumaNarrowFont[] = "MS UI Gothic";
constexpr Color kDumaFocusFrame = 0x000080;  // maroon

}  // namespace

void DumaGridDelegate::paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (cells_.RowAt(index.row()) == nullptr) return;
  const DumaCell cell = cells_.CellOf(index.row(), index.column());
  const QRect r = option.rect;
  p->save();
  p->fillRect(r, ToQColor(cell.background));
  QFont font = option.font;
  // A font sized in pixels reports a point size of -1, hence the fallback to 9.
  if (cell.narrow) font = MapFont(kDumaNarrowFont, option.font.pointSize() > 0 ? option.font.pointSize() : 9);
  p->setFont(font);
  p->setPen(ToQColor(cell.color));
  p->setClipRect(r);
  p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(cell.text));
  p->setClipping(false);
  DrawCheckBadge(p, r, cell.badgeType);
  if ((option.state & QStyle::State_HasFocus) != 0) {
    p->setPen(ToQColor(kDumaFocusFrame));
    p->setBrush(Qt::NoBrush);
    // Qt's drawRect reaches one pixel beyond the given width and height, so the frame is drawn one
    // smaller to stay inside the cell.
    p->drawRect(r.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace zelq
