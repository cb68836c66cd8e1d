#pragma once
// The three-line display of the race list (dgDlog4): one list row a grid row
// in three text lines and five column groups, the race, the horse, the
// result, the previous race and the previous result. A cell is a list of
// parts, each a text at a line and an x position in character units, with
// its weight and colours; the window's drawing class paints them. No
// widgets here. Also the owner dump of a loaded horse group.

#include <optional>
#include <string>
#include <vector>

#include "foundation/color.h"
#include "screens/racelist/dlog_horse_group.h"
#include "screens/racelist/dlog_list_cells.h"
#include "screens/racelist/dlog_list_items.h"

namespace zelq {

// Columns with previous (or next) runs loaded, and without.
inline constexpr int kThreeLineColumnsZen = 5;
inline constexpr int kThreeLineColumns = 3;
int ThreeLineColumnCount(int zenLoaded);

// One text of a cell. The painter writes it at x = left + pixels + units * w
// and at the top of its line (1: top + 2, 2: top + 2w + 2, 3: top + 4w + 4),
// w being the window's CharWidth. `back` fills behind the text only.
struct ThreeLinePart {
  std::string text;
  int line = 1;
  int units = 0;
  int pixels = 2;
  bool bold = false;
  bool italic = false;
  Color font = 0;
  std::optional<Color> back;
  // The check-horse badge of this type instead of a text (-1 none).
  int checkType = -1;
};

struct ThreeLineCell {
  bool paint = false;    // false: the grid row shows no list row
  Color back = 0xFFFFFF; // the cell's fill
  std::vector<ThreeLinePart> parts;
};

enum ThreeLineColumn : int {
  kThreeLineRace = 0,
  kThreeLineHorse = 1,
  kThreeLineResult = 2,
  kThreeLinePrevRace = 3,
  kThreeLinePrevResult = 4,
};

// The title of column 0-4: white on blue (0-2) or red (3, 4), relabelled in
// next-run mode and interval lists.
ThreeLineCell ThreeLineTitleCell(int column, int zenLoaded, int listMode);

// What one data cell (grid row >= 1) shows. `data` gives the rows, the
// previous-run rows, the aggregation period and the check horses; `base`
// is the normal grid background (GridBgColor(false)).
ThreeLineCell ThreeLineDataCell(const ListGridData& data, const ListItemState& state, ListItemSource& source,
                                Color base, int column, int gridRow);

// DumpGroupOwners' text: per group entry its horse name, two blanks, the
// owner and CR LF; empty when no horse data is loaded.
std::string GroupOwnersText(const HorseGroup& group);

}  // namespace zelq
