#pragma once
// The stored line of a race's bet memo (one line of a month file
// "PD" + yyyymm + ".CSV"), written as a comma text. Fields from 0:
//   0 race id (16), 1 cancelled, 2 runner count (1-18), 3 race condition,
//   4-5 empty, 6 grade (one character, blank as a space), 7 order taken
//   from the payouts (0/1), 8 age limit, 9-12 empty, 13 top payout, 14 memo,
//   15 budget, 16 stake, 17 return, 18-25 composite odds of areas A-H
//   ("%3.1f"), 26 all, 27 A+B+C, 28 A+B, 29 A net of B, 30 winner's time,
//   31 last 3F, 32 last 4F, 33-37 order 1st-5th, 38-41 dead heats,
//   42-44 win, 45-49 place, 50-52 bracket, 53-55 quinella, 56-62 wide,
//   63-68 exacta, 69-71 trio, 72-77 trifecta payouts, 78-81 empty,
//   82-117 per horse n: odds at 80 + 2n ("%3.1f"), scratched at 81 + 2n,
//   118 number of ticket groups that follow (checked when read),
//   119 + 10k ticket k: area, bet type, horse 1-3, amount, odds ("%3.1f"),
//   mark, multi spec, points.
// Only tickets with a first horse 1-18 and other horses up to 18 are
// written; vote data and flags are not stored.

#include <string>
#include <string_view>

#include "bets/fo_data.h"

namespace zelq {

// ParsePmemCsv results: 0 read, else the step that failed.
enum PmemParseResult : int {
  kPmemParsed = 0,
  kPmemFewFields = 1,      // fewer than 118 fields
  kPmemBadDate = 2,        // characters 3-8 of field 0 are no yymmdd
  kPmemBadRaceKey = 3,
  kPmemBadRunnerCount = 4, // 0 or above 18
  kPmemBadHorse1 = 5,      // a ticket's first horse 0 or above 18
  kPmemBadHorse23 = 6,     // a ticket's second or third horse above 18
  // A ticket's area is above 'X': reading stopped there. The header and the
  // tickets before it are read; the stored line must not be written over
  // from this memo, or the tickets after it would be lost.
  kPmemAreaStopped = 7,
  // A ticket's amount is negative or above kFoMaxAmount: reading stopped
  // there, as for kPmemAreaStopped.
  kPmemBadAmount = 8,
  // Field 118 counts more or fewer tickets than the line holds: the line
  // was cut (or grown) on its way; what it holds is read, the stored line
  // is kept as for kPmemAreaStopped.
  kPmemCountDiffers = 9,
};

// Reads a stored line into the header and the ticket list. Once the line
// has its 118 fields the header is cleared and the list emptied first; on a
// failure what was read so far remains.
int ParsePmemCsv(std::string_view line, TPmemData& memo, TFoList& list);

// The text shown for a result of ParsePmemCsv (empty for kPmemParsed).
std::string PmemParseMessage(int result);

// The stored line of the memo and its tickets.
std::string BuildPmemCsv(const TPmemData& memo, const TFoList& list);

}  // namespace zelq
