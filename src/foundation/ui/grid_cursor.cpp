/*
 * Shows the cursor cell in one maroon, by style sheet and palette where Qt draws the cells, by
 * painter where the grid does.
 */
#include "foundation/ui/grid_cursor.h"

#include <QPainter>
#include <QPalette>
#include <QTableView>

namespace zelq {

void FrameCursorCell(QTableView* grid) {
  grid->setStyleSheet(QStringLiteral("QTableView::item:focus { border: 1px solid #800000; }"));
  QPalette plain = grid->palette();
  plain.setColor(QPalette::Highlight, Qt::transparent);
  plain.setColor(QPalette::HighlightedText, Qt::black);
  grid->setPalette(plain);
}

void DrawCursorFrame(QPainter* p, const QRect& cell) {
  p->setPen(QColor(0x80, 0, 0));
  p->setBrush(Qt::NoBrush);
  // A one-pixel outline reaches one pixel past its rectangle, so a 20 by 10 cell needs 19 by 9.
  p->drawRect(cell.adjusted(0, 0, -1, -1));
}

}  // namespace zelq
