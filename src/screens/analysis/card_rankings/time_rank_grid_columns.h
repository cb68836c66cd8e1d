#pragma once
// The ranked runs' grid as the window shows it until the item layouts are
// there: a fixed set of display items (code, title, width in characters)
// and the text of each.

#include <string>
#include <vector>

#include "screens/analysis/card_rankings/time_rank.h"

namespace zelq {

struct TimeRankColumn {
  int item;
  std::string title;
  int chars;
};

const std::vector<TimeRankColumn>& TimeRankGridColumns();
// The text of item `item` in grid row `index` (0-based) of the rows.
std::string TimeRankGridCellText(TimeRank& rank, int item, int index);

}  // namespace zelq
