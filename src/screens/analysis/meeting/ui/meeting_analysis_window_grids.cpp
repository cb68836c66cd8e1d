/*
 * Supplies the text of grid cells and paints them from DrnkGridCell records. The model receives a
 * cell's text alone, while the delegate fetches the whole record by row and column at each paint,
 * so colours, pieces and bars never pass through the model. Bars are handed on to DrnkBarPainter,
 * which fills the segments that BarSegments computes for the cell's width.
 */
#include "screens/analysis/meeting/ui/meeting_analysis_window_grids.h"

#include <QPainter>

#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/analysis/meeting/meeting_analysis_class_view.h"

namespace zelq {

GridCell DrnkGridCells::Cell(int row, int column) const {
  GridCell c;
  c.text = cell(row, column).text;
  return c;
}

void DrnkGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
  const DrnkGridCell cell = cells_.cell(index.row(), index.column());
  // The view uses one painter for many cells, so the pen, brush and font set here must be undone
  // at the end.
  painter->save();
  painter->fillRect(option.rect, cell.back);
  // Bars take precedence over pieces, and pieces over the plain text.
  if (cell.bars) {
    DrnkBarPainter::Paint(*painter, option.rect, *cell.bars, cell.back);
  } else if (!cell.pieces.empty()) {
    // Equal parts, the last reaching the right edge.
    const int n = static_cast<int>(cell.pieces.size());
    // The division drops the remainder: 100 pixels for 3 pieces give parts of 33 starting at 0, 33
    // and 66, and the last is widened to 100.
    const int part = option.rect.width() / n;
    painter->setFont(option.font);
    for (int i = 0; i < n; ++i) {
      const int left = option.rect.left() + i * part;
      const int right = i == n - 1 ? option.rect.right() + 1 : left + part;
      painter->setPen(cell.pieces[static_cast<size_t>(i)].second);
      painter->drawText(QRect(left + 2, option.rect.top(), right - left - 2, option.rect.height()),
                        Qt::AlignLeft | Qt::AlignVCenter,
                        ToQString(cell.pieces[static_cast<size_t>(i)].first));
    }
  } else {
    QFont f = option.font;
    if (cell.uiFont) f.setFamily(QStringLiteral("Sans Serif"));
    f.setUnderline(cell.underline);
    painter->setFont(f);
    painter->setPen(cell.font);
    painter->drawText(option.rect.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter,
                      ToQString(cell.text));
  }
  // The focus frame comes last so that it lies over the content. The rectangle is a pixel smaller
  // because drawRect's outline reaches one pixel beyond the width and height.
  if (option.state & QStyle::State_HasFocus) {
    painter->setPen(QColor(0x80, 0, 0));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
  }
  painter->restore();
}

void DrnkBarPainter::Paint(QPainter& painter, const QRect& cell,
                           const std::array<double, 6>& fractions, const QColor& rowColour) {
  painter.fillRect(cell, rowColour);
  // Three pixels of row colour stay free above and below, so a cell 20 high has bars 14 high.
  const QRect inner = cell.adjusted(0, 3, 0, -3);
  for (const DrnkBarSegment& s : BarSegments(inner.width(), fractions)) {
    if (s.width <= 0) continue;
    painter.fillRect(QRect(inner.left() + s.left, inner.top(), s.width, inner.height()),
                     s.rowColour ? rowColour : ToQColor(s.color));
  }
}

}  // namespace zelq
