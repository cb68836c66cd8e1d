#pragma once
// The day summary's twelve HTML pages (tags 10-21 of the output menu): one
// table of the displayed races, each page a list of two-digit column codes
// with their header and cell rules. Texts from the data and the user (race
// names, horse names, comments) are escaped where they are inserted.

#include <string>

namespace zelq {

class DaySummary;

// Appends the page of `tag` (10-21) to `out`, CR LF lines; false (nothing
// written) for any other tag. Looks up and keeps the sire names still
// unknown of the pages that show them.
bool WriteHtmlOutput(DaySummary& d, std::string& out, int tag);

}  // namespace zelq
