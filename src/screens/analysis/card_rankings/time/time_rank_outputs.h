#pragma once
// The time ranking's file outputs without the window: the formatted text of
// fixed columns and the time-ranking CSV of 33 fields, each over the rows in
// the order the screen shows them. Lines end with CR LF.

#include <string>

namespace zelq {

class RaceCard;
class TimeRank;

// WriteFormattedText: the card race's three header lines, the ranking
// title and conditions between 77-dash rules, the column titles and one
// line a row, a rule and an empty line.
std::string TimeRankFormattedText(TimeRank& rank, const RaceCard& card);
// WriteTimeRankCsv: one line a row whose run has a final time, the header
// line first with `header`; nothing at all without rows.
std::string TimeRankCsvText(TimeRank& rank, const RaceCard& card, bool header);

}  // namespace zelq
