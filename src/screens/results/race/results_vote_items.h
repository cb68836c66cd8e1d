#pragma once
// The results grid's vote items (71, 72, 73, 107, 108, 110, 111, 129-134):
// the race's vote counts are read on the first cell that needs them and
// kept; a failed read is not retried until the window forgets the record.

#include "screens/racecard/card/card_cell_style.h"
#include "screens/results/race/results_votes.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

bool IsResultVoteItem(int item);

// Fills the cell of a vote item for runner `r`, loading the votes when they
// are not loaded yet. False (cell untouched) for any other item.
bool ResultVoteItemCell(ResultVotes& votes, const S_SD& sd, const SU_SD& r, int item, CellPaint& p);

// The mark of a runner's estimated place odds (the cell's text, `low` its
// lower estimate): when the runner came in 1st to 3rd, its place paid 110
// yen and its votes with the other two of the first three placed give only
// 100 yen, "★" on yellow; otherwise, when the minimum-payout adjustment
// changes the lower estimate, "☆". The mark takes the text's first two bytes.
void MarkPlaceOdds(const HyosuRecord& rec, const S_SD& sd, int horse, int low, CellPaint& p);

}  // namespace zelq
