#pragma once
// PackedRaceUmaKey: an 18-byte runner id in six bytes, the form in which the
// horse race index stores the runs of a horse.
//
//   byte 0   bits 7-5 the low three bits of the month, bits 4-0 the day (1-31)
//   byte 1   bits 7-1 the year offset (0-127), bit 0 the month's bit 3
//            (1 for months 8 to 12)
//   byte 2   racecourse kind: for 1972 to 2099 the first byte of the
//            racecourse code itself (a digit or a letter); for 1844 to 1971
//            1 for a numeric code, 2 to 27 for a code beginning "A" to "Z"
//   byte 3-5 a 24-bit value, least significant byte first:
//            bits 0-5 horse number, 6-9 race number, 10-13 day of the
//            meeting, 14-19 meeting number, 20-23 racecourse digit
//
// The year offset is year - 1972 from 1972 on and 1971 - year before. The
// racecourse digit is the second byte of the code, except for a numeric code
// before 1972, where it is the code minus one (0 to 12). With a letter in
// byte 2 (a lettered racecourse from 1972 on) bits 6-13 hold the race number
// (0-255) and the day of the meeting is not kept (it reads back as 0).

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zelq {

using PackedRaceUmaKey = std::array<uint8_t, 6>;

// Packs a race id (14, 16 or 18 bytes; missing race and horse numbers count
// as 0) into `out`. False when the id fails IsRaceId, its year is outside
// 1844 to 2099, its month or day is out of range, its racecourse does not
// fit the old form, or a number does not fit its field (meeting and horse
// 0-63, day and race 0-15; at a lettered racecourse from 1972 the day must
// be 0); `out` may be partly written then.
bool PackRaceUmaId(std::string_view id, std::span<uint8_t, 6> out);

// The 18-byte race id of a packed key; empty when it is not a valid race id.
std::string UnpackRaceUmaId(std::span<const uint8_t, 6> packed);
// The same written into `out`, for loops over many keys; false (with `out`
// unspecified) when it is not a valid race id.
bool UnpackRaceUmaId(std::span<const uint8_t, 6> packed, std::span<char, 18> out);
// The same, and *exact tells whether PackRaceUmaId of that id gives these
// bytes back: a key not written by it (an old numeric racecourse beyond 13, a
// race number beyond 99) may still unpack, to an id that packs otherwise.
bool UnpackRaceUmaId(std::span<const uint8_t, 6> packed, std::span<char, 18> out, bool* exact);

}  // namespace zelq
