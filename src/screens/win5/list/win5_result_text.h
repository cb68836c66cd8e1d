#pragma once
// The formatted result text of WIN5 days ("WIN5成績・整形テキスト出力"):
// one block per day with its votes, combinations, payouts and carry-overs,
// and with `withLegs` one line per leg (two for a dead heat).

#include <string>
#include <vector>

#include "screens/win5/list/win5_day.h"

namespace zelq {

// The block of one day, CR LF inside and after it.
std::string Win5ResultBlock(const TDLW5Data& row, bool withLegs);

// The blocks of `rows` in list order.
std::string Win5ResultTextOfDays(const std::vector<const TDLW5Data*>& rows, bool withLegs);

}  // namespace zelq
