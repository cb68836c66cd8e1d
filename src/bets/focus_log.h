#pragma once
// The vote log: every ticket of every online vote, one fixed-width line per
// ticket, in the day file PmemDir + "FocusLog/" + yyyy + "/BD" + yymmdd +
// ".LOG" (code page 932, CR LF, rewritten whole through a temporary file).
//
// Race ticket line (1-based positions): 1-16 race id, 17-26 "%-10s" of the
// vote reference (time stamp DDHHMMSS + the ticket's number in the vote),
// 27-28 result code, 29-30 kind of vote, 31-34 account tag (account digit +
// last three digits of its subscriber number), 35-36 number of the vote in
// a split run (mod 100), 37-41 amount (100-yen units), 42-43 bet type,
// 44-49 horses, and for multi tickets 50-53 points and 54- the multi spec.
// WIN5 ticket line: 1-16 yyyymmdd + "WIN50101", 17-36 as above, 37-41
// amount, 42-49 "%8.8d" points, 50-78 the vote code.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bets/fo_data.h"
#include "bets/vote_data.h"
#include "bets/w5_data.h"

namespace zelq {

// The day file of a "yymmdd" or "yyyymmdd" date; empty for an invalid date.
std::string FocusLogPath(std::string_view date);

// The day file's lines; true when the file exists and has a line.
bool ReadFocusLog(std::string_view date, std::vector<std::string>* lines);

// Saves the lines as the day file (its folders made). False for an invalid
// date, a folder that cannot be made or a failed write.
bool WriteFocusLog(std::string_view date, const std::vector<std::string>& lines);

// Appends a vote's tickets to the day file of the key (a race id, or
// yyyymmdd + "WIN50101" for WIN5 tickets): with `currentOnly` only tickets
// of the vote being sent; tickets with a result code of 9 or less only when
// those are logged; race tickets up to `count` lines. False (nothing
// written) when the log is off, the list is empty, the key or the account
// is not valid, or the file could not be saved.
bool AppendFocusLog(std::string_view key, int account, int kind, int partNo, bool currentOnly,
                    const TFoList& tickets, int count);
bool AppendFocusLog(std::string_view key, int account, int kind, int partNo, bool currentOnly,
                    const TW5FoList& tickets, int count);
// The batch vote's rows, each with its own race; logDate "yyyymmdd".
bool AppendFocusLogBatch(std::string_view logDate, int account, int kind, int partNo, bool currentOnly,
                         const std::vector<BatchVoteRow>& rows, int count);

// True when the day's log of the key (a race id, or yyyymmdd + "WIN50101")
// holds a line of a vote whose fate is unknown (result code 12): with a
// ticket, a line of that ticket (bet type and horses, and the multi spec of
// a multi ticket); without one, any line of the key.
bool FocusLogHoldsUnknownFate(std::string_view key, const TFoData* ticket);

// The report text of a log line (none: only the last group's summary), the
// running group count and amount (yen) updated; *amountYen the ticket's
// amount in yen.
std::string FormatFocusLogLine(const std::optional<std::string>& line, int* groupCount, int64_t* groupAmount,
                               bool separator, int64_t* amountYen);

// The day's report, or false with the message text in *report when the day
// has no log.
bool FocusSendLogReport(std::string_view date, std::string* report);

// The day's report ("yymmdd" or "yyyymmdd") in the text window, titled with
// the date; the message that the day has no log when it has none.
void ShowFocusSendLog(std::string_view date);

}  // namespace zelq
