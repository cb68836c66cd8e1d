/*
 * Draws a row of lap times as text pieces set side by side, each with its own colour and, where
 * marked, its own background.
 */
#include "userdata/ui/lap_row_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "userdata/added_times_lap_row.h"

namespace zelq {

void DrawLapTimeRow(QPainter& painter, const QRect& cell, int leadingBlanks,
                    std::span<const int> laps) {
  // Saving and restoring keeps the pen changes below from reaching the caller.
  painter.save();
  painter.fillRect(cell, painter.brush());
  const QFontMetrics metrics = painter.fontMetrics();
  int x = cell.left() + 2;
  const int top = cell.top() + 2;
  for (const LapRowPiece& piece : LapTimeRowPieces(leadingBlanks, laps)) {
    const QString text = ToQString(piece.text);
    const int width = metrics.horizontalAdvance(text);
    if (piece.filled) painter.fillRect(QRect(x, top, width, metrics.height()), ToQColor(piece.background));
    painter.setPen(ToQColor(piece.font));
    // Text is placed by its baseline, so the ascent is added: top 102 and ascent 12 give 114.
    painter.drawText(QPoint(x, top + metrics.ascent()), text);
    // The next piece starts where this one's measured width ends.
    x += width;
  }
  painter.restore();
}

}  // namespace zelq
