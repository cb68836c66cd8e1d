#pragma once
// The two grids of the time analysis window as the one grid model shows
// them: the race list over a TanaList and the class averages over a
// TanaClassTable. The window's delegate paints the rest of a cell (pieces,
// course-group labels, the check badge, borders, the exclusion grey) from
// CellAt.

#include <vector>

#include "foundation/grid_cell.h"
#include "screens/analysis/time/tana_class.h"
#include "screens/analysis/time/tana_list.h"
#include "screens/analysis/time/tana_rows.h"

namespace zelq {

// What both grids read besides their rows.
struct TanaGridState {
  bool drawLock = false;   // the rows of a new distance are being gathered
  bool stripes = false;    // "背景色をストライプ表示にする"
  bool underline = false;  // "カーソル行にアンダーラインを表示する"
  int listLastRow = 0;     // last clicked data row of each grid (1-based)
  int classLastRow = 0;
  TanaCellContext Context(int gridRow) const;
};

// Titles white on green, the sort item black on lime. A cell's text, font
// and background; nothing while the rows are gathered. `uiGothic` asks for
// "MS UI Gothic".
class TanaListGrid : public GridSource {
 public:
  TanaListGrid(const TanaRows& rows, const TanaList& list, const TanaGridState& state)
      : rows_(rows), list_(list), state_(state) {}
  int RowCount() const override { return static_cast<int>(rows_.ShownRows.size()); }
  int ColumnCount() const override { return static_cast<int>(list_.Columns.items.size()); }
  // "・クラス分布" after a distribution column's title.
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;
  // The cell of a view row as the core gives it.
  TanaCell CellAt(int viewRow, int col) const;
  const TanaRec* RowAt(int viewRow) const;
  bool BorderBefore(int col) const;

 private:
  const TanaRows& rows_;
  const TanaList& list_;
  const TanaGridState& state_;
};

class TanaClassGrid : public GridSource {
 public:
  TanaClassGrid(const TanaClassTable& table, const std::vector<int>& columns,
                const TanaList& list, const TanaGridState& state)
      : table_(table), columns_(columns), list_(list), state_(state) {}
  int RowCount() const override { return kTanaClassRecords; }
  int ColumnCount() const override { return static_cast<int>(columns_.size()); }
  std::optional<GridCell> TitleCell(int column) const override;
  GridCell Cell(int row, int column) const override;
  TanaClassCell CellAt(int viewRow, int col) const;

 private:
  const TanaClassTable& table_;
  const std::vector<int>& columns_;
  const TanaList& list_;
  const TanaGridState& state_;
};

}  // namespace zelq
