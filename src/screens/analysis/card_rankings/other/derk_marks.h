#pragma once
// Horse marks set from the race-card rankings, in the screen's order: the
// marks of one cell, every runner's mark from its display position, one
// mark for the runners above or below the cursor or in a selection, and
// clearing. Each mark goes through the card's store for its kind
// (SetRunnerMark), so a runner shows a mark only once it was stored.

#include <string>
#include <string_view>
#include <vector>

namespace zelq {

class DerkRanking;

// One entry of a mark palette menu: a mark (tag as below), a separator, or
// the first entry of a new menu column.
struct DerkMarkMenuItem {
  std::string caption;
  int tag = 0;
  bool separator = false;
  bool newColumn = false;
};

// BuildMarkPaletteMenu: the palette entries of set `set` (at most 100),
// tag = index + 100 set + 1000 scope, a new column at 15, 31, 47 …; then a
// separator and "[入力]" (tag -(100 set) - 1000 scope - 1).
std::vector<DerkMarkMenuItem> BuildMarkPaletteMenu(int set, int scope);
// FillUmaMarkMenu: a cell's mark menu from a palette text, an item per two
// bytes (tag = its position, a new column at 15, 31, …), then a separator,
// "クリア(&C)" (-2) and "入力(&E)" (-1).
std::vector<DerkMarkMenuItem> FillUmaMarkMenu(std::string_view palette);
// "[馬印&n : symbol]", the caption of set n under the bulk commands.
std::string DerkMarkSetCaption(int set);

// pmUMarkSClick: palette entry `tag` of set `set` (-1 typed, -2 blank) for
// the runner of grid row `gridRow`. True when stored.
bool SetDerkRunnerMark(DerkRanking& m, int gridRow, int set, int tag);
// Delete on a mark cell (items 3, 32, 33, 117 to 121): two blanks into the
// store of the card's kind; a virtual card keeps its marks. True when the
// store took it.
bool DeleteDerkMarkOfCell(DerkRanking& m, int item, int gridRow);

// mmClearAllUMarkSClick: set `tag` (0 all) of every runner, through the
// card. Refused on a virtual card.
bool ClearAllDerkMarks(DerkRanking& m, int tag);
// mmSetUMarkOrderClick: after a question, every runner gets its display
// position ("01", "02", …) as mark `set`; a failed write ends it with its
// message (No: the position). Refused on a virtual card.
bool mmSetUMarkOrderClick(DerkRanking& m, int set);
// pmSetUMarksUpperSClick: the bulk set or delete of a tag (index + 100 set
// + 1000 scope; scope 1 the cursor row and below, 2 and above, 3 the
// selected rows, 4 delete in them, 0 all). `selTop`/`selBottom` are the
// grid rows of the selection, in either order. True when every write of
// the confirmed rows was stored.
bool pmSetUMarksUpperSClick(DerkRanking& m, int tag, int cursorRow, int selTop, int selBottom);

}  // namespace zelq
