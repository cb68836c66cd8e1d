/*
 * Sets a table's sizes in one go and measures the height it lacks.
 */
#include "foundation/ui/table_sizes.h"

#include <QHeaderView>
#include <algorithm>
#include <QSignalBlocker>
#include <QTableView>

namespace zelq {

void SetTableSizes(QTableView* view, const std::function<void()>& set) {
  {
    // The blockers end with this block, so the headers signal again before the layout.
    const QSignalBlocker columns(view->horizontalHeader());
    const QSignalBlocker rows(view->verticalHeader());
    set();
  }
  view->doItemsLayout();  // the scroll ranges, and one repainting
}

int RowsShortfall(const QTableView* view) {
  // Ten rows of 30 in a viewport of 200 lack 100.
  return std::max(0, view->verticalHeader()->length() - view->viewport()->height());
}

}  // namespace zelq
