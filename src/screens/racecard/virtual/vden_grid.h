#pragma once
// The maker's grid dgVden without widgets: six columns under a title row,
// one row per horse, and the texts and colours of each cell.

#include <string>

#include "foundation/color.h"
#include "screens/racecard/virtual/vden_maker.h"

namespace zelq {

inline constexpr int kVdenColumns = 6;
enum VdenColumn : int {
  kVdenNo = 0,
  kVdenHorse = 1,
  kVdenAge = 2,
  kVdenJockey = 3,
  kVdenWeight = 4,
  kVdenTrainer = 5,
};

// "No.", "馬名", "年齢", "騎手名", " 斤量", "調教師".
std::string VdenColumnTitle(int column);
// Widths in characters: 3, 19, 4, 8, 6, 12.
int VdenColumnChars(int column);

struct VdenCell {
  std::string text;
  Color font = 0x000000;
  Color back = 0;
  bool ownBack = false;  // false: the grid's colour
};

// The cell of grid row `row` (1-based; row r shows VdenMaker::EntryOfRow).
// Column 0 "%3d" on red for a marked horse, else yellow; 1 the mark
// character and the name in maroon; 2 "不明" in red for a horse not in the
// database, else its age in the race year ("%2d歳", maroon for females);
// 3 the jockey's short name in the colours of the jockey's affiliation and
// colour mark; 4 " %4.1f" of the weight; 5 the trainer's affiliation mark
// and short name, coloured like the jockey (empty for trainer code 0).
VdenCell VdenCellOf(const VdenMaker& maker, int column, int row);

}  // namespace zelq
