// A double click on a group of a horse-data kind: the group's horses in the
// matched-horses window, under the race list's node.
#include <QApplication>
#include <QMdiArea>

#include "app/open_request_base.h"
#include "app/ui/child_windows.h"
#include "screens/racelist/dlog_matched_horses.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window_ul.h"

namespace zelq {

void DlogSumView::OpenMatchedHorses(const std::string& text) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  MatchedHorses m = ShowMatchedHorses(engine_, text);
  QApplication::restoreOverrideCursor();
  if (m.status == MatchedHorses::kNoRange) return;
  if (m.status == MatchedHorses::kNoHorseData) {
    ShowMessage(MatchedHorsesNeedDataText());
    return;
  }
  const OpenContext ctx = context_();
  auto* w = new TfmDlogUL;
  if (QMdiArea* area = WorkspaceOrMain(static_cast<QWidget*>(ctx.owner)); area != nullptr) area->addSubWindow(w);
  w->SetHorses(ctx.parent, std::move(m.title), std::move(m.horses));
}

}  // namespace zelq
