#pragma once
// The horse-mark store: two-byte marks of the runners of central races in
// eight mark sets, one file per meeting and set (format: marks_layout.h).
// Nothing is kept in memory: every read is one open, one seek and one read
// of at most 44 bytes, so grid painters may read a mark per cell.

#include <cstdint>
#include <string>
#include <string_view>

#include "store/store_file.h"

namespace zelq {

// The 42 bytes of the race's record without CR LF; 42 blanks for an invalid
// key, a racecourse other than 01-10, a race number above 12, a missing file
// or a record beyond its end (a record of fewer than 6 bytes reads blank).
std::string ReadUmaMarkRecord(std::string_view raceKey, int set);

// The 2-byte mark of a 10-character horse key ("　" reads as two blanks);
// empty for an invalid key or a horse number other than 1-18.
std::string GetUmaMark(std::string_view umaKey, int set);
std::string GetUmaMarkOfHorse(std::string_view raceKey, int horse, int set);

// Creates the meeting's file with 96 blank records (written whole through a
// temporary file). False when it exists, when its folder cannot be made
// (shown) or when the write fails (shown).
bool CreateUmaMarkFile(std::string_view raceKey, int set);

// Appends blank records to the open file until it covers the key's day; a
// trailing fragment shorter than 6 bytes is written over. False when a write
// failed.
bool ExtendUmaMarkFile(StoreFile& file, std::string_view raceKey);

// Stores the mark of a 10-character horse key. False for an invalid key, a
// racecourse other than 01-10, a race above 12, a horse other than 1-18, an
// empty mark or one that is no 2-byte mark (shown), and when the file cannot
// be written (shown). A blank mark for a meeting without a file is true and
// makes no file. Unless quiet, a stored mark records the race key and the set
// as the changed mark and broadcasts kRefreshMarks.
bool SetUmaMark(std::string_view umaKey, std::string_view mark, bool quiet, int set);

// A mark as the 2 bytes it is stored as: shorter marks are filled with
// blanks. False, with the refusal shown, for a mark longer than 2 bytes or
// one that would end in half a double-byte character.
bool FitUmaMark(std::string_view mark, std::string* stored);

// Creates a file of the user's data with its first content, written whole
// through a temporary file. False when it exists, when its folder cannot be
// made (shown) or when the write fails (shown).
bool CreateFileWith(const std::string& name, std::string_view bytes);

// Up to n bytes of the file at `offset`, bytes below 0x20 made blanks; empty
// when the file is missing or cannot be read.
std::string ReadMarkBytes(std::string_view name, int64_t offset, size_t n);

// Records the changed race (empty: any) and mark kind (a set 1-8 or 50 +
// race-mark kind), then broadcasts kRefreshMarks.
void AnnounceMarkChange(std::string_view raceKey, int kind);

}  // namespace zelq
