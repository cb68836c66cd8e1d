#pragma once
// The time ranking's grid dgDtrk: the grid model shows the core's counts
// (row 0 the title row, row r the ranked run r - 1, one column per entry of
// the column map) and the one delegate paints every cell from the core's
// cell model (dgDtrkDrawCell). The comment cells answer the hint
// request with their whole text.

#include <QTableView>
#include <vector>

#include "screens/analysis/card_rankings/time/time_rank_cells.h"

namespace zelq {

class GridModel;
class FrozenColumns;

// What the cells read; the window keeps it up to date.
struct DtrkGridContext {
  TimeRank* rank = nullptr;
  TimeRankSource* source = nullptr;
  TimeRankToday today;
  TimeRankDrawState state;
  int currentRow = 0;  // the remembered current row (0 the title row)
};

class DtrkGridView : public QTableView {
  Q_OBJECT

 public:
  DtrkGridView(DtrkGridContext& context, QWidget* parent = nullptr);

  // Rows and columns again from the rows and the column map; the widths
  // set last stay.
  void Reset();
  void SetColumnWidths(std::vector<int> widths);
  void SetFixedColumns(int n);
  int fixedColumns() const;
  // Columns wholly in view right of the fixed ones.
  int VisibleColumnCount() const;
  // The ranked runs shown (the title row not counted).
  int dataRows() const;

 private:
  TimeRankGrid cells_;
  GridModel* model_;
  FrozenColumns* frozen_ = nullptr;
  std::vector<int> widths_;
  bool restoring_ = false;
};

}  // namespace zelq
