#pragma once
// The bet tickets of one race's bet memo as an HTML table (the user's chosen
// columns of the bet HTML output, bets/pmem_html_items.h): a heading, the
// header row, one row per ticket and a totals row. The caller writes the
// page head and foot. It lives with the screens because its popularity
// columns read the odds ranks of the odds screen.
//
// Every text from the data or the user (the title, the ticket marks, the
// horse marks) is escaped where it is inserted.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "bets/fo_data.h"
#include "intake/odds/odds_record.h"

namespace zelq {

// Appends the table to `out` (lines ending CR LF). `mode` 1 adds "<BR><BR>"
// after the table (one table among several); `filter` 0 every ticket (and
// the totals row), 1 / 2 the tickets of that filter flag; `odds` may be
// empty and is loaded on first need; `title` goes into the heading when not
// blank; `markSet` 1-8 (else 1) gives the horse marks of the mark column. False, with
// nothing written, when no column is chosen or the list is empty.
bool WriteFoListHtml(std::string* out, int mode, bool withHeader, int filter, const TPmemData& race,
                     const TFoList& tickets, TOddsData& odds, std::string_view title, int markSet);

// The index values of the race's horses 1-18 (the card's index: the
// external index of [DENMA_MAIN] IndexNo, else the mining prediction), with
// -999999 and rank 0 for none; nothing while the card's index switch is off.
void ReadRaceIndexValues(const TPmemData& race, std::array<int32_t, 18>& values,
                         std::array<uint8_t, 18>& ranks);

}  // namespace zelq
