#pragma once
// The CSV image of the WIN5 data grid (WriteGridCsv): a line of item titles
// and one line per day, each item written as one or more fields, to a file
// or the clipboard, comma- or tab-separated.

#include <string>
#include <vector>

#include "screens/win5/list/win5_csv.h"
#include "screens/win5/list/win5_day.h"

namespace zelq {

struct Win5CsvContext {
  Win5CsvOptions numbers;
  bool withoutCarryOver = false;  // "キャリーオーバー分を計算に含めない"
};

// The titles of an item's fields (several for an item of several fields).
std::vector<std::string> Win5CsvTitles(int item);
// The fields of `item` for `row`, the day of grid row `gridRow`.
std::vector<std::string> Win5CsvCells(int item, const TDLW5Data& row, int gridRow,
                                      const Win5CsvContext& context);

// The part of the grid written: columns `left`..`right` (0-based) and grid
// rows `top`..`bottom` (1-based); a negative column or a row below 1 means
// the grid's end, and every bound is kept within the grid.
struct Win5CsvBounds {
  int left = -1, right = -1, top = 0, bottom = 0;
};

// The lines of the image over `rows` (grid row r is rows[r - 1]) and the
// grid's column items (-1 for a column without an item); `tabs` separates
// by tabs. The title line only when more than one column is written.
std::string Win5GridCsvText(const std::vector<int>& columnItems,
                            const std::vector<const TDLW5Data*>& rows, Win5CsvBounds bounds,
                            bool tabs, const Win5CsvContext& context);

}  // namespace zelq
