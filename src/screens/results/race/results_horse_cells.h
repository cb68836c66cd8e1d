#pragma once
// The results grid's cells about the horse and the people around it that
// read the user's lists and the program's other stores: the check-horse
// badge, the owner's silks, the check-list colours and types of owner,
// breeder and pedigree names, the jockey's and trainer's check flags and
// ages, corrected times, the horse's current totals, the weight for age,
// the demotion mark, the market sale, the name's meaning, the external
// indexes and the odds at the chosen timings.

#include <string>

#include "intake/odds/odds_cache.h"
#include "screens/racecard/card/card_cell_style.h"
#include "screens/results/race/results_cells.h"

namespace zelq {

// Fills the cell of such an item for runner `r`; false (cell untouched)
// for any other item.
bool ResultHorseItemCell(const S_SD& sd, const ResultGridState& st, const SU_SD& r, int item, CellPaint& p);

// The odds of runner `r` that items 159-162 (win) and 177-180 (place) show
// at pick condition 1..4: `first` the win odds (the low place odds) with the
// popularity, `high` the high place odds (none for win).
struct TimedOddsItem {
  bool win = true;
  CachedOdds first;
  CachedOdds high;
};
TimedOddsItem ResultTimedOdds(const S_SD& sd, const SU_SD& r, int item);

// The corrected time of a runner against the standard time (tenths): item
// 81's raw formula when `raw` or the settings' method is 2 or 3, else 100 +
// standard - time, less the added time when the settings say so.
int ResultCorrectedTime(const S_SD& sd, const SU_SD& r, int standard, bool raw);

// The header title of an item: the catalogue's, or for the timed-odds
// items "[n] " and the timing they are taken at, for the external-index
// items the title of the index in their slot (the catalogue's when empty).
std::string ResultHeaderTitle(const S_SD& sd, int item);

}  // namespace zelq
