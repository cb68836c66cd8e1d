#pragma once
// The results grid's rows as cells: row 0 the captions, row r the runner of
// arrival row r. Until the grid's tabs and item catalogue are built the grid
// shows one fixed set of result columns.

#include <string>

#include "screens/racecard/card_cell_style.h"
#include "screens/results/results_loader.h"

namespace zelq {

inline constexpr int kResultColumns = 10;

// Width of a column in half-width characters.
int ResultColumnChars(int col);
// The cell (col 0..kResultColumns-1, row 0..EntryCount); `selected` paints
// it white on navy. A row outside the runners is skipped.
CellPaint ResultCell(const S_SD& sd, const ResultLoad& load, int col, int row, bool selected);

}  // namespace zelq
