#pragma once
// The WIN5 data list's race searches without widgets: the leg races of the
// listed (or selected) days handed to the race search as short race keys,
// with the search's preset, tally kind and whether its condition dialog
// opens first.

#include <string>
#include <vector>

#include "screens/win5/list/win5_day.h"

namespace zelq {

struct Win5Search {
  std::string keys;  // short race keys, one a line (CR LF)
  int preset = 0;    // 1 winners, 28 all runners, 101 favourites, else none
  int tallyKind = 0;
  bool openConditions = false;
};

// mmW5DlogClick's search of tag `tag`: preset = tag mod 10000, leg 1-5 (0
// all five) = tag div 10000. A preset of 2000 or more loses 2000 and, when
// a selection of several cells covers list rows [selFirst, selLast], takes
// only those rows. Rows top to bottom; the condition dialog from preset 1000.
Win5Search Win5TagSearch(const std::vector<TDLW5Data>& rows, int tag, bool multiCell, int selFirst,
                         int selLast);
// mmDlogSingleRaceClick: the legs run at a racecourse no other leg of their
// day runs at, the last row first, the condition dialog first.
Win5Search Win5SingleRaceSearch(const std::vector<TDLW5Data>& rows);
// pmDlogSumSClick: every leg of every day, the last row first, all runners
// tallied by `tallyKind` (9 popularity, 1 jockey, 2 trainer, 19 odds).
Win5Search Win5TallySearch(const std::vector<TDLW5Data>& rows, int tallyKind);

}  // namespace zelq
