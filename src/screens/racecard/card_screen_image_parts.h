#pragma once
// The pieces of the screen-image output (card_screen_image.h): the CSV field
// titles and the CSV and HTML cells of runner and past-run columns.

#include <string>
#include <string_view>

namespace zelq {

class RaceCard;
struct CardDrawState;
struct OS_UD;

// The CSV title of an item with a title of its own; empty for the others
// (they take their caption).
std::string ImageCsvTitle(int item, bool pastRun);

// The CSV value of runner item `item` of runner n (1-based), fields joined
// by `sep` (a tab in tab mode).
std::string ImageCsvRunnerCell(RaceCard& card, int item, int n, std::string_view sep);
// The CSV value of past-run item `item` of run `run` of runner n.
std::string ImageCsvPastCell(RaceCard& card, const CardDrawState& s, int item, int run, int n,
                             std::string_view sep);

// The HTML cells (from "<TD" to the last "</TD>") of a runner item and of a
// past-run item; texts from the data come escaped.
std::string ImageHtmlRunnerCell(RaceCard& card, const CardDrawState& s, int item, int n);
std::string ImageHtmlPastCell(RaceCard& card, const CardDrawState& s, int item, int run, int n);

// Compact past-run items 61 and 62: the four fields of a loaded run, and
// their titles for run `run`.
std::string ImageCompactCsv(RaceCard& card, const CardDrawState& s, OS_UD& run, std::string_view sep);
std::string ImageCompactTitle(const CardDrawState& s, int run, std::string_view sep);

// The number of HTML cells (COLSPAN) of a column's caption; 1 for most.
int ImageHtmlSpan(int item, bool pastRun);

}  // namespace zelq
