#pragma once
// "今週のレース登録検索": the race-card files of the coming days searched for
// an entry of the horse. Plain values; the window asks the question and
// opens the race (UmaDataScreen::spbThisWeekClick). Texts are code page 932.

#include <functional>
#include <string>
#include <string_view>

#include "store/o_ud.h"

namespace zelq {

// What the search found: the message and, when set, the race whose card the
// user is offered to open.
struct ThisWeekEntry {
  std::string text;
  std::string raceId;
};

// The lower bound "yymmdd" of the days examined: the date of the newest run
// plus 4 days when that run was read from the store, else "000000".
std::string ThisWeekLowerBound(const O_UD& horse);

// Looks through the runner files ("U") of today + 4 down to today - 2, stopping
// at the lower bound, for the horse's first line; the first day (from the
// latest) that holds it decides. `jockeyName` gives the short name of a
// jockey code. A file missing or unreadable counts as not there.
ThisWeekEntry FindThisWeekEntry(const O_UD& horse, std::string_view today6,
                                const std::function<std::string(std::string_view code)>& jockeyName);

// The question that follows a found race.
std::string ThisWeekQuestion(const ThisWeekEntry& entry);

}  // namespace zelq
