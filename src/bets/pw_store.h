#pragma once
// The WIN5 bet store: month files PmemDir + "PD_WIN5/PW" + yyyymm + ".CSV",
// one comma-text line per day (its key the first 8 characters, the date).
// Fields from 0: 0 date, 1-5 race keys of legs 1-5 (empty when not valid),
// 6-10 runner counts, 11-20 first and dead-heat winner of each leg,
// 21 first count, 22 votes sold, 23-27 per-leg counts, 28 carry-over in,
// 29 carry-over out, 30 payout entries, 31 payout text, 32 total stake,
// 33 total combinations, 34 the five leg-order digits, 35-43 empty,
// 44 ticket count N, then 9 fields per ticket n from 45 + 9n: result code,
// points, vote code, amount, refunded, payout, vote reference, two empty.
// Files are rewritten whole through a temporary file; every write and
// delete records the date in ChangedBetKey and broadcasts kRefreshBets.

#include <string>
#include <string_view>

#include "bets/w5_data.h"

namespace zelq {

// ParsePwCsvLine results other than 0: 1 too few fields, 2 bad date, 4-8 bad
// race key of leg 1-5, 9-13 bad runner count of leg 1-5, 100 + n bad vote
// code of ticket n.
inline constexpr int kPwFewFields = 1;
inline constexpr int kPwBadDate = 2;

std::string PwCsvFileName(std::string_view date);

// The day's line; empty for an invalid date, a missing file or no line.
std::string ReadPwCsvLine(std::string_view date);

// Replaces the day's first line (or appends it) and rewrites the month file.
// False for a line shorter than 17 bytes, holding a line break or not
// beginning with a valid date, an unreadable month file, a folder that
// cannot be created or a failed write (each shown but the first).
bool WritePwCsvLine(std::string_view line);

// Deletes every line of the day. False for an invalid date, a missing file
// or a failed write.
bool DeletePwCsvLine(std::string_view date);

// The stored number of tickets of the day, 0 without a line.
int ReadPwCsvValue(std::string_view date);

std::string BuildPwCsvLine(const TWin5Data& day, const TW5FoList& list);

// Clears the day record, empties the list and reads the line into both.
// The day's WIN5 return rate comes from the rate table (738 when unknown).
int ParsePwCsvLine(std::string_view line, TWin5Data& day, TW5FoList& list);

}  // namespace zelq
