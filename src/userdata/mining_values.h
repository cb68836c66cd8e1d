#pragma once
// The data service's prediction values ("マイニング") as the screens show them
// beside external indexes. Positions count from 1.
// - Runner record "SE" (555 bytes): 4-11 make date; 538 predicted time,
//   minutes (1 digit); 539-542 seconds and hundredths; 551-552 predicted
//   rank. A time is minutes x 6000 + the 4 digits, in hundredths.
// - Time-type record "DM" (the race's temporary file, DmTempPath): 3 data
//   kind, 4-11 make date, 12-27 race id, then 18 entries of 15 characters
//   from 32: horse number (2), time (5: minutes 1, seconds and hundredths
//   4), two error margins (4 each). Horse a is taken as entry a.
// - Match-type record "TM" (141 bytes): the same head, then 18 entries of 6
//   characters from 32: horse number (2), score (4).
// Each reader sets the stamp of what it read (data kind + make date; "4"
// for values from SE records) in Marks().TimeMiningStamp or
// MatchMiningStamp.

#include <cstdint>
#include <string_view>

namespace zelq {

// The predicted time of the runner of a 10-character horse key from the
// race's SE records, loaded into slot 0-2 as an external index is (the
// first call for a race reads; ranks are the records'). kExtIndexNone when
// the key is no race key or nothing was read.
int32_t LoadMiningExtIndex(std::string_view umaKey, int runnerCount, int slot, int* rank,
                           int32_t* compare);
// Time and rank of one runner from its SE record (horses 1-18); 0 and 0
// when there is none.
void GetMiningTime(std::string_view umaKey, int* time, int* rank);
// The same from the race's records, with the difference to the best
// positive time of the other runners (0 when none has one or the runner has
// no time).
void GetMiningTimeDiff(std::string_view umaKey, int runnerCount, int* time, int* rank, int* diff);
// Time, difference to the best other positive time and rank of the runner of
// an 18-character race id from the race's DM record; false (all 0) when it
// is not there or is another race's.
bool GetDmMiningTime(std::string_view raceId, int* time, int* diff, int* rank);
// Score and rank of the runner from the race's TM record; the gap is the
// best other positive score minus the runner's (gap mode) or that best score
// itself. False (all 0) when the record is not there.
bool GetTmMiningScore(std::string_view raceId, bool gapMode, int* score, int* gap, int* rank);

}  // namespace zelq
