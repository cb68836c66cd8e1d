#pragma once
// One snapshot of a race's odds time series as a CSV line, and the matching
// header line. The snapshot is a data service odds record as announced: O1
// (win, place, bracket quinella) for the kinds 0-3 and 6, O2 (quinella) for
// 4 and 5. Positions used (1-based): race id 12-27, data kind 3,
// announcement "mmddhhmm" 28-35; O1 win odds of horse i (from 0) at
// 46 + 8i (4), place lowest and highest at 270 + 12i and 274 + 12i (4 each),
// bracket quinella of slot k at 606 + 9k (5), vote totals of win, place and
// bracket quinella at 928, 939 and 950 (11 each); O2 quinella odds of slot k
// at 45 + 13k (6), total at 2030 (11). Odds are tenths, written "%6.1f,";
// totals "%11d,".
//
// Kinds: 0 win, 1 place, 2 bracket quinella of the brackets up to the
// runner count, 3 all 36 bracket pairs, 4 quinella of the horses up to the
// runner count, 5 all 153 pairs, 6 win and place; 100 + kind gives the
// header. Entries beyond what the record can hold (28 horses in O1,
// 8 brackets, 18 horses in O2) are left out, in the header as well, so the
// columns of the header and of the lines always match.

#include <string>
#include <string_view>

namespace zelq {

// The header (kind 100 or more) or the data line of one record; an empty
// record with a kind below 100 gives an empty text. The trailing comma is
// removed.
std::string OddsSeriesCsvLine(std::string_view record, int kind, int count);

}  // namespace zelq
