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
// to `out` and drops source lines that name another race. Tickets of the
// race with an amount below 0, horses above 18 and the like are refused and
// named (ImportRefusedLine).

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

inline constexpr std::string_view kImportBlankBlock = "@@BLNK@@01";
inline constexpr std::string_view kImportIdBlock = "@@BLNK@@02";

// Free bet text; true when a line with text was met.
bool ImportFocusText(std::string_view raceKey, std::string_view mmdd, int runners,
                     std::vector<std::string>* out, const std::vector<std::string>& source,
                     std::vector<std::string>* refused = nullptr);
// The ticket CSV of the bet outputs ("RX" before the race id allowed); true
// when a line was produced.
bool ImportFoCsv(std::string_view raceKey, std::string_view mmdd, int runners, std::vector<std::string>* out,
                 const std::vector<std::string>& source, std::vector<std::string>* refused = nullptr);
// WARS log text; true when a line was produced.
bool ImportWarsText(std::string_view raceKey, std::string_view mmdd, int runners,
                    std::vector<std::string>* out, const std::vector<std::string>& source);
// Telephone-voting key sequences; true when a line was produced.
bool ImportPhoneVoteText(std::string_view raceKey, std::string_view mmdd, int runners,
                         std::vector<std::string>* out, const std::vector<std::string>& source,
                         std::vector<std::string>* refused = nullptr);

// `refused` (when given) of the free text, the bet CSV and the telephone
// votes receives ImportRefusedLine of each line of the race that names a
// ticket they cannot take: an amount below 0 or past ten digits, horses
// outside 1-18 or named twice in one ticket, brackets outside 1-8
// (bets/bet_words.h, ImportTicketHorsesAllowed); of the bet CSV also a multi
// type it does not know, of the telephone votes a bet digit outside 1-8.

// "<n>行目: <the line, trimmed, at most 80 bytes>".
std::string ImportRefusedLine(size_t lineNo, std::string_view line);
// The one message that names the refused lines (the first ten, then how
// many more).
std::string ImportRefusalText(const std::vector<std::string>& refused);

}  // namespace zelq
