#pragma once
// What the bet consensus window's four grids show, cell by cell: the
// program list, the win tally, the pair tally and the side list of the
// programs behind a horse or pair. Row 0 is each grid's title row.

#include <string>
#include <vector>

#include "screens/consensus/zosa_race.h"
#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

struct ZosaColumn {
  const char8_t* title;
  int chars;
};
const std::vector<ZosaColumn>& ZosaSoftColumns();  // 11
const std::vector<ZosaColumn>& ZosaWinColumns();   // 9
const std::vector<ZosaColumn>& ZosaPairColumns();  // 5
const std::vector<ZosaColumn>& ZosaSideColumns();  // 4

// `back` is the grid colour of the settings.
CellPaint ZosaSoftCell(const ZosaRace& z, int row, int col, Color back);
CellPaint ZosaWinCell(const ZosaRace& z, int row, int col, Color back);
CellPaint ZosaPairCell(const ZosaRace& z, int row, int col, Color back);
CellPaint ZosaSideCell(const ZosaRace& z, const std::vector<ZosaSideEntry>& side, int row, int col,
                       Color back);

}  // namespace zelq
