#pragma once
// Paints a row of lap times into a grid cell (the horse data screen's lap
// row): the cell filled with the painter's brush, then the pieces of
// LapTimeRowPieces from 2 pixels inside the cell's top left corner.

#include <span>

class QPainter;
class QRect;

namespace zelq {

void DrawLapTimeRow(QPainter& painter, const QRect& cell, int leadingBlanks,
                    std::span<const int> laps);

}  // namespace zelq
