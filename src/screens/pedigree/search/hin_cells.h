#pragma once
// What the pedigree search's grid shows: the titles and widths of its twelve
// columns, each cell's text and colours, the text a cell gives to drags,
// copies and links, and the sort key of a row for a column. Colours are
// 0xBBGGRR.

#include <string>

#include "foundation/color.h"
#include "foundation/grid_cell.h"
#include "screens/pedigree/search/hin_search.h"

namespace zelq {

struct HinCell {
  std::string text;
  Color color = 0x000000;
  Color background = 0xFFFFFF;
  bool nameFont = false;  // columns 1, 6 and 7: the font of the tree's button bar
};

// Column 0 reads "関係" at depths 1 to 4 and "本馬の位置" from 5 on.
std::string HinColumnTitle(int column, int depth);
// Black on lime for the sort column, else white on green.
HinCell HinTitleCell(int column, int sortColumn, int depth);
// u × the column's unit count + 4 + the extra cell width; column 0 counts 4
// units at depth 1 and 2 × depth from depth 2 on.
int HinColumnWidth(int column, int depth, int unit, int cellSize);

// The cell of a row (parents resolved first) on the row's background.
// `checkMares`: the setting that colours broodmares by the check-sire list.
HinCell HinCellOf(HinSearch& search, THinData& row, int column, Color background, bool checkMares);
// The name, origin, sire and dam for columns 1, 5, 6 and 7; empty elsewhere.
std::string HinEditText(const THinData& row, int column);

// The sort key of a row for a column; `typeSort` the check list's option
// "ソート時にTypeを反映させる".
std::string HinSortKey(HinSearch& search, THinData& row, int column, bool typeSort);

// The search as its grid dgDhin shows it: one listed breeding horse a row,
// striped on the even display rows whichever way they are sorted.
class HinGrid : public GridSource {
 public:
  explicit HinGrid(HinSearch& search) : search_(search) {}
  int RowCount() const override { return search_.count(); }
  int ColumnCount() const override { return kHinColumns; }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;
  // The horse of a 0-based row; null outside the list.
  THinData* RowAt(int row) const { return search_.RowAt(row + 1); }
  // The cell as the core gives it, on the row's background.
  HinCell CellOf(int row, int column) const;

  bool stripes = false;
  bool checkMares = false;  // the broodmares coloured by the check-sire list

 private:
  HinSearch& search_;
};

}  // namespace zelq
