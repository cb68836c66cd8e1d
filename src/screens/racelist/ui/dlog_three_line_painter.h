#pragma once
// The drawing class of the race list's three-line grid (dgDlog4): paints the
// parts of one core cell (dlog_multi_line_cells.h) through a QPainter.

#include "screens/racelist/dlog_multi_line_cells.h"

class QFont;
class QPainter;
class QRect;

namespace zelq {

// The drawing class of dgDlog4: the parts of one cell through a painter,
// each clipped to the cell.
class ThreeLinePainter {
 public:
  // `charWidth` is the window's CharWidth (w), the unit of x and line steps.
  ThreeLinePainter(QPainter* painter, const QFont& font, int charWidth)
      : p_(painter), font_(font), w_(charWidth) {}
  void Paint(const ThreeLineCell& cell, const QRect& rect, bool focused);

 private:
  void PaintPart(const ThreeLinePart& part, const QRect& rect);
  QPainter* p_;
  const QFont& font_;
  int w_;
};

}  // namespace zelq
