#pragma once
// The results grid's items about a horse's other runs: rest intervals, the
// previous run (and the one before it), the next run (also an entry known
// only from a race card, shown "未確" on pink) and the latest run. Their
// data comes from results_horse_data.h; a run item shows nothing until its
// run is loaded, or when the horse has no such run.

#include <string>

#include "screens/racecard/card/card_cell_style.h"
#include "screens/results/race/results_s_sd.h"

namespace zelq {

// Sets the text and colours of a run item; false for any other item.
bool ResultRunItemCell(const S_SD& sd, const SU_SD& r, int item, CellPaint& p);

// The course-group codes (4 characters each) of the run of item 163
// (previous) or 165 (next), for the labels the grid draws; empty otherwise.
std::string ResultCourseGroupCodes(const SU_SD& r, int item);

// The running-style name of style 0..5 for a run with that finishing
// (arrival) position; empty without a position or for another code.
std::string RunningStyleName(int style, int arrival);

}  // namespace zelq
