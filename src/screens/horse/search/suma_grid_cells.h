#pragma once
// The horse search grid dgSuma as the one grid model shows it: a horse a
// row in the list's order, the current tab's columns, the cells as the cell
// model (suma_cell_model.h) decides them.

#include <string>
#include <vector>

#include "foundation/flag_string.h"
#include "foundation/grid_cell.h"
#include "screens/horse/search/suma_cell_model.h"
#include "screens/horse/search/suma_layout.h"
#include "screens/horse/search/suma_list.h"
#include "screens/horse/search/suma_search.h"

namespace zelq {

class SumaGridCells : public GridSource {
 public:
  SumaGridCells(SumaList& list, const std::vector<SumaColumn>& columns, const FlagString& flags)
      : list_(list), columns_(columns), flags_(flags) {}
  int RowCount() const override { return list_.count(); }
  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  // Title row: the header title, black on lime for the sort item.
  std::optional<GridCell> TitleCell(int column) const override;
  // The cell text and its colours; nothing beyond the list.
  GridCell Cell(int row, int column) const override;

  // The entry of a row (0-based) and column; null outside the grid.
  TXuma* HorseAt(int row, int column) const;
  int ItemAt(int column) const;
  bool SeparatorAt(int column) const;
  // The cell as the cell model gives it (reads values on first use).
  SumaCell CellAt(int row, int column) const;
  // The text other commands take from a cell (row 1-based): dgSuma1GetEditText.
  std::string dgSuma1GetEditText(int column, int row, const std::string& request) const;

  int fixedColumns = 0;
  int dosuSet = 0;
  bool extDispMode = false;  // "拡張表示", held while the window is open
  // The window's condition search: its comment text turns matching texts red.
  const TSearchData* search = nullptr;

 private:
  SumaList& list_;
  const std::vector<SumaColumn>& columns_;
  const FlagString& flags_;
};

}  // namespace zelq
