#pragma once
// The text and font colour of a summary item's cell in a group row: the
// measures in their formats, the place and popularity counts in the chosen
// number of columns and digits, the starting race and the kind caption.
// The group's name (item 1) and the row number (item 0) come from the
// caller; a measure whose divisor is below 1 is blank.

#include <string>
#include <string_view>

#include "foundation/color.h"
#include "screens/racelist/dlog_sum_group.h"

namespace zelq {

struct SumItemTextOptions {
  int dosuCols = 4;        // 4 or 6 place counts
  int dosuDigits = 3;      // digits of a count
  bool kmh = false;        // "速度を時速で表示する"
  int timeStyle = 0;       // the settings' time style
  std::string_view kindCaption;  // item 48
};

struct SumItemCell {
  std::string text;
  Color color = 0;  // black
};

SumItemCell SumItemText(int item, const TDLDosu& g, const SumTotals& totals, const SumItemTextOptions& o);

}  // namespace zelq
