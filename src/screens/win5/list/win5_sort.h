#pragma once
// The order of the WIN5 data list by a clicked column header: each item's
// sort key of a day and the direction its first click sorts in.

#include <string>

#include "screens/win5/list/win5_day.h"

namespace zelq {

// The item whose header sorts nothing (the row number).
inline constexpr int kWin5RowNumberItem = 133;

// True when the first click on the item sorts the days largest first.
bool Win5SortsDescending(int item);

// The day's key for `item`: the item's prefix followed by the date, so no
// two days tie. Keys compare as text ignoring case; 0xFF marks a missing
// value, which sorts after every other.
std::string Win5SortKey(int item, const TDLW5Data& row, bool withoutCarryOver);

// The sort label: "ソート：" + the item's name + "・降順" / "・昇順".
std::string Win5SortLabel(int item, bool descending);

}  // namespace zelq
