#pragma once
// One item of one runner as the results grid's HTML and CSV outputs write
// it: its own number formats, HTML colour names or values, and as many CSV
// fields as the item's CSV names. Items whose data is missing write the
// empty cell "<TD>　</TD>" and empty fields.

#include <functional>
#include <string>

#include "screens/results/race/results_loader.h"

namespace zelq {

class ResultVotes;

struct GridItemContext {
  const S_SD* sd = nullptr;
  const ResultLoad* load = nullptr;
  // The race's vote counts, read on the first vote item; none: the vote
  // items are empty.
  ResultVotes* votes = nullptr;
  // The race's standard time in tenths (0 none), for the corrected times.
  int standardTime = 0;
  // Loads what an item needs of a runner (runner, item); none: the data is
  // taken as it is.
  std::function<void(int, int)> prepare;
};

// The whole cell "<TD...>...</TD>", after `prepare`.
std::string GridItemHtml(GridItemContext& ctx, int item, int runner);
// The item's CSV fields joined by `separator`.
std::string GridItemCsv(GridItemContext& ctx, int item, int runner, char separator);

// The number of CSV fields an item writes.
int GridItemFieldCount(int item);

}  // namespace zelq
