/*
 * Builds the column-width keys and uses them to read one stored width or replace a whole tab's
 * set; tab 3 with item 163 gives "002003000163".
 */
#include "screens/results/race/results_widths.h"

#include "foundation/column_widths.h"
#include "foundation/str_format.h"
#include "screens/results/race/results_items.h"

namespace zelq {

std::string ResultWidthKey(int tab, int item) { return StrFormat("002%3.3d%6.6d", tab, item); }

int ResultDefaultWidth(int item, int unit, int cellSize) { return ResultItemWidth(item) * unit + cellSize + 4; }

int StoredResultWidth(int tab, int item, int limit) {
  return HasStoredWidth(item) ? GetColWidth(ResultWidthKey(tab, item), limit) : 0;
}

void SaveResultWidths(int tab, const std::vector<ResultColumnWidth>& columns) {
  std::vector<std::string> lines;
  for (const ResultColumnWidth& c : columns) {
    if (HasStoredWidth(c.item) && c.width != c.defaultWidth) {
      lines.push_back(ColWidthLine(ResultWidthKey(tab, c.item), c.width));
    }
  }
  // The clear goes by the key's tab part and must come before the writes; otherwise a column back
  // at its default width would keep its old entry.
  ClearColWidths(StrFormat("002%3.3d", tab));
  for (const std::string& line : lines) SetColWidth(line);
}

}  // namespace zelq
