// The horse search window's condition search: the dialog, the search over
// the whole list with its mark, copy or move, and the steps forward and
// back to the next matching row.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTableView>
#include <QToolButton>

#include <algorithm>

#include "foundation/sjis_literal.h"
#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/search/suma_settings.h"
#include "screens/horse/search/ui/suma_grid.h"
#include "screens/horse/search/ui/suma_srinput_window.h"
#include "screens/horse/search/ui/suma_window.h"

namespace zelq {

namespace {

// Runs the horse list's condition search from the menu, the tool buttons or the dialog, and shows
// the outcome in the grid or the message panel. After the dialog, Action chooses between a step
// from the cursor row and a pass over the whole list; the step commands go straight to StepSearch
// with the conditions held in searchData_. Both paths turn back when no condition is set, and hold
// a SearchCursor only around the core call, so the wait cursor is gone before a message or new
// window appears.
struct SearchCursor {
  SearchCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~SearchCursor() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

void TfmSuma::BuildSearchMenus() {
  AddNamedItem(search_, "mmSearch", Q(u8"検索条件の設定と実行\tF6"), [this] { spbSrClick(); });
  searchSteps_.push_back(AddNamedItem(search_, "mmSrBack", Q(u8"↑前方同条件検索\tCtrl+Up"), [this] { SearchBack(); }));
  searchSteps_.push_back(AddNamedItem(search_, "mmSrNext", Q(u8"↓後方同条件検索\tCtrl+Down"), [this] { SearchNext(); }));
  connect(searchBack_, &QToolButton::clicked, this, [this] { SearchBack(); });
  connect(searchNext_, &QToolButton::clicked, this, [this] { SearchNext(); });
}

void TfmSuma::spbSrClick() {
  bool run = false;
  {
    TfmSrInput dialog(searchData_, flags_.IsOn(suma_flag::kSearchDialogLarge), this);
    run = dialog.exec() == QDialog::Accepted;
    // Taken over on cancel as well, so the dialog's size is kept without a search. The block then
    // destroys the dialog before a search starts.
    flags_.SetOn(suma_flag::kSearchDialogLarge, dialog.enlarged());
  }
  UpdateControls();
  if (!run) return;
  switch (searchData_.Action) {
    case TSearchData::kActionBack:
      SearchBack();
      break;
    case TSearchData::kActionNext:
      SearchNext();
      break;
    // Actions 3 and 4 arrive here too; SearchAll looks at the same value again after the search to
    // open the copied or moved horses.
    default: SearchAll(); break;
  }
}

void TfmSuma::SearchAll() {
  HideMessagePanel();
  if (!HasSearchConditions(searchData_)) {
    ShowMessagePanel(SumaNoConditionsText());
    return;
  }
  SumaSearchResult result;
  {
    SearchCursor wait;
    result = zelq::SearchAll(list_, searchData_, model_->dosuSet);
  }
  if (searchData_.Action == 3 && !result.copyKeys.empty()) OpenCopyOfHorses(result.copyKeys);
  if (searchData_.Action == 4 && !result.moved.empty()) {
    // The new window takes the entries themselves; this list lost them.
    ResetModel();
    UpdateRowCount();
    OpenMovedHorses(std::move(result.moved));
  }
  // The search can change marks and take rows out, so the counts and the model are renewed even
  // when no new window was opened.
  list_.CountMarks();
  ResetModel();
  UpdateRowCount();
  UpdateControls();
  ShowMessagePanel(SumaFoundText(result.found));
}

void TfmSuma::SearchNext() { StepSearch(true); }
void TfmSuma::SearchBack() { StepSearch(false); }

void TfmSuma::StepSearch(bool forward) {
  HideMessagePanel();
  if (!HasSearchConditions(searchData_)) {
    ShowMessagePanel(SumaNoConditionsText());
    return;
  }
  int row = 0;
  {
    SearchCursor wait;
    row = forward ? zelq::SearchNext(list_, searchData_, model_->dosuSet, CursorRow())
                  : zelq::SearchBack(list_, searchData_, model_->dosuSet, CursorRow());
  }
  if (row > 0) {
    // The search counts rows from 1 and the model from 0, so a hit in row 5 selects model row 4.
    // The column is kept; without a current cell it is -1, which max raises to 0.
    grid_->setCurrentIndex(model_->index(row - 1, std::max(0, grid_->currentIndex().column())));
  } else if (!list_.Horses.empty()) {
    ShowMessagePanel(SJ(u8"見つかりませんでした."));
  }
  UpdateControls();
}

}  // namespace zelq
