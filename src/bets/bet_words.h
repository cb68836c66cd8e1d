#pragma once
// Reading bet text that people write down: the canonical form of a line,
// the race named at its front, and the ticket its words describe.
//
// Ticket text (what ParseBetWords gives for an accepted line): the three
// horses "%2.2d" each ("00" none) and the amount in yen "%10.10d".

#include <cstdint>
#include <string>
#include <string_view>

namespace zelq {

// True when two races can be the same: keys padded to eight characters;
// racecourse, year and race number compared as numbers, meeting and day as
// base-36 digits, then month and day; a part conflicts only when both are
// non-zero and differ.
bool RaceKeysMatch(std::string_view key1, std::string_view key2, std::string_view mmdd1,
                   std::string_view mmdd2);

// The line upper-cased, full-width letters, digits and signs made
// half-width, comments and totals cut, Japanese spellings of bet types,
// numerals and amounts made plain ("1,000", "1.5K", "2千50", "1.5万" become
// digits) and odds ("12.3") removed.
std::string NormalizeBetText(std::string_view line);

// Reads the racecourse, race number, meeting, month, day and meeting day at
// the front of a normalized line into *lineKey (8 characters) and
// *lineMmdd, and gives the rest of the line; the rest is empty when a part
// found contradicts the memo's race (its non-zero parts).
void ParseRaceHeader(std::string_view memoKey, std::string_view memoMmdd, std::string* lineKey,
                     std::string* rest, std::string_view line, std::string* lineMmdd);

// The bet type (0-7; -1 none yet: kept from the line before when the line
// names none) and the ticket text of a normalized line. A line that fits no
// rule gives its tokens joined by commas, which no screen accepts. So does a
// line that fits one but names a ticket the imports refuse (a negative
// amount, one past ten digits, horses or brackets the bet type cannot
// have: ImportTicketHorsesAllowed); it sets *refused (when given), and the
// bet type stays as it was.
void ParseBetWords(int* betType, std::string* ticketText, std::string_view line,
                   bool* refused = nullptr);

// Whether a ticket of the bet type (0-7) may have these numbers (0: none):
// a horse 1-18 for win and place; two brackets 1-8 for a bracket quinella;
// two different horses 1-18 for quinella, wide and exacta; three for trio
// and trifecta.
bool ImportTicketHorsesAllowed(int type, int64_t a, int64_t b, int64_t c);

}  // namespace zelq
