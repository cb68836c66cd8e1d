// "前走読込" of the race list window: each row's previous run (next run;
// in interval lists the starting race) read under the wait window into the
// previous-run list that the previous-run grid and the aggregation read.
#include <QMenu>
#include <QTabBar>
#include <QToolButton>

#include <cstdio>

#include "app/ui/wait_window.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_sum_engine.h"
#include "screens/racelist/ui/dlog_list_view.h"
#include "screens/racelist/ui/dlog_sum_view.h"
#include "screens/racelist/ui/dlog_window.h"

namespace zelq {

namespace {

// The kind menus' items and buttons with next-run captions (前 becomes 次).
void RelabelKindMenus(QWidget* sumView, const SumEngine& e) {
  for (QToolButton* b : sumView->findChildren<QToolButton*>()) {
    QMenu* menu = b->menu();
    if (menu == nullptr) continue;
    b->setText(ToQString(e.RelabelPrevRun(FromQString(b->text()))));
    for (QMenu* m : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
      for (QAction* a : m->actions()) a->setText(ToQString(e.RelabelPrevRun(FromQString(a->text()))));
    }
    for (QAction* a : menu->actions()) a->setText(ToQString(e.RelabelPrevRun(FromQString(a->text()))));
  }
}

}  // namespace

void TfmDlog::ClearPrevRunList() {
  zenRows_.clear();
  SetPrevRunMode(0);
}

void TfmDlog::SetPrevRunMode(int mode) {
  DlogGridShared& shared = list_->shared();
  shared.state.zenLoaded = mode;
  shared.data.zenRows = mode != 0 ? &zenRows_ : nullptr;
  SumEngine& e = sum_->engine();
  e.prevRunMode = mode;
  e.prevRuns = mode != 0 ? &zenRows_ : nullptr;
}

void TfmDlog::spbReadZenClick(int tag) {
  if (search_.Rows.empty()) return;
  // The horse data gives each row its previous and next race ids; an
  // interval list holds its starting races instead.
  const bool interval = search_.ListMode == 6;
  if (!interval && (!search_.GroupLoaded || zenRows_.size() != search_.Rows.size())) {
    if (!ReadHorseData()) return;
  }
  ClearPrevRunList();
  const std::string label = PrevRunLabel(tag, search_.ListMode);
  const std::string format = SJ(u8"データ読込中  %6d/%6d");
  int mode = 0;
  RunWithWait(this, false, [&](WaitSession& wait) {
    StorePrevRunSource source;
    ReadPrevRuns(search_.Rows, tag, zenRows_, mode, source, [&](int i, int n) {
      char text[64];
      std::snprintf(text, sizeof text, format.c_str(), i, n);
      return wait.PollWait(label + text);
    });
  });
  SetPrevRunMode(mode);
  if (mode == 2) {
    RelabelKindMenus(sum_, sum_->engine());
    // "前走1" and "前走2" name the next runs from now on.
    QTabBar* tabs = list_->tabs();
    for (int t = 0; t < tabs->count(); ++t) {
      tabs->setTabText(t, ToQString(sum_->engine().RelabelPrevRun(FromQString(tabs->tabText(t)))));
    }
  }
  BuildListColumns();
  ApplyLayout();
  list_->RefreshListGrids();
  ShowListTotals();
  RefreshSumKind();
}

}  // namespace zelq
