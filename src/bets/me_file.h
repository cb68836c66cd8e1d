#pragma once
// The old binary bet store PmemDir + "ME" + yy + mm + ".DAT", only read (to
// convert a race whose line is missing) and cleared.
//
// Header: 1,024 bytes, 512 little-endian 16-bit slots of which the first
// 360 are used; a race's slot value is place x 4096 + race number x 256 +
// day of month, a slot whose low byte is 0 is free. The race of slot i has
// a 512-byte block at (i + 2) x 512. Block offsets: 0 yy, 2 mm, 4 dd (two
// characters each), 6 place, 7 meeting (code character), 8 race, 9 day of
// the meeting, 10 runner count, 11 race condition, 12 win odds of horses
// 1-18 (u16, old encoding), 138 thirty 8-byte tickets, 383 budget,
// 385 composite odds A, B, 389 winner's time, last 3F, last 4F,
// 395 order 1st-5th, 413 dead heats, 417 win, 423 place, 433 bracket,
// 439 quinella payouts, 445 composite odds C-E, 451 memo (40 bytes),
// 492 stake (i32), 496 return (i32), 500 wide payouts 1-5.
// Old odds: below 0x8000 the odds x 10, else whole odds in the low 15 bits.
// Ticket: byte 0 first horse (bits 0-4), type (bits 5-7 = 001 wide, else
// bits 6-7: win, place, bracket, quinella); byte 1 second horse (bits 0-4),
// area (bits 5-7); u16 amount; u16 odds; 2 bytes mark. First byte 0: empty.

#include <functional>
#include <string>
#include <string_view>

#include "bets/fo_data.h"

namespace zelq {

inline constexpr size_t kMeHeaderBytes = 1024;
inline constexpr size_t kMeBlockBytes = 512;
inline constexpr int kMeSlots = 360;

// The ME file of a race key (its year) and month "mm".
std::string MeFileName(std::string_view raceKey, std::string_view mm);

// The race's slot value, or -1 when it does not fit 16 bits.
int MeSlotValue(std::string_view raceKey, std::string_view dd);

// The race's 512-byte block into *block. False for a missing or unreadable
// file, a header shorter than 1,024 bytes, no slot of the race or a block
// cut short by the end of the file.
bool ReadMeBlock(std::string_view raceKey, std::string_view mm, std::string_view dd,
                 std::string* block);

// Calls `each` with the 512-byte block of every used slot of an ME file (a
// slot whose 16-bit value is 0 is never read; a block cut short by the end
// of the file is passed over) until it answers false. False when the file
// is missing, unreadable or its header shorter than 1,024 bytes.
bool ForEachMeBlock(std::string_view fileName, const std::function<bool(std::string_view block)>& each);

// The race key a block names: racecourse (byte 6), year (bytes 0-1),
// meeting (byte 7), '0' + day of the meeting (byte 9; above 9 no digit, so
// no valid key), race (byte 8). Empty for a block shorter than 512 bytes.
std::string MeBlockRaceKey(std::string_view block);

// Fills the header from the block and appends its tickets. False when the
// block is not 512 bytes, its race is not `raceKey`, or it holds a runner
// count or a horse number above 18 (nothing appended then).
bool ParseMeBlock(std::string_view block, std::string_view raceKey, TPmemData& memo,
                  TFoList& list);

// Frees the race's slot and zeroes its block. 0 when there was nothing to
// clear (no file or no slot), 1 cleared, -1 a write failed (shown).
int ClearMeRace(std::string_view raceKey, std::string_view mm, std::string_view dd);

}  // namespace zelq
