/*
 * Looks for the nearest row, down or up from the current one, that repeats its text, stepping
 * through the callback without wrapping; `found` is written only on kFound.
 */
#include "screens/racelist/dlog_same_item_scan.h"

#include "foundation/blank_text.h"

namespace zelq {

SameItemScan ScanSameItem(const std::function<std::string(int row)>& text, int current, int lastRow, bool down,
                          int* found) {
  const std::string wanted = text(current);
  if (TrimBlanks(wanted).empty()) return SameItemScan::kBlank;
  const int step = down ? 1 : -1;
  for (int row = current + step; row >= 1 && row <= lastRow; row += step) {
    if (text(row) == wanted) {
      *found = row;
      return SameItemScan::kFound;
    }
  }
  return SameItemScan::kNone;
}

}  // namespace zelq
