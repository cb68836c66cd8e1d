#pragma once
// Offspring (SK) records and their parents index, and the offspring row that
// the local results screen fills from them.
//
// Files of a birth year's folder in the horse folder (SankuFilePath), one
// pair per sex (2 the females; every other sex code, geldings too, with 1):
//   "SKyyyyP.DAT"  SK records as delivered, 178 bytes with CR LF, record i at
//                  i * 178.
//   "SKyyyyP.IDX"  parents index: 16 bytes per record, its sire's and dam's
//                  breeding numbers (record bytes 64..79); entry i belongs to
//                  record i. An entry is written when its record is appended
//                  and keeps those parents until the index is rebuilt.
// SK fields used (offsets from 0): kind at 0, data kind at 2, make date at 3
// (8), horse key at 13 (8, the end of the registration number at 11),
// birth date at 21 (8), sex code at 29, coat colour at 31 (2), breeder code
// at 38 (6), then 14 breeding numbers of 8 bytes from 64: sire, dam, the
// sire's sire and dam, the dam's sire and dam (104), then the eight
// great-grandparents, the third dam last (168).
//
// Special registrations (TK) are kept by the race-card folder's week files
// "TKyyyymmdd.DAT" (TokuFilePath): one text line per race, the record cut
// after its last registered horse (655 + 70 per horse characters).

#include <string>

namespace zelq {

inline constexpr int kSkRecordSize = 178;
inline constexpr int kSkTextSize = 176;
inline constexpr int kSkDataKindAt = 2;
inline constexpr int kSkKeyAt = 13;
inline constexpr int kSkBirthMonthDayAt = 25;
inline constexpr int kSkSexAt = 29;
inline constexpr int kSkCoatAt = 31;
inline constexpr int kSkBreederAt = 38;
inline constexpr int kSkParentsAt = 64;
inline constexpr int kSkParentsSize = 16;
inline constexpr int kSkSireAt = 64;
inline constexpr int kSkDamAt = 72;
inline constexpr int kSkSecondDamAt = 104;
inline constexpr int kSkThirdDamAt = 168;
// Records read at a time when a file is scanned for a key.
inline constexpr int kSkScanRecords = 4000;

inline constexpr int kTkRaceIdAt = 11;
inline constexpr int kTkHeadSize = 655;
inline constexpr int kTkCountAt = 652;
inline constexpr int kTkHorseSize = 70;
inline constexpr int kTkMostHorses = 300;

// An offspring row of the local results screen: the fields filled from the
// horse's offspring record.
struct SankuRow {
  std::string key;             // horse key
  int marker = -1;             // -1 to be filled; -2 filled from an SK record
  std::string name;
  int sex = 0;
  int coat = 0;
  std::string birthMonthDay;   // "mmdd"
  int breeder = 0;
  int sire = 0;
  int dam = 0;
  int secondDam = 0;
  int thirdDam = 0;
};

}  // namespace zelq
