// The dividers of the totals panel: Panel1 on its top edge sets its
// height, Panel6 left of Panel5 the width of the prize and rate part.
#include <QLabel>

#include "screens/racelist/dlog_list_window_layout.h"
#include "screens/racelist/ui/dlog_totals.h"

namespace zelq {

void DlogTotalsPanel::Panel1Drag(int y) {
  const int main = mainHeight ? mainHeight() : height() * 4;
  userHeight_ = DragTotalsDivider(height() - y, main);
  FitHeight();
}

void DlogTotalsPanel::Panel6Drag(int x) {
  const int shinraiRight = trust->geometry().right();
  panel5_->setFixedWidth(DragTotalsRightDivider(panel5_->width() - x, shinraiRight));
}

}  // namespace zelq
