#pragma once
// The bet memo store: month files PmemDir + "PD" + yyyymm + ".CSV", one
// line per race (bets/pmem_csv.h), in the order the races were first
// written; a line's key is its first 16 characters, the race id. Files are
// code page 932 with CR LF and are rewritten whole through a temporary file
// and a rename. Every line added or deleted records the race key in
// ChangedBetKey and broadcasts kRefreshBets; replacing a line sends nothing.

#include <string>
#include <string_view>

namespace zelq {

// The month file of a 16-character race id.
std::string PdCsvFileName(std::string_view raceId);

// The race's stored line; empty for an invalid race id (shown), a missing or
// unreadable month file or no line of the race.
std::string ReadPdCsvLine(std::string_view raceId);

// True when the race's month file holds a line of the race (shows nothing).
bool HasBetTickets(std::string_view raceId);

// Replaces the race's line (or appends it) and rewrites the month file.
// False, with nothing written, for a line shorter than 17 bytes, one holding
// a line break, a first 16 characters that give no valid race key (shown),
// a month file that exists but cannot be read, a folder that cannot be
// created or a failed write (each shown).
bool WritePdCsvLine(std::string_view line);

// Deletes the race's first line. False for an invalid id, a missing file, no
// line of the race or a failed write (shown).
bool DeletePdCsvLine(std::string_view raceId);

// Deletes the race's line and clears its slot and block of the old binary
// file, then always records the race and broadcasts (a second notice when
// the line existed). False when a file could not be written (shown).
bool DeleteRacePmem(std::string_view raceId);

}  // namespace zelq
