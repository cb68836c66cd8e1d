#pragma once
// Converters from outside bet text to import lines, the form in which the
// bet memo screen, the race-day menu and the day summary accept tickets.
//
// Import line (1-based positions): 1-8 race key, 9-12 mmdd, 13 area letter
// (a blank when the source names none), 14 bet type digit 0-7 or 9 for a
// multi ticket, 15-20 three horses "%2.2d" ("00" none; a multi ticket
// "010000"), 21-30 amount in yen "%10.10d"; CSV imports add 31-32 the mark
// (two bytes), 33-39 odds x 10 "%7.7d", and for multi tickets 40-41 the
// code, 42-45 the combinations, 46- the multi spec. "@@BLNK@@01" (after
// blank lines) and "@@BLNK@@02" (at an identification line) begin a new
// block of tickets.
//
// Each converter takes the memo's race key, mmdd and runner count, appends
// to `out` and drops source lines that name another race. Amounts below 0
// and horses above 18 are refused.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr std::string_view kImportBlankBlock = "@@BLNK@@01";
inline constexpr std::string_view kImportIdBlock = "@@BLNK@@02";

// Free bet text; true when a line with text was met.
bool ImportFocusText(std::string_view raceKey, std::string_view mmdd, int runners,
                     std::vector<std::string>* out, const std::vector<std::string>& source);
// The ticket CSV of the bet outputs ("RX" before the race id allowed); true
// when a line was produced.
bool ImportFoCsv(std::string_view raceKey, std::string_view mmdd, int runners, std::vector<std::string>* out,
                 const std::vector<std::string>& source);
// WARS log text; true when a line was produced.
bool ImportWarsText(std::string_view raceKey, std::string_view mmdd, int runners,
                    std::vector<std::string>* out, const std::vector<std::string>& source);
// Telephone-voting key sequences; true when a line was produced.
bool ImportPhoneVoteText(std::string_view raceKey, std::string_view mmdd, int runners,
                         std::vector<std::string>* out, const std::vector<std::string>& source);

}  // namespace zelq
