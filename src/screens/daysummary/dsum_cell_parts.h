#pragma once
// Pieces shared by the day summary's cell files (not a public header).

#include <cstdint>
#include <string>

#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

class DaySummary;
struct TDsumData;
struct DsumGridState;

namespace dsum_cell {

constexpr Color Rgb(int r, int g, int b) {
  return static_cast<Color>(r) | static_cast<Color>(g) << 8 | static_cast<Color>(b) << 16;
}

// A cell on the row colour with black text.
CellPaint OnRow(Color row);
// "%2d" of a popularity with the top-three colours of `mode`; blank for 0.
void Popularity(CellPaint& c, int pop, Color row, int mode);
// The horse name cell of finisher k (0-2): mark character and name, the
// check-horse colour and badge.
void HorseName(CellPaint& c, const TDsumData& e, int k, const DsumGridState& st, int col);
// The jockey (trainer false) or trainer cell of finisher k.
void Person(CellPaint& c, const TDsumData& e, int k, bool jockey, const DsumGridState& st);
// Tabs 7-14 (dsum_cells_lists.cpp).
void ListTabCell(CellPaint& c, DaySummary& d, const DsumGridState& st, const TDsumData& e, int entryIndex,
                 int row, int col, Color rowColor);

}  // namespace dsum_cell
}  // namespace zelq
