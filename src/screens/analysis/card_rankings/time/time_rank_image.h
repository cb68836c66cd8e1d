#pragma once
// The time ranking's screen image: the rows of the current tab's columns
// written as HTML (a page with the race's header, the ranking title and a
// table) or as CSV lines, in the order the screen shows them. What comes
// from the data or the user (names, comments, titles) goes into the page
// as escaped text; only the writer's own tags are markup.

#include <string>

#include "screens/analysis/card_rankings/time/time_rank_card.h"
#include "screens/analysis/card_rankings/time/time_rank_cells.h"

namespace zelq {

// The forms of pmTextOutClick's tags 2, 3 and 103.
inline constexpr int kTimeRankImageHtml = 2;
inline constexpr int kTimeRankImageCsv = 3;
inline constexpr int kTimeRankImageCsvNamed = 103;

// What the page shows above the table: the window's caption and the race
// header's labels.
struct TimeRankImagePage {
  std::string caption;
  TimeRankHeader header;
};

// The item-name line of the CSV form (no comma at the end): the items'
// CSV headings, else their names; mark items their set's symbol; the
// external indexes their title (else the header title) + ",順位".
std::string TimeRankImageNameLine(TimeRank& rank, TimeRankSource& source);

// WriteScreenImage: the bytes (code page 932, CR LF lines) of `tag`'s form;
// the status bar's progress runs over the rows.
std::string TimeRankScreenImage(TimeRank& rank, TimeRankSource& source, const TimeRankToday& today,
                                const TimeRankDrawState& s, const TimeRankImagePage& page, int tag);

}  // namespace zelq
