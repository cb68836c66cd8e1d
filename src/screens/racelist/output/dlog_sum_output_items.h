#pragma once
// The summary items (codes 0-53) as the summary output writes them: the
// width of each in formatted text, its CSV title, its value in formatted
// text, CSV and HTML, and when the cell is left empty. Item 1, the group's
// name, is shaped by kind (dlog_sum_group_captions.h).

#include <string>
#include <string_view>

#include "screens/racelist/output/dlog_html_markup.h"
#include "screens/racelist/dlog_sum_group.h"

namespace zelq {

// What the values read besides the group.
struct SumOutputCellContext {
  const SumTotals* totals = nullptr;
  bool units = false;       // "単位等を付加する": %, 万円, 着 and 人気 after the numbers
  int dosuCols = 4;         // place counts shown
  int dosuDigits = 3;       // digits of a count
  bool kmh = false;         // speeds in km/h
  int timeStyle = 0;        // the settings' time style
  std::string kindCaption;  // item 48
};

// The width in formatted text; items 2 and 35 take the place-count text
// width + 1. Item 1 is the kind's caption width; 0 for codes outside 0-53.
int SumOutputItemWidth(int item, int dosuCols, int dosuDigits);
// The CSV title of an item ("勝率"); empty for item 1 and unknown codes.
std::string SumOutputCsvTitle(int item);

// The value of item `item` (not 1) of the group on grid row `row`, unpadded;
// empty where the item's divisor is missing.
std::string SumOutputText(int item, const TDLDosu& g, int row, const SumOutputCellContext& c);
std::string SumOutputCsv(int item, const TDLDosu& g, int row, const SumOutputCellContext& c);
// The complete cell in HTML; "<TD>　</TD>" for an empty one.
HtmlMarkup SumOutputHtml(int item, const TDLDosu& g, int row, const SumOutputCellContext& c);

}  // namespace zelq
