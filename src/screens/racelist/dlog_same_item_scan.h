#pragma once
// "↓方向同項目検索" (F2) and "↑方向同項目検索" (Shift+F2): the next grid row
// below or above the current one whose cell in the same column reads the
// same text, compared exactly (trailing blanks count); the title row 0 is
// never a match.

#include <functional>
#include <string>

namespace zelq {

// The outcome of a scan.
enum class SameItemScan {
  kBlank,    // the current cell is blank: nothing happens
  kNone,     // no such row: a beep, the cursor stays
  kFound,
};

// ScanSameItem over grid rows 1..lastRow from `current`; `text` gives the
// cell text of a row in the scanned column. On kFound `found` is the row.
SameItemScan ScanSameItem(const std::function<std::string(int row)>& text, int current, int lastRow, bool down,
                          int* found);

}  // namespace zelq
