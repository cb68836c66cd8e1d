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

enum SeriesOutputKind : int {
  kSeriesWin = 0,
  kSeriesPlace = 1,
  kSeriesPair = 2,          // "連勝": quinella or bracket
  kSeriesBracket8x8 = 3,
  kSeriesQuinella18 = 5,
  kSeriesWinPlace = 6,
  kSeriesSnapshot = 10,     // added to the kinds above: one snapshot per condition
  kSeriesSnapshotWin = 10,
  kSeriesSnapshotPlace = 11,
  kSeriesSnapshotPair = 12,
  kSeriesSnapshotBracket = 13,
  kSeriesSnapshotQuinella = 15,
  kSeriesSnapshotWinPlace = 16,
  kSeriesRecordsWinPlace = 50,  // data service odds records
  kSeriesRecordsQuinella = 55,
  kSeriesRealtimeWinPlace = 70,  // the real-time odds files
  kSeriesRealtimeQuinella = 75,
  kSeriesRealtimeBoth = 77,
};

// The menu items' kinds; another kind does nothing.
void OutputDaySeriesOdds(TDden& menu, int kind);

}  // namespace zelq
