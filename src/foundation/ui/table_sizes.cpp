#include "foundation/ui/table_sizes.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTableView>

namespace zelq {

void SetTableSizes(QTableView* view, const std::function<void()>& set) {
  {
    const QSignalBlocker columns(view->horizontalHeader());
    const QSignalBlocker rows(view->verticalHeader());
    set();
  }
  view->doItemsLayout();  // the scroll ranges, and one repainting
}

}  // namespace zelq
