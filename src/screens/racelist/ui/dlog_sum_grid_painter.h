#pragma once
// Draws summary-grid cells (dlog_sum_grid_cells.h) with a QPainter: the filled
// background and the clipped text at (Left + 2, Top + 2), item 0 centred,
// and the parts of the self-drawing key columns (names side by side, check
// badges, course-group labels) at multiples of the character width. Serves
// the grid's delegate and pictures of the summary alike.

#include <QFont>
#include <QRect>

#include "screens/racelist/dlog_sum_grid_cells.h"

class QPainter;

namespace zelq {

class SumGridPainter {
 public:
  // `font` is the grid font; `charWidth` the unit of the key columns' parts.
  SumGridPainter(QPainter* painter, const QFont& font, int charWidth);

  // One cell; a focused cell gets the maroon frame.
  void DrawCell(const QRect& rect, const SumGridCell& cell, bool focused);

 private:
  void DrawParts(const QRect& rect, const SumGridCell& cell);
  QFont FontOf(SumFont f) const;

  QPainter* p_;
  QFont font_;
  int unit_;
};

}  // namespace zelq
