/*
 * Fills a cell's background, draws its parts in list order so that a later one covers an earlier
 * one, and puts the cursor frame on top. Painter state is saved and restored around each painted
 * cell, so no pen, font or clip leaks into the next. Positions are built from the character width.
 */
#include "screens/racelist/ui/dlog_three_line_painter.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include "foundation/ui/grid_cursor.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/check_horses.h"

namespace zelq {

void ThreeLinePainter::Paint(const ThreeLineCell& cell, const QRect& rect, bool focused) {
  if (!cell.paint) return;
  p_->save();
  p_->fillRect(rect, ToQColor(cell.back));
  // A long text ends at its cell, not at the next part.
  p_->setClipRect(rect);
  for (const ThreeLinePart& part : cell.parts) PaintPart(part, rect);
  p_->setClipping(false);
  if (focused) DrawCursorFrame(p_, rect);
  p_->restore();
}

void ThreeLinePainter::PaintPart(const ThreeLinePart& part, const QRect& rect) {
  const int x = rect.left() + part.pixels + part.units * w_;
  // With w_ = 8 the three lines start 2, 18 and 36 pixels below the cell's top; any line value
  // other than 1 or 2 lands on the third.
  const int y = rect.top() + (part.line == 1 ? 2 : part.line == 2 ? 2 * w_ + 2 : 4 * w_ + 4);
  if (part.checkType >= 0) {
    p_->setPen(Qt::NoPen);
    p_->setBrush(ToQColor(CheckHorseList::CheckHorseTypeColor(part.checkType)));
    // Both corners are inclusive: w_ = 8 gives a 19 by 18 pixel badge.
    p_->drawRoundedRect(QRect(QPoint(x - 1, y - 1), QPoint(x + 2 * w_ + 1, y + 2 * w_)), 2, 2);
    p_->setFont(font_);
    p_->setPen(ToQColor(CheckHorseList::CheckHorseTypeFontColor(part.checkType)));
    p_->drawText(QPoint(x, y + QFontMetrics(font_).ascent()),
                 ToQString(CheckHorseList::CheckHorseTypeName(part.checkType)));
    return;
  }
  if (part.text.empty()) return;
  QFont font = font_;
  font.setBold(part.bold);
  font.setItalic(part.italic);
  p_->setFont(font);
  const QString text = ToQString(part.text);
  const QFontMetrics m(font);
  if (part.back) p_->fillRect(QRect(x, y, m.horizontalAdvance(text), m.height()), ToQColor(*part.back));
  p_->setPen(ToQColor(part.font));
  // drawText takes the baseline, so the ascent is added to make y the text's top.
  p_->drawText(QPoint(x, y + m.ascent()), text);
}

}  // namespace zelq
