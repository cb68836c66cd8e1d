#pragma once
// The results grid's vote items (71, 72, 73, 107, 108, 110, 111, 129-134):
// the race's vote counts are read on the first cell that needs them and
// kept; a failed read is not retried until the window forgets the record.

#include "screens/racecard/card_cell_style.h"
#include "screens/results/results_votes.h"
#include "screens/results/s_sd.h"

namespace zelq {

bool IsResultVoteItem(int item);

// Fills the cell of a vote item for runner `r`, loading the votes when they
// are not loaded yet. False (cell untouched) for any other item.
bool ResultVoteItemCell(ResultVotes& votes, const S_SD& sd, const SU_SD& r, int item, CellPaint& p);

}  // namespace zelq
