#pragma once
// The drawing handler of the race card's two grids (dgDen0 and dgWork) as a
// core routine: what one cell shows, and the runner-item side that the
// runner-item catalogue installs.

#include <cstdint>
#include <vector>

#include "screens/racecard/card/card_cell_style.h"

namespace zelq {

class RaceCard;

// The runner-item side of the grid: captions, texts and colours of runner
// columns (codes 0 to 999). The plain source takes the captions, texts and
// widths of the runner-item catalogue (card_items.h, card_runner_item_text.h)
// without item colours; a source with the items' screen colours replaces it.
class RunnerCellSource {
 public:
  virtual ~RunnerCellSource() = default;
  virtual void Caption(RaceCard& card, const CardDrawState& s, int item, int tabKind, int column,
                       CellPaint& p);
  virtual void Cell(RaceCard& card, const CardDrawState& s, int item, int runnerNo,
                    const RowLook& look, CellPaint& p);
  // Default width in characters of the grid font.
  virtual int Width(RaceCard& card, int item);
  // The lazy rows of a runner before its cell is drawn: the VLX row (items
  // 158 to 163) or the result-count row (186 to 193 and 219).
  virtual void PrepareRunner(RaceCard&, int /*item*/, int /*runnerNo*/) {}
  // The runner has a training video (item 84).
  virtual bool HasTrainingVideo(RaceCard&, int /*runnerNo*/) { return false; }
};
RunnerCellSource& CurrentRunnerCells();
// nullptr: the plain source again. The caller keeps it alive.
void SetRunnerCells(RunnerCellSource* source);

// One cell of the card's grids as the drawing handler sees it.
struct GridCellArgs {
  const std::vector<int>* columns = nullptr;  // ColumnCode of every column, left grid first
  // The layout item each column comes from (the group lines); empty: none.
  std::vector<int> layoutItems;
  // 1 for columns of a multi-run past-run set (1-3走 ... 1-n走); empty: none.
  std::vector<uint8_t> multiRunSet;
  int split = 0;            // columns of the left grid
  bool rightGrid = false;   // dgWork: its columns follow the split
  int col = 0, row = 0;     // in the grid; row 0 is the caption row
  bool selected = false, focused = false, multiSelection = false;
  int tabKind = 0;
  bool siblingsDown = false;  // "主な兄弟" pressed in the pedigree tab
  int charWidth = 8;        // of the grid font
  int cellWidth = 0;        // pixels
};

// The drawing handler's decisions for one cell: the caption row, a runner
// row with its stripe, fading and selection, a past-run or a runner column,
// the cursor underline and the focus frame; `skip` while the card is busy
// and for rows beyond the runners.
CellPaint CardGridCell(RaceCard& card, const CardDrawState& s, const GridCellArgs& a);

}  // namespace zelq
