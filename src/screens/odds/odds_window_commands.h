#pragma once
// Small commands of the odds window that hold a rule of their own: the
// mouse wheel over the time-series views and the per-horse view's buttons.

namespace zelq {

class OddsScreen;

// The grid's top row after one wheel notch (`step` 1 down, -1 up) in the
// time-series views 19-22: one row down while rows remain below the visible
// ones, one row up while the top row is below the fixed rows; the top row
// unchanged at either end. -1 in other views (the grid scrolls as usual).
int OddsWheelTopRow(int view, int step, int topRow, int visibleRows, int rowCount, int fixedRows);

// The per-horse view's sub-mode buttons "表示1", "表示2", "３連複", "３連単",
// "複勝" (0-4): the sub-mode, and the current tab shown again.
void SetUmaOddsMode(OddsScreen& screen, int mode);

}  // namespace zelq
