// "各平均" (F4) of the race list window: the averages of all, marked and
// selected rows in the data-dump window.
#include <QItemSelectionModel>
#include <QTableView>

#include <algorithm>
#include <climits>

#include "foundation/input_dialogs.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_list_averages.h"
#include "screens/racelist/ui/dlog_grid.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {

void TfmDlog::spbAveClick() {
  if (search_.Rows.empty()) return;
  DlogGridShared& shared = list_->shared();
  ListAverageInput in;
  in.rows = &search_.Rows;
  in.dispKakutei = shared.state.dispKakutei;
  in.indexValueType = shared.state.extIndexFormat4;
  in.tally = sum_->engine().tally;
  // The block: the right-hand grid, else the previous-run grid, else the
  // left-hand grid, whichever holds a selection of more than one cell.
  for (int tag : {kListGridMain, kListGridZen, kListGridLeft}) {
    const QTableView* g = list_->grid(tag);
    if (!g->isVisible() || !HasMultiCellSelection(g)) continue;
    int top = INT_MAX, bottom = -1;
    for (const QModelIndex& at : g->selectionModel()->selectedIndexes()) {
      top = std::min(top, at.row() + 1);  // grid row 0 is the title row
      bottom = std::max(bottom, at.row() + 1);
    }
    if (bottom > 0) AvgBlockFromGrid(shared.data, top, bottom, in.blockFrom, in.blockTo);
    break;
  }
  ShowDataDump(AveragesText(in), SJ(u8"レース検索・平均データ"));
}

}  // namespace zelq
