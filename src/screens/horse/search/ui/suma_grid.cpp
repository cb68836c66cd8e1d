/*
 * Paints one grid cell at a time from the SumaCell its model supplies. The layers go down in a
 * fixed order: separator, background, silks picture or text, check badge, click-row underline,
 * focus frame, so later ones stay visible over earlier ones. The window steers the painting
 * through the public clickRow and busy members.
 */
#include "screens/horse/search/ui/suma_grid.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>
#include <QPainter>

#include "app/ui/font_mapping.h"
#include "app/ui/silks.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_items.h"
#include "screens/horse/search/suma_settings.h"
#include "userdata/check_lists_state.h"
#include "userdata/ui/check_badge.h"

namespace zelq {
namespace {

constexpr char kNarrowFont[] = "MS UI Gothic";

// A selected cell inside a selection of several cells.
bool InMultiCellSelection(const QStyleOptionViewItem& option, const QModelIndex& index) {
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  if (view == nullptr || view->selectionModel() == nullptr) return false;
  // isSelected comes first, so the full index list is built only for selected cells.
  return view->selectionModel()->isSelected(index) && view->selectionModel()->selectedIndexes().size() > 1;
}

}  // namespace

void SumaGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  dgSumaDrawCell(painter, option, index);
}

void SumaGridDelegate::dgSumaDrawCell(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  if (busy || model_->HorseAt(index) == nullptr) return;
  SumaCell cell = model_->CellAt(index);
  const QRect whole = option.rect;
  QRect r = whole;
  p->save();
  if (model_->SeparatorAt(index.column())) {
    p->fillRect(QRect(r.left(), r.top(), 1, r.height() + 1), Qt::black);
    // The separator takes the cell's first pixel column: a cell starting at x 100 has its line
    // there and its content from 101.
    r.setLeft(r.left() + 1);
  }
  const bool multi = InMultiCellSelection(option, index);
  // Set before the fill and the silks, so both use navy; a single selected cell keeps its own
  // colours.
  if (multi) {
    cell.color = suma_color::kWhite;
    cell.background = suma_color::kNavy;
  }
  p->fillRect(r, ToQColor(cell.background));
  if (cell.silks) {
    QImage picture;
    TXuma* h = model_->HorseAt(index);
    LoadFukuImage(h->UXOwnrCode, &picture, cell.background);
    p->drawImage(r.adjusted(5, 1, -5, -1), picture, QRect(1, 1, 49, 49));
  } else {
    QFont font = option.font;
    if (cell.narrow) {
      // Qt reports a point size of -1 for a font sized in pixels, hence the fallback to 9.
      font = MapFont(kNarrowFont, option.font.pointSize() > 0 ? option.font.pointSize() : 9);
    }
    p->setFont(font);
    p->setPen(ToQColor(cell.color));
    p->setClipRect(r);
    p->drawText(r.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ToQString(cell.text));
    p->setClipping(false);
  }
  DrawCheckBadge(p, r, cell.badgeType);
  // Model rows count from 0 and clickRow from 1, so its initial 0 underlines no row.
  if (flags_.IsOn(suma_flag::kUnderline) && index.row() + 1 == clickRow) {
    p->fillRect(QRect(whole.left(), whole.bottom() - 1, whole.width() + 1, 1), Qt::black);
  }
  if ((option.state & QStyle::State_HasFocus) != 0) {
    p->setPen(ToQColor(suma_color::kMaroon));
    p->setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size; the -1s keep the
    // frame inside the cell.
    p->drawRect(whole.adjusted(0, 0, -1, -1));
  }
  p->restore();
}

}  // namespace zelq
