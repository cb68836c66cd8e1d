#pragma once
// The race card's work cells: two short cells per horse of a race, kept in
// the work file "ZE_TMP01.DAT" of the data folder for the days around the
// race. Records of 484 bytes:
//   0     4  "mmdd" of the race date the record holds
//   4+160e   8  entry e (0-2): race key; blanks in a free entry
//   12+160e  8  blanks
//   20+160e+8(h-1)+4k  4  cell k (0, 1) of horse h (1-18) of that race
// A record starts as 484 blanks. Each weekday and race number has its own
// record: record (w - 1) x 12 + (r - 1), w the weekday of the race date (1
// Sunday to 7 Saturday) and r the race number (1-12), so the three entries
// of a record hold the races of one number on one day at up to three
// racecourses and no two races of a day share a record. A record of another
// date is started afresh.

#include <string>
#include <string_view>

namespace zelq {

inline constexpr size_t kWorkRecordBytes = 484;
inline constexpr int kWorkRacesPerDay = 12;

// "ZE_TMP01.DAT" in the data folder.
std::string RaceWorkFilePath();
// The record offset of a race key (8 characters used) and "mmdd"; -1 for an
// invalid key, a date that does not exist or a race number outside 1-12.
long long RaceWorkOffset(std::string_view raceKey, std::string_view mmdd);

// The race's 144 cell characters (18 horses x 2 cells x 4), or empty.
std::string ReadRaceWorkCells(std::string_view raceKey, std::string_view mmdd);
// Writes the text (padded with blanks, cut to 4 bytes) into cell k (0, 1) of
// horse h (1-18); false when the key, cell or horse is out of range, when
// the record's three entries hold other races, or when the write failed.
bool WriteRaceWorkCell(std::string_view raceKey, std::string_view mmdd, int k,
                       std::string_view text, int h);

}  // namespace zelq
