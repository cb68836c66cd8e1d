#pragma once
// What a click, a double click or a key in the race card's two runner grids
// does, without the grids: the window hands in the clicked column code
// (runner item below 1000, past run n x 1000 + item above) and the row (1 to
// the runner count), and these routines decide and run the action through
// the screen registry, the mark stores and the check lists.

#include <string>
#include <string_view>

#include "app/open_request_base.h"
#include "screens/racecard/card/card_race_card.h"

namespace zelq {

// Kind of the name under the cursor (CursorLinkKind): 0 jockey, 1 horse,
// 2 sire, 3 dam or dam's dam, 4 dam's sire, 5 trainer, 6 owner, 7 breeder;
// -1 for any other column code.
int CursorLinkKind(int code);

// The text of a cell as copying and dragging take it (dgDen0GetEditText);
// empty for row 0, a row beyond the runners and the items without one.
// `longTexts` (the word "コメント") asks only the long texts: the check-sire
// type names, the comments and the name meaning.
std::string CardCellText(RaceCard& card, int code, int row, bool longTexts);

// True when a cell of this column code may be dragged out as a name.
bool IsDraggableCode(int code);

// What a double click left for the window to do.
enum class CardDblClick {
  kNothing,   // busy card, no runner row, an item without action
  kDone,      // the action ran (a screen opened or said why not, an editor)
  kMarkMenu,  // pop up the horse-mark menu of `markSet` at the cell
};
struct CardDblClickResult {
  CardDblClick what = CardDblClick::kNothing;
  int markSet = 0;
};
// The double click (and Enter) on a cell; `ctrl` takes a past-run column's
// last action (the race results) whatever its item. The cursor row becomes
// `row`.
CardDblClickResult DoubleClickCell(RaceCard& card, int code, int row, bool ctrl);

// The results of past run `run` (0-based) of runner `row` (1-based), with
// the runner's horse number; false when the indexes are outside or the run
// has no race data.
bool OpenPastRunResult(RaceCard& card, int row, int run);

// The results of a race (10-character runner key and its "mmdd") opened by
// another window of the card (`ctx`: that window and its history node), the
// card's runners highlighted and `horseKey` the horse shown first.
bool OpenRaceResultWithRunners(const RaceCard& card, std::string_view runnerKey,
                               std::string_view mmdd, const OpenContext& ctx,
                               std::string_view horseKey);

// Stores horse mark `set` (1 to 8) of runner `row` in the store of the
// card's kind and, only when the store answers that it was written, puts
// it on the row. A virtual card of the maker says that it takes no marks; a
// refused or failed write keeps the row as it was (the store has said why).
// `quiet` (bulk commands, which announce once at the end): no change notice
// and no repaint of the card.
bool SetRunnerMark(RaceCard& card, int row, int set, std::string_view mark, bool quiet = false);

// Delete in the left grid: the mark of a mark column is cleared when it is
// set; true when a mark was cleared. Kind 2 keeps its marks.
bool DeleteMarkOfCell(RaceCard& card, int code, int row);

// A single click on a cell: the cursor row and the clicked cell, the
// highlighted past race of a 55-run cell (items 61 and 62) toggled. The
// check-horse hint of the row is put into *hint (left as it was when the
// horse is not a check horse). True when the highlighted race changed.
bool ClickCell(RaceCard& card, int code, int row, int col, std::string* hint);

// The grid that "全て選択(同一エリア内のみ)" selects: false the left grid,
// true the right one. `senderRight` is the grid the command came from.
bool SelectAllInRightGrid(bool rightShown, bool leftFocused, bool rightFocused, bool senderRight);

}  // namespace zelq
