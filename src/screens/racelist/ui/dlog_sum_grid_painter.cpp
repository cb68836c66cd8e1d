/*
 * Draws one summary cell at a time onto a painter it does not own. DrawCell fills the background
 * and then either prints the cell's text inside a clip or, when the text is the kSumPass marker,
 * lets DrawParts place the cell's parts one by one. The painter's state is saved before and
 * restored after, so fonts, pens and clips do not leak into the next cell.
 */
#include "screens/racelist/ui/dlog_sum_grid_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/ui/font_mapping.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/cell_text.h"
#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/ui/check_badge.h"
#include "userdata/ui/course_group_labels.h"

namespace zelq {

// The unit is kept at 1 or more, so parts placed at multiples of it do not all fall on the left
// edge or run backwards.
SumGridPainter::SumGridPainter(QPainter* painter, const QFont& font, int charWidth)
    : p_(painter), font_(font), unit_(std::max(1, charWidth)) {}

QFont SumGridPainter::FontOf(SumFont f) const {
  if (f != SumFont::kUiGothic) return font_;
  // A font sized in pixels reports a point size of -1, so 9 points stand in for it.
  const int points = font_.pointSize() > 0 ? font_.pointSize() : 9;
  return MapFont(SJ(u8"MS UI Gothic"), points);
}

void SumGridPainter::DrawCell(const QRect& rect, const SumGridCell& c, bool focused) {
  // A cell not meant for painting leaves its rectangle untouched, background and focus frame
  // included.
  if (!c.paint) return;
  p_->save();
  p_->setFont(FontOf(c.fontName));
  p_->fillRect(rect, ToQColor(c.back));
  if (c.text == kSumPass) {
    DrawParts(rect, c);
  } else if (!c.text.empty()) {
    p_->setPen(ToQColor(c.font));
    p_->setClipRect(rect);
    const QString text = ToQString(c.text);
    if (c.centred) {
      DrawCellText(*p_, rect.adjusted(0, 2, -2, 0),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, text);
    } else {
      DrawCellText(*p_, rect.adjusted(2, 2, 0, 0),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
    p_->setClipping(false);
  }
  // Drawn after the clip is lifted and on top of the text, so the contents cannot cover the frame.
  if (focused) DrawCursorFrame(p_, rect);
  p_->restore();
}

void SumGridPainter::DrawParts(const QRect& rect, const SumGridCell& c) {
  p_->setClipRect(rect);
  const QFontMetrics metrics(p_->font());
  int labelsRight = rect.left();
  for (const SumKeyPart& part : c.parts) {
    // A part starts a number of units from the left edge, or where the course labels ended, plus a
    // pixel offset. With left 100, unit 8, part.unit 3 and pixel 2, x is 126; after labels ending
    // at 150 it is 152.
    const int x = (part.afterLabels ? labelsRight : rect.left() + part.unit * unit_) + part.pixel;
    const int y = rect.top() + part.top;
    switch (part.what) {
      case SumKeyPart::kCheckBadge:
        DrawCheckBadge(p_, QRect(x - 2, rect.top(), 2 * unit_ + 4, rect.height()), part.type);
        break;
      case SumKeyPart::kCourseLabels: {
        const int right = DrawCourseGroupLabels(p_, 0, part.text, rect, ToQColor(c.back), false);
        // The right end is kept for later parts marked afterLabels, so the labels must come before
        // them in the list. A result of 0 or less falls back to the cell's left edge.
        labelsRight = right > 0 ? right : rect.left();
        break;
      }
      case SumKeyPart::kText: {
        const QString text = ToQString(part.text);
        const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
        // Only the box of the text itself is filled, not the rest of the cell.
        if (part.opaque) p_->fillRect(box, ToQColor(part.back));
        p_->setPen(ToQColor(part.font));
        DrawCellText(*p_, box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
        break;
      }
    }
  }
  p_->setClipping(false);
}

}  // namespace zelq
