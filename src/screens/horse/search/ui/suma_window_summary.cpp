// The horse search window's switch between its list and its summary view.
#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QToolButton>

#include "screens/horse/search/suma_summary.h"
#include "screens/horse/search/ui/suma_lower_view.h"
#include "screens/horse/search/ui/suma_summary_view.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {

void TfmSuma::ShowViewWidgets() {
  const bool sum = summaryShown_;
  for (QWidget* w : {static_cast<QWidget*>(tabs_), static_cast<QWidget*>(stack_), static_cast<QWidget*>(searchBack_),
                     static_cast<QWidget*>(searchNext_), static_cast<QWidget*>(backMark_), static_cast<QWidget*>(nextMark_),
                     static_cast<QWidget*>(clearMarks_), static_cast<QWidget*>(fixLeft_), static_cast<QWidget*>(lowerButton_)}) {
    w->setVisible(!sum);
  }
  itemSetting_->setVisible(!sum && tabs_->currentIndex() >= 9);
  summary_->setVisible(sum);
  summary_->toolPanel()->setVisible(sum);
  listButton_->setChecked(!sum);
  tallyButton_->setChecked(sum);
  // The summary's long notice wraps rather than widening the window.
  status_[2]->setWordWrap(sum);
  if (sum) lower_->hide();
}

void TfmSuma::spbListClick(bool summary) {
  // The summary needs horses; "集計" is disabled while the list is empty.
  if (summary && list_.Horses.empty()) summary = false;
  summaryShown_ = summary;
  ShowViewWidgets();
  if (summary) {
    summary_->OpenSummary();
    summary_->shownGrid()->setFocus();
  } else {
    UpdateLowerPanel();
    BuildTabItems();
    ApplyLayout();
    UpdateControls();
    grid_->setFocus();
  }
}

void TfmSuma::mmChangeListSumClick() { spbListClick(!summaryShown_); }

void TfmSuma::OpenSummaryTab(int tab) {
  if (tab < 0 || tab >= kAumaTabs) return;
  {
    const QSignalBlocker quiet(summary_->tabs());
    summary_->tabs()->setCurrentIndex(tab);
  }
  spbListClick(true);
}

}  // namespace zelq
