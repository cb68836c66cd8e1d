#pragma once
// Cell texts of the horse list's items that come from the entry itself.
// Items whose values need lookups on first use (race summary, siblings,
// comments, check types, sales, name meanings, silks, parents' ages) give
// an empty text here.

#include <string>

#include "screens/horse/search/suma_txuma.h"

namespace zelq {

// `row` is the 1-based grid row; `rowNumbers` the "行番号を表示する" switch;
// `dosuSet` the finish-count set 0..4 of items 13 and 14.
std::string SumaCellText(const TXuma& horse, int item, int row, bool rowNumbers, int dosuSet = 0);

}  // namespace zelq
