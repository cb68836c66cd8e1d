#pragma once
// The item columns of the virtual WIN5 screen's four item grids: the race
// grid (dgRace, 23 items), the runner grid (dgBamei, 26), the all-races
// selection grid (dgMarkG, 26) and the combination grid (dgOdds, 35). Each
// grid shows its items in the default order of its item menu, less the
// hidden ones and those whose condition fails; a column list ends with 255.

#include <string>
#include <vector>

#include "foundation/flag_string.h"

namespace zelq {

enum class Dvw5Grid { kRace, kBamei, kMarkG, kOdds };

inline constexpr int kDvw5ColumnEnd = 255;

// Items of a grid (23, 26, 26, 35).
int Dvw5ItemCount(Dvw5Grid grid);
// The menu caption of an item (code page 932), empty outside the grid.
const std::string& Dvw5ItemCaption(Dvw5Grid grid, int item);
// Width in characters; 0 outside the grid.
int Dvw5ItemWidth(Dvw5Grid grid, int item);
// The default column order (the order of the item menu).
const std::vector<int>& Dvw5ItemOrder(Dvw5Grid grid);
// Items the user cannot switch off (their menu entry is checked and disabled).
bool Dvw5ItemFixed(Dvw5Grid grid, int item);

// What the conditions of the race and runner grids ask.
struct Dvw5ColumnState {
  bool resultMode = false;  // "結果" down
  bool simulation = false;
  bool lastLegCurrent = false;  // the current leg is leg 5
  bool lastValidVotes = false;  // ValidVotes of leg 4 is not 0
  bool lastSim = false;         // "最終想定" down
};

// The column list: the shown items in order, ended by 255. Character n of
// `hidden` = '1' hides item n.
std::vector<int> BuildDvw5Columns(Dvw5Grid grid, const FlagString& hidden,
                                  const Dvw5ColumnState& state);
// The item of column position p; -1 outside 0..254, 255 past the list's end.
int Dvw5ColumnItem(const std::vector<int>& columns, int p);
// The number of columns (items before the 255).
int Dvw5ColumnCount(const std::vector<int>& columns);

}  // namespace zelq
