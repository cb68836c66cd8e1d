#pragma once
// The standard-time file "STX.DAT" in the data folder (the [VELMOR_ENV]
// STXFile setting names it; StxFilePath builds its path): a reference time
// per central race, in tenths of a second, kept per year. Every number is a
// 16-bit little-endian word.
//
//   offset               size   content
//   0                    2      marker 4649 (0x1229)
//   2 + 2e               2      year-list entry e (e = 0..126): a year, or
//                               0 for a free entry; entries are used from
//                               the front
//   256 + 12288 e        12288  the year block of year-list entry e
//
// A year block: its first 10752 bytes, the year table, are read and written
// whole; the rest stays zero.
//
//   offset               size   content
//   0                    2      the year
//   2 + 2s               2      meeting-day key of day slot s (s = 0..311),
//                               0 for a free slot; slots are used from the front
//   626                  142    unused, zero
//   768 + 32s            2      meeting-day key of day slot s again
//   768 + 32s + 2r       2      standard time of race r (1..15) of that
//                               meeting day, tenths of a second; 0 none
//
// Meeting-day key: meeting number x 256 + racecourse code x 16 + day of the
// meeting, from a race key (racecourse characters 1-2, meeting and day as
// the code characters 5 and 6). Only racecourses 1 to 10 and days 1 to 15
// have a key: a larger code would run into the neighbouring field and name
// another meeting day.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace zelq {

inline constexpr uint16_t kStxMarker = 4649;
inline constexpr int kStxYearEntries = 127;
inline constexpr size_t kStxHeaderBytes = 256;
inline constexpr size_t kStxBlockBytes = 12288;
inline constexpr size_t kStxTableBytes = 10752;
inline constexpr int kStxDaySlots = 312;
inline constexpr int kStxRaces = 15;
inline constexpr size_t kStxRaceBlockOffset = 768;
inline constexpr size_t kStxRaceBlockBytes = 32;
inline constexpr int kStxFirstYear = 1970;

// Byte offset of the year block of year-list entry e.
constexpr int64_t StxBlockOffset(int e) {
  return static_cast<int64_t>(kStxHeaderBytes) + static_cast<int64_t>(kStxBlockBytes) * e;
}

// A year table in memory, laid out as in the file.
using StxTable = std::array<uint8_t, kStxTableBytes>;

// The meeting-day key of a race key; 0 for a key of fewer than 6 characters,
// a racecourse outside 1-10 or a meeting or day outside the key's range.
uint16_t StxDayKey(std::string_view raceKey);

}  // namespace zelq
