#pragma once
// The check-horse badge of a grid cell: a rounded box in the check type's
// colour from two pixels inside the cell to its lower right corner, with the
// type's two-character title in the type's text colour.

class QPainter;
class QRect;

namespace zelq {

// Draws the badge of check type `type` (0-35) into `cell`; nothing for a
// type below 0.
void DrawCheckBadge(QPainter* p, const QRect& cell, int type);

}  // namespace zelq
