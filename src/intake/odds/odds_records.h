#pragma once
// The data service's odds records O1-O6, read into a TOddsData. Positions
// are 1-based as published; every record begins with the kind (1-2), the
// data kind (3: 1 interim, 2 final of the day before, 3 final, 4 and 5
// confirmed, 9 race cancelled, 0 deleted), the make date (4-11), the race
// id (12-27), the announcement time "mmddhhmm" (28-35, interim odds only),
// the runners registered (36-37) and starting (38-39), and the sale flag of
// its bet type at 40 (0 not sold, 1 cancelled before sale, 3 cancelled
// after sale, 7 on sale).
//   O1   962  win, place, bracket: sale flags 40-42, places paid 43; win by
//            horse 44 + 8i (number 2, odds 4, popularity 2); place 268 + 12i
//            (number 2, lowest 4, highest 4, popularity 2); bracket
//            604 + 9k (combination 2, odds 5, popularity 2); vote totals
//            928, 939, 950 (11 each)
//   O2  2042  quinella 41 + 13k (combination 4, odds 6, popularity 3), total 2030
//   O3  2654  wide 41 + 17k (combination 4, lowest 5, highest 5, popularity 3), total 2642
//   O4  4031  exacta 41 + 13k (combination 4, odds 6, popularity 3), total 4019
//   O5 12293  trio 41 + 15k (combination 6, odds 6, popularity 3), total 12281
//   O6 83285  trifecta 41 + 17k (combination 6, odds 7, popularity 4), total 83273
// Odds are tenths; blanks mean no such entry, zeros no votes, "-" and "*"
// a runner withdrawn before or after the sale. Each slot names its
// combination, which decides where its odds go.

#include <string>
#include <string_view>

#include "intake/odds/odds_record.h"

namespace zelq {

// Record length of O1 to O6 (kind 1-6) with CR LF; 0 for another kind.
int OddsRecordLength(int kind);

// The timing of a set of odds from a record's data kind and announcement
// time: interim "0" + hhmm, final of the day before "7" + hhmm, final "1" +
// the post time (blanks when not known), confirmed "4" + four blanks.
std::string OddsTimingOfRecord(std::string_view record, std::string_view postTime);

// Reads one O1-O6 record into its group of `odds`: the odds of every slot
// by its combination, the vote total, the group's bit, source and timing;
// from O1 also the places paid and the runners withdrawn (Excluded). The
// runner count is taken from the record when the record holds none yet.
// False (nothing changed) for another kind, a record shorter than its
// layout, a deleted record or a bet type not on sale; a cancelled race
// (data kind 9) sets RaceVoid and gives false.
bool ReadOddsRecord(std::string_view record, int source, std::string_view postTime,
                    TOddsData& odds);

}  // namespace zelq
