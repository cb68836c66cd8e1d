#pragma once
// The race-day menu's outputs of the stored time-series odds for the races
// chosen in the race selection (the lower part of the bet and odds output
// pop-up), by the menu item's kind:
//   0-6    the full series of each race as "J" + letter + race key + ".CSV"
//          in the time-series output folder (0 win, 1 place, 6 win and
//          place, 2 quinella or bracket, 3 bracket fixed 8x8, 5 quinella
//          fixed 18 horses)
//   10-16  one chosen snapshot per condition as CSV lines, appended to one
//          chosen file (kind - 10 as above)
//   50, 55 the same snapshots as data service odds records (win, place and
//          bracket / quinella)
//   70, 75, 77 the snapshot of the first condition saved as the race's
//          real-time odds file, kind 1 (win, place, bracket), kind 2
//          (quinella) or both
// The conditions applied are the digits of the setting OutCondCont, in
// order; a condition of minutes before post counts from the race's post
// time. Each run shows the progress bar and its stop button. The per-race
// work is intake/odds/series_batch.h, which the race list shares.

namespace zelq {

class TDden;

// The menu items' kinds; another kind does nothing.
void OutputDaySeriesOdds(TDden& menu, int kind);

}  // namespace zelq
