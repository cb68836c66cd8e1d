#pragma once
// The cells of the leg panel's grid (dgRaceDrawCell without the painting):
// one row per leg of the shown WIN5 day, one column per shown leg item, and
// what a double click on a leg opens.

#include <array>
#include <string>

#include "foundation/grid_cell.h"
#include "screens/win5/list/win5_cells.h"
#include "screens/win5/list/win5_day.h"
#include "screens/win5/list/win5_legs.h"

namespace zelq {

struct Win5LegCell {
  Win5Line line;
  bool centred = false;
  bool uiGothic = false;  // "MS UI Gothic"
  int smallerBy = 0;      // points below the grid font
  // Item 7 of a dead heat: the two winners' numbers in two halves, each on
  // its frame's colours.
  bool split = false;
  std::array<Win5Line, 2> halves;
};

// What the leg cells read besides the row.
struct Win5LegCellOptions {
  bool commentUiGothic = false;  // the main settings' comment font
};

// The cell of leg item `item` (0-22) for leg `leg` (0-4) of `row`.
Win5LegCell Win5LegItemCell(int item, const TDLW5Data& row, int leg,
                            const Win5LegCellOptions& options);

// The leg's decision position: 1 for the leg whose result cut the tickets
// first; 0 when the vote order does not hold it.
int Win5DecisionPosition(const TDLW5Data& row, int leg);
// The legs were settled in another order than they were run.
bool Win5OrderDiffers(const TDLW5Data& row);
// The votes of the leg's vote items are known: votes counted, the leg
// settled and its tickets still alive given.
bool Win5VotesKnown(const TDLW5Data& row, int leg);
// Item 17: the payout per ticket still alive after the leg.
Win5Line Win5ProvisionalPayout(const TDLW5Data& row, int leg);
// Item 18: the win odds multiplied in decision order up to the leg.
std::string Win5LegParlayText(const TDLW5Data& row, int leg);

// dgRaceDblClick: the screen a double click on leg item `item` opens.
enum class Win5LegOpen { kNothing, kResults, kHorse, kJockey, kTrainer };
Win5LegOpen Win5LegOpenOf(const TDLW5Data& row, int leg, int item);

// The leg panel's grid: the shown day's legs, one row each, in the shown
// item columns under white titles on navy; no day, no cells. A cell's text
// is its line's (or its two halves'); the window's delegate paints the rest
// from CellOf.
inline constexpr int kWin5LegRows = 5;
class Win5LegGrid : public GridSource {
 public:
  int RowCount() const override { return kWin5LegRows; }
  int ColumnCount() const override { return Win5LegColumnCount(columns); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;
  Win5LegCell CellOf(int row, int column) const;

  std::array<int, kWin5LegItems> columns{};
  const TDLW5Data* day = nullptr;
};

}  // namespace zelq
