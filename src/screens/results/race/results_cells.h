#pragma once
// The cells of the results grid as the core decides them: the header row
// with the item titles and header colours, and for every runner row the
// text, colours, font and drawing mode of the column's item, with the
// stripes, highlights, selection, cursor underline and boundary lines.
// Items about the horse's master data, its other runs,
// external indexes and comments show nothing until their data is joined.

#include <string>
#include <vector>

#include "screens/racecard/card/card_cell_style.h"
#include "screens/results/race/results_loader.h"
#include "screens/results/race/results_tabs.h"
#include "screens/results/race/results_votes.h"

namespace zelq {

// What a cell depends on besides the race.
struct ResultGridState {
  const ColumnMap* map = nullptr;
  int tab = 0;
  int sortItem = 25;                  // the 上り tab's sorted item
  std::vector<int> sortedRunners;     // the 上り tab's row order
  int standardTime = 0;               // tenths; 0 none
  bool stripes = true;                // "成績画面の背景色をストライプ表示する"
  bool wakuColours = false;           // "枠番表示を色分けする"
  bool underlineCursor = false;       // "成績画面のカーソル行にアンダーラインを表示する"
  int currentRow = 1;
  std::string requestedKey;           // the key the window was opened with
  const std::vector<std::string>* highlight = nullptr;
  ResultVotes* votes = nullptr;       // the vote items' counts, read on first need
};

// The runner of grid row 1..EntryCount (the 上り order on its tab), -1 outside.
int ResultRowRunner(const S_SD& sd, const ResultLoad& load, const ResultGridState& st, int row);

// The cell of column `col` and row `row` (0 the header). `multiSelected`:
// the cell lies in a selection of more than one cell.
CellPaint ResultGridCell(const S_SD& sd, const ResultLoad& load, const ResultGridState& st, int col,
                         int row, bool multiSelected, bool focused);

// The text of a runner's item (what the cell shows), for copies and hints.
std::string ResultItemText(const S_SD& sd, const ResultLoad& load, const ResultGridState& st,
                           const SU_SD& r, int item);

// Rank 1 yellow, 2 aqua, 3 lime; other ranks keep the background.
void ResultRankColours(CellStyle& s, int rank);

}  // namespace zelq
