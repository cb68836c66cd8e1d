/*
 * Paints the cells of both grids of the time analysis, the race list and the class averages. The
 * delegate takes base colours, font and plain text from the model's roles, then asks the cell
 * source of its grid for coloured pieces, labels and badges. Selection and exclusion override
 * those colours, and the cursor underline and focus frame go on top. The lock, the underline
 * switch and the last rows come from the shared grid state.
 */
#include "screens/analysis/time/ui/tana_window_grid.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QPainter>
#include <algorithm>

#include "app/tvlm.h"
#include "app/ui/font_mapping.h"
#include "foundation/color.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/check_badge.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

namespace {

// Blue is in the high byte and red in the low one, so navy is 0x800000 and maroon 0x000080.
constexpr Color kTanaSilver = 0xC0C0C0, kTanaNavy = 0x800000, kTanaMaroon = 0x000080;

// The size never falls below 6, however small the grid font setting is.
QFont TanaFont(bool uiGothic) {
  return MapFont(uiGothic ? std::string_view("MS UI Gothic") : SJ(u8"ＭＳ ゴシック"),
                 std::max(6, Vlm().GridFontSize(1)));
}

}  // namespace

QVariant TanaCellFont(const GridCell& c) {
  return c.font ? QVariant(TanaFont(c.uiGothic)) : QVariant();
}

// ---- painting ----

namespace {

// Pieces one after another from 2 pixels in, each in its own colours.
void DrawPieces(QPainter* p, const QRect& cell, const std::vector<TanaPiece>& pieces,
                const QColor& font) {
  // Each piece starts where the previous one ended. Nothing here stops at the cell's edge; the
  // clip set in paint cuts off the rest.
  int x = cell.left() + 2;
  const QFontMetrics m(p->font());
  for (const TanaPiece& piece : pieces) {
    const QString text = ToQString(piece.text);
    const int w = m.horizontalAdvance(text);
    const QRect box(x, cell.top(), w, cell.height());
    if (piece.back) p->fillRect(box, ToQColor(*piece.back));
    p->setPen(piece.font ? ToQColor(*piece.font) : font);
    p->drawText(box.adjusted(0, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    x += w;
  }
}

// A cell's text 2 pixels in from the left and top, clipped to the cell.
void DrawCellText(QPainter* p, const QRect& cell, const QString& text, const QColor& font) {
  p->setPen(font);
  p->drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
}

}  // namespace

void TanaDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  // Returns before save(), so the painter's state stays balanced.
  if (state_.drawLock) return;
  painter->save();
  painter->setClipRect(option.rect);
  const bool selected = (option.state & QStyle::State_Selected) != 0;
  const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
  // A single selected cell keeps its normal colours and gets only the focus frame; the highlight
  // needs at least two selected cells.
  const bool multi = view != nullptr && view->selectionModel() != nullptr &&
                     view->selectionModel()->selectedIndexes().size() > 1;
  QColor back = index.data(Qt::BackgroundRole).value<QBrush>().color();
  QColor font = index.data(Qt::ForegroundRole).value<QBrush>().color();
  painter->setFont(index.data(Qt::FontRole).value<QFont>());
  QRect cell = option.rect;
  const int lastRow = classGrid_ ? state_.classLastRow : state_.listLastRow;
  if (!classGrid_) {
    const TanaListGrid& model = *list_;
    const TanaRec* row = model.RowAt(index.row());
    const bool excluded = row != nullptr && row->Excluded();
    // Selection is tested first, so an excluded row within a multiple selection still looks
    // selected, though in a different colour from the others.
    if (selected && multi) {
      back = ToQColor(excluded ? kTanaLightAqua : kTanaNavy);
      font = ToQColor(excluded ? kTanaSilver : 0xFFFFFF);
    } else if (excluded) {
      back = Qt::white;
      font = ToQColor(kTanaSilver);
    }
    // The line takes the cell's first pixel column and the cell then shrinks by one, or the fill
    // below would paint over the line.
    if (model.BorderBefore(index.column())) {
      painter->fillRect(cell, back);
      painter->setPen(Qt::black);
      painter->drawLine(cell.topLeft(), cell.bottomLeft());
      cell.setLeft(cell.left() + 1);
    }
    painter->fillRect(cell, back);
    const TanaCell c = model.CellAt(index.row(), index.column());
    // Pieces bring their own colours, which would hide the selection or exclusion, so such cells
    // fall back to the plain display text.
    const bool plainColours = (selected && multi) || excluded;
    if (c.kind == TanaCellKind::kCourseLabels) {
      DrawCourseGroupLabels(painter, cell.height(), c.courseGroups, cell, back, excluded);
    } else if (c.kind == TanaCellKind::kPieces && !plainColours) {
      DrawPieces(painter, cell, c.pieces, font);
    } else {
      DrawCellText(painter, cell, index.data(Qt::DisplayRole).toString(), font);
    }
    // With a right edge at 59 the badge covers 42 to 59.
    if (c.checkType >= 0) {
      painter->setFont(TanaFont(false));
      // 18 pixels wide at the cell's right end.
      DrawCheckBadge(painter, QRect(cell.right() - 17, cell.top(), 18, cell.height()), c.checkType);
    }
  } else {
    if (selected && multi) {
      back = ToQColor(kTanaNavy);
      font = Qt::white;
    }
    painter->fillRect(cell, back);
    const TanaClassCell c = classes_->CellAt(index.row(), index.column());
    if (!c.pieces.empty() && !(selected && multi)) {
      DrawPieces(painter, cell, c.pieces, font);
    } else {
      DrawCellText(painter, cell, index.data(Qt::DisplayRole).toString(), font);
    }
  }
  // Rows count from 0 but lastRow from 1, so a lastRow of 0 underlines nothing. option.rect is
  // used because `cell` may have lost its first pixel.
  if (state_.underline && index.row() + 1 == lastRow) {
    painter->setPen(Qt::black);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
  }
  if ((option.state & QStyle::State_HasFocus) != 0) {
    painter->setPen(ToQColor(kTanaMaroon));
    painter->setBrush(Qt::NoBrush);
    // drawRect paints one pixel beyond the given width and height, so without the -1 the right and
    // bottom edges would be clipped away.
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

}  // namespace zelq
