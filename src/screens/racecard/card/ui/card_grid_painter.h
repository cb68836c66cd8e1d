#pragma once
// Paints one cell of the race card's grids as the core decided it
// (CellPaint): fill, group line, text by its drawing mode, the extra pieces,
// the cursor underline and the focus frame. No rule lives here.

#include <QFont>
#include <QRect>

#include "screens/racecard/card/card_cell_style.h"

class QPainter;

namespace zelq {

// `gridFont` is the card's grid font; `uiFont` the "MS UI Gothic" stand-in
// of comment and name cells.
void PaintCardCell(QPainter& painter, const QRect& rect, const CellPaint& cell,
                   const QFont& gridFont, const QFont& uiFont);

}  // namespace zelq
