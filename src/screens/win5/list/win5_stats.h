#pragma once
// "集計" of the WIN5 data list: the statistics text of the settled days of
// the loaded period and, when several cells are selected, of the selected
// days: totals and averages of votes, combinations, winning votes and
// payouts, the winners' popularity by leg and how many of a day's winners
// fall into a popularity or odds band.

#include <string>
#include <vector>

#include "screens/win5/list/win5_day.h"

namespace zelq {

// One pass over rows [first, last] (list indexes, clamped to the list; a
// reversed range is swapped); `selection` heads it as the selected days'.
std::string Win5StatisticsPass(const std::vector<TDLW5Data>& rows, int first, int last,
                               bool selection);

// spbDispSumClick's text: every row, then the selected rows when a
// selection of several cells covers list rows [selFirst, selLast] (pass
// `multiCell` false without one).
std::string Win5StatisticsText(const std::vector<TDLW5Data>& rows, bool multiCell, int selFirst,
                               int selLast);

}  // namespace zelq
