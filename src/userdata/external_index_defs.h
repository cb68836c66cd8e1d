#pragma once
// External indexes: numbers per runner that the user's own tools write into
// text files, described once each by a definition and read into one of
// three slots (external_index_reader.h).
//
// Definition list "ExtIndex.LST" (program folder, code page 932, CR LF): one
// definition per line, loaded at start-up (lines shorter than 8 characters
// after trimming are dropped) and saved at exit. A line is 7 CSV fields
// (quoted where they hold a comma, blank or double quote, read with
// SplitCsvLine; numbers with StrToIntZ):
//   1 name (the column title)
//   2 path and file name, a template expanded per race
//   3 file type: 0 per race CSV, 1 per race fixed width, 2 per runner CSV,
//     3 per runner fixed width
//   4 content: 0 value, 1 value and rank
//   5 race id type: 0 race id (16), 1 race key (8), 2 date, racecourse and
//     race number (12)
//   6 value type: 0 and 1 integers, 2 value x 100, 3 value x 10
//   7 ranking order (content 0): 0 larger is better, 1 smaller is better,
//     2 smaller is better and 0 counts as worst
// A line with fewer than 7 fields cannot be selected.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zelq {

inline constexpr int32_t kExtIndexNone = -999999;     // no value
inline constexpr int32_t kExtIndexMissing = -999998;  // short race line ("欠落")
inline constexpr int kExtIndexSlots = 3;
// Field 7, the ranking order.
enum ExtIndexRankOrder : int {
  kIndexLargerBetter = 0,
  kIndexSmallerBetter = 1,
  kIndexSmallerZeroWorst = 2
};
inline constexpr int kExtIndexHorses = 28;

// One slot: the definition chosen into it and the one race it holds.
struct ExtIndexSlot {
  int index = -1;  // the chosen definition; -1 none
  std::string name, path;
  int fileType = 0, content = 0, idType = 0, valueType = 0, order = 0;
  // The race held: race key (8, upper case) and the runner count read for.
  std::string raceKey;
  int runnerCount = 0;
  std::array<int32_t, kExtIndexHorses + 1> values{};  // [1..28]
  std::array<int, kExtIndexHorses + 1> ranks{};       // 0 = none
  int best = 0, second = 0;                           // horse numbers, 0 = none
};

// "ExtIndex.LST" in the program folder.
std::string ExtIndexListPath();
// Reads the definitions (a missing file gives none). A file that exists but
// cannot be read leaves the list empty and is never written over by
// SaveExtIndexList.
void LoadExtIndexList();
// Writes the definitions whole through a temporary file; nothing when the
// list is empty and there is no file, or when the file could not be read at
// the load. False when the write failed (shown).
bool SaveExtIndexList();

// Chooses definition `index` into slot 0-2 and forgets the slot's race.
// False (the slot then holds no definition) when the index is outside the
// list or its line has fewer than 7 fields.
bool SelectExtIndex(int index, int slot);

}  // namespace zelq
