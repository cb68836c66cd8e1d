#pragma once
// Finding race keys in the first lines of a list the user loads (a race-id
// file or the clipboard): race keys, dated keys or race ids, with an
// optional output prefix "RX".

#include <string>
#include <vector>

namespace zelq {

// Index 0-3 of the first line holding a race key, a dated key (a date
// "yyyymmdd" and a meeting-day key) or a race id, or -1. The short form
// looks for 8, 12 and 16 characters, the long form for 10, 14 and 18. A line
// is looked at only while the list holds `needed` lines beyond it and when
// it is longer than 9 characters; a list whose first line begins with ";"
// gives -1.
int FindRaceKeyLine(const std::vector<std::string>& lines, int needed, bool shortForm);

// FindRaceKeyLine in the long form; when it finds none, the leading letters
// and digits (at most 20) of the first line, without "RX", replace that line
// when they are a valid 10-character race key, a 14-character dated key or
// an 18-character race id, and the result is 0. Otherwise -1.
int NormalizeRaceKeyLine(std::vector<std::string>& lines, int needed);

}  // namespace zelq
