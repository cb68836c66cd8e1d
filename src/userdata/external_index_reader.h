#pragma once
// Reading an external index: the values of one race from the file a slot's
// definition names, ranked, held in the slot until another race is read.
//
// External index file (written by another tool; text, code page 932): the
// lines of one race lie together and begin with the race's id (the
// definition's race id type, compared without letter case), or with two
// other characters and then the id (such as an "RX" prefix). len is the
// id's length (8, 12 or 16); positions count from 1 from the line's start.
// - type 0, per race CSV: field 0 the id; content 0: field k the value of
//   horse k; content 1: field 2k-1 the value and 2k the rank of horse k;
// - type 1, per race fixed width: content 0: 6 characters per horse from
//   len + 6(k-1) + 1; content 1: 8 per horse from len + 8(k-1) + 1, a value
//   of 6 and a rank of 2 (fields trimmed first);
// - type 2, per runner CSV: field 0 the id and the 2-digit horse number (an
//   "RX", "UX", "KX" or "CX" prefix removed), field 1 the value, with
//   content 1 field 2 the rank (0 when absent);
// - type 3, per runner fixed width: horse number 2 characters from len + 1,
//   value 6 from len + 3, with content 1 rank 2 from len + 9.
// Value types 0 and 1 are integers; 2 and 3 decimals times 100 and 10,
// rounded to the nearest (halves to even), clamped to 32 bits.

#include <cstdint>
#include <string>
#include <string_view>

#include "userdata/external_index_defs.h"

namespace zelq {

// The slot's path template expanded for the race (its "mmdd") and trimmed;
// empty when the slot holds no definition or the key is no race key.
std::string ExtIndexFileName(std::string_view raceKey, std::string_view mmdd, int slot);

// The value of the runner of a 10-character horse key from slot 0-2, or
// kExtIndexNone / kExtIndexMissing. Only the first call for a race reads the
// file; later calls are answered from the slot. *rank is the runner's rank
// (0 none); *compare the best runner's value (the second's for the best
// runner) when the runner is ranked, else kExtIndexNone. With `warn` a race
// line holding too few values is shown once per read.
int32_t ReadExtIndex(std::string_view umaKey, std::string_view mmdd, int runnerCount, int slot,
                     bool warn, int32_t* compare, int* rank);

// Makes the slot hold the race (8 characters, upper case) with no values,
// ranks or leaders; gives the runner count limited to 0..28.
int BeginExtIndexRace(ExtIndexSlot& s, const std::string& key8, int runnerCount);
// Ranks horses 1..n by their values in the slot's order and sets the best
// and second horse (a tie for the top makes the later horse the second).
void RankExtIndexValues(ExtIndexSlot& s, int n);
// Sets the best and second horse from the ranks the slot holds.
void PickExtIndexLeaders(ExtIndexSlot& s, int n);
// The value of the key's horse (characters 9-10, 1-28) from the slot, with
// its rank and comparison value as ReadExtIndex gives them.
int32_t ExtIndexValueOf(const ExtIndexSlot& s, std::string_view umaKey, int32_t* compare,
                        int* rank);

}  // namespace zelq
