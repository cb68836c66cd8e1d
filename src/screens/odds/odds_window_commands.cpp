/*
 * Works out one-row wheel scrolling for the time-series grids and switches the per-horse sub-mode,
 * reselecting the current tab so that the change shows.
 */
#include "screens/odds/odds_window_commands.h"

#include "screens/odds/odds_screen.h"

namespace zelq {

int OddsWheelTopRow(int view, int step, int topRow, int visibleRows, int rowCount, int fixedRows) {
  if (view < 19 || view > 22) return -1;
  if (step > 0) return visibleRows + topRow < rowCount ? topRow + 1 : topRow;
  return topRow > fixedRows ? topRow - 1 : topRow;
}

void SetUmaOddsMode(OddsScreen& s, int mode) {
  if (mode < 0 || mode > 4) return;
  s.UmaOddsMode = mode;
  s.SelectTab(s.currentTab());
}

}  // namespace zelq
