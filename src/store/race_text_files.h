#pragma once
// Race text files: the race records that do not go into the meeting slot
// files, kept as text lines. Each line is a record's leading part as received
// (code page 932), lines end with CR LF, there is no header, and a file is
// rewritten whole (temporary file and rename) whenever it changes.
//
// Race-card day files (DenFilePath of the day, one pair per race day): the
// entry stages of the central races (data kinds 1 and 2) and their
// cancellation and deletion notices (9 and 0).
// - "R" file: one line per race, the first 890 bytes of the RA record;
//   identified by the race id (positions 12-27).
// - "U" file: one 157-byte line per runner: SE positions 1-104, 289-324 and
//   537-553 joined; identified by the horse key (positions 33-40) and the
//   race id.
// A stored line gives way to a record whose make date followed by its data
// kind is greater, and, while it is an entry stage (kind 1 or 2), to any
// record at least as new by make date.
//
// Local race files (LocalRaceFilePath, one pair per month and local
// racecourse, racecourse code above 10) and overseas race files
// (OverseasFilePath, one pair per year, racecourse code beginning with a
// letter A-Z):
// - "R" file: the first 1270 bytes of the RA record, identified by the race id;
// - "U" file: the first 553 bytes of the SE record, identified by the horse
//   key and the race id (overseas: the race id and positions 29-40, horse
//   number and pedigree number).
// A stored line gives way to a record with a greater make date; a deletion
// (data kind 0) removes the line (of a runner whatever its make date) and is
// not stored itself.
//
// Positions above are 1-based positions of the data service's records; the
// offsets below count from 0.

#include <cstddef>

#include "foundation/race_keys.h"

namespace zelq::race_text {

inline constexpr size_t kDataKindOffset = 2;
inline constexpr size_t kMakeDateOffset = 3;
inline constexpr size_t kMakeDateLength = 8;
inline constexpr size_t kRaceIdOffset = 11;
inline constexpr size_t kUmabanOffset = 28;        // SE horse number, 2 bytes
inline constexpr size_t kUmabanKettoLength = 12;   // horse number and pedigree number
inline constexpr size_t kUmaKeyOffset = 32;        // SE horse key, 8 bytes
inline constexpr size_t kUmaKeyLength = 8;

inline constexpr size_t kDenRaceLineLength = 890;
inline constexpr size_t kDenUmaLineLength = 157;
// Pieces of the SE record joined into a race-card runner line.
inline constexpr size_t kDenUmaPieces[3][2] = {{0, 104}, {288, 36}, {536, 17}};

inline constexpr size_t kRaceLineLength = 1270;    // local and overseas "R" lines
inline constexpr size_t kUmaLineLength = 553;      // local and overseas "U" lines

}  // namespace zelq::race_text
