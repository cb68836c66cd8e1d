#pragma once
// The user's mark files: horse marks and race marks of the central races,
// one fixed-layout binary file per meeting (racecourse, year, meeting number)
// and mark set or race-mark kind. Offsets from 0, no header; bytes below 0x20
// read as blanks. With d the day of the meeting (race key character 6 as a
// base-36 digit, letters of either case from 10), r the race number (1-12)
// and h the horse number (1-18):
//
// Horse-mark file, "UM" + yy + meeting character + racecourse letter +
// ".DAT" (sets 1 and 0 in the personal data folder, sets 2-8 in its
// "UmaMark<n>/" folders): race records of 44 bytes, 12 to a day block of 528.
//   record of (d, r) at (d-1) x 528 + (r-1) x 44:
//     0   6   race mark of kind 1 (below)
//     6  36   horse marks 1-18, 2 bytes each: horse h at 6 + (h-1) x 2
//    42   2   CR LF
//   A mark is two code page 932 bytes (one full-width or two half-width
//   characters); two blanks are no mark, a stored "　" reads as two blanks.
//   A new file holds 96 blank records (8 days, 4224 bytes). It grows in
//   whole blank records up to the day written; a trailing fragment of 6 bytes
//   or more counts as a record, a shorter one is written over.
//
// Race-mark file of kinds 2 and 3, "RM" + yy + meeting character +
// racecourse letter + ".DAT" in the personal data folder's "RMark<kind>/":
// day blocks of 74 bytes: the marks of races 1-12 at (r-1) x 6, then CR LF;
// the mark of (d, r) at (d-1) x 74 + (r-1) x 6. A new file holds 12 blank
// day blocks (888 bytes); a fragment of 6 bytes or more counts as a block.
//
// Race mark (6 bytes): "0", the colour code character, the 4-byte mark text;
// six blanks are no mark.
//
// Keys: a race key of 8 characters (a horse key adds the 2-digit horse
// number). Only racecourse codes 01-10 have marks; race numbers above 12
// would address the next day's records and are refused, as are days 0.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "store/uma_mark_record.h"

namespace zelq::marks {

inline constexpr int kRacesPerDay = 12;
inline constexpr int kMarkHorses = 18;
inline constexpr int kMarkSets = 8;

inline constexpr size_t kRaceMarkSize = 6;

inline constexpr int64_t kUmaRecordSize = 44;
inline constexpr int64_t kUmaRecordText = 42;  // the record without CR LF
inline constexpr int64_t kUmaDayBlock = kUmaRecordSize * kRacesPerDay;  // 528
inline constexpr int kUmaNewFileDays = 8;  // 96 records, 4224 bytes

inline constexpr int64_t kRaceDayBlock = 74;
inline constexpr int64_t kRaceDayText = 72;
inline constexpr int kRaceNewFileDays = 12;  // 888 bytes

// A fragment at the end of a file counts as a unit from this many bytes on.
inline constexpr int64_t kCountedFragment = 6;

// Day, race and horse of a key for the mark stores.
struct MarkKey {
  int place = 0;  // racecourse code 1-10
  int day = 0;    // 1-35
  int race = 0;   // 1-12
  int horse = 0;  // 1-18 when asked for, else 0
};

// The key's numbers when it is a valid race key of a central racecourse,
// day 1 or later and race 1-12; with `withHorse` also a horse number 1-18
// in characters 9-10. Nothing otherwise.
std::optional<MarkKey> ParseMarkKey(std::string_view key, bool withHorse);

// Positions in the files.
inline int64_t UmaRecordOffset(const MarkKey& k) {
  return (k.day - 1) * kUmaDayBlock + (k.race - 1) * kUmaRecordSize;
}
inline int64_t UmaMarkOffset(const MarkKey& k) {
  return UmaRecordOffset(k) + UmaMarkAt(k.horse);
}
inline int64_t RaceMarkOffset(const MarkKey& k) {
  return (k.day - 1) * kRaceDayBlock + (k.race - 1) * static_cast<int64_t>(kRaceMarkSize);
}

}  // namespace zelq::marks
