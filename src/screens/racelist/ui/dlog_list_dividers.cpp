// The dividers of the list grids: Panel4 between the left grid's panel and
// the main grid, Panel7 between the main grid and the previous-run panel.
#include <QSignalBlocker>
#include <QSplitter>

#include "screens/racelist/dlog_list_window_layout.h"
#include "screens/racelist/ui/dlog_list_view.h"

namespace zelq {

void DlogListView::DividerMoved(int handle) {
  const QList<int> sizes = split_->sizes();
  if (sizes.size() < 3) return;
  const int total = sizes[0] + sizes[1] + sizes[2];
  const ListPanelWidths now{left_->isVisible() ? sizes[0] : 0, zen_->isVisible() ? sizes[2] : 0};
  ListPanelWidths want = now;
  if (handle == 1 && left_->isVisible()) {
    want = DragLeftDivider(sizes[0], leftFull_, now, total, zen_->isVisible());
  } else if (handle == 2 && zen_->isVisible()) {
    want = DragZenDivider(sizes[2], zenFull_, now, total, left_->isVisible());
  }
  if (want.left == now.left && want.zen == now.zen) return;
  const QSignalBlocker quiet(split_);
  split_->setSizes({want.left, std::max(0, total - want.left - want.zen), want.zen});
}

}  // namespace zelq
