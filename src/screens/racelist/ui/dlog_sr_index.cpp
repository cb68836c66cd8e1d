// The condition dialog's external-index choices: the two index boxes (race
// page and horse page) and the two "外部指数を使う" boxes kept in step, the
// index rows' labels in the chosen index's value type, and which index
// controls can be used.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sr_choices.h"
#include "screens/racelist/ui/dlog_sr_dialog.h"
#include "userdata/external_index_defs.h"
#include "userdata/marks_state.h"

namespace zelq {
namespace {

// Keeps two pairs of twin controls and the record's UseIndex at one state. A change in either
// index box runs IndexBoxChanged and a toggle of either check box runs UseIndexClicked; both copy
// the new state to the twin with its signals blocked, refresh the view and end in Changed().
// RefreshIndexView turns the chosen item into indexValueType_, which the index rows' labels read.
// Both handlers return at once while filling_ or syncing_ is set. BuildIndexChoices finds the
// controls by object name, so the pages must be built before it runs.
constexpr int kSrRacePage = 0, kSrHorsePage = 1;
constexpr int kSrIndexPanel = 5, kSrUsagePanel = 0;
constexpr int kSrIndexSlot = 0;

}  // namespace

void TfmSrDlog::BuildIndexChoices() {
  indexBoxes_ = {findChild<QComboBox*>(QStringLiteral("cbxExtIndex2")), findChild<QComboBox*>(QStringLiteral("cbxExtIndex"))};
  indexChecks_ = {findChild<QCheckBox*>(QStringLiteral("ckbUseIndex2")), findChild<QCheckBox*>(QStringLiteral("ckbUseIndex"))};
  const std::vector<std::string> items = ExtIndexChoiceItems(Marks().ExtIndexList);
  for (QComboBox* box : indexBoxes_) {
    if (box == nullptr) continue;
    // Clearing and refilling moves the current index to -1 and then to 0, which slots already
    // connected to the box would take for a choice.
    const QSignalBlocker quiet(box);
    box->clear();
    for (const std::string& item : items) box->addItem(ToQString(item));
    connect(box, &QComboBox::currentIndexChanged, this, [this, box] { IndexBoxChanged(box); });
  }
  for (QCheckBox* check : indexChecks_) {
    if (check == nullptr) continue;
    connect(check, &QCheckBox::toggled, this, [this, check](bool on) { UseIndexClicked(check, on); });
    // Only the user's click opens a panel: the race page's box its own, the
    // horse page's the first.
    const int panel = check == indexChecks_[kSrRacePage] ? kSrIndexPanel : kSrUsagePanel;
    connect(check, &QCheckBox::clicked, this, [this, panel] { OpenPanel(panel); });
  }
}

void TfmSrDlog::IndexBoxChanged(QComboBox* from) {
  if (filling_ || syncing_) return;
  syncing_ = true;
  for (QComboBox* box : indexBoxes_) {
    if (box == nullptr || box == from) continue;
    const QSignalBlocker quiet(box);
    // The row number can be copied because both boxes were filled from the same item list.
    box->setCurrentIndex(from->currentIndex());
  }
  RefreshIndexView();
  syncing_ = false;
  Changed();
}

void TfmSrDlog::UseIndexClicked(QCheckBox* from, bool on) {
  if (filling_ || syncing_) return;
  syncing_ = true;
  for (QCheckBox* check : indexChecks_) {
    if (check == nullptr || check == from) continue;
    const QSignalBlocker quiet(check);
    check->setChecked(on);
  }
  // Stored before the refresh, since RefreshIndexView takes the on/off state from the record and
  // not from the boxes.
  session_.Cond.UseIndex = on;
  EnableIndexControls(on);
  RefreshIndexView();
  syncing_ = false;
  Changed();
}

void TfmSrDlog::RefreshIndexView() {
  QComboBox* box = indexBoxes_[kSrHorsePage] != nullptr ? indexBoxes_[kSrHorsePage] : indexBoxes_[kSrRacePage];
  const int item = box != nullptr ? std::max(0, box->currentIndex()) : 0;
  int loadedType = 0;
  // Items 0 and 1 need no loading; later rows count from 2, so item 5 selects external index 3.
  // The slot's value type is read only after a successful selection, otherwise loadedType stays 0.
  if (item >= 2 && SelectExtIndex(item - 2, kSrIndexSlot)) loadedType = Marks().ExtIndexSlots[kSrIndexSlot].valueType;
  indexValueType_ = ExtIndexChoiceValueType(item, loadedType);
  const bool on = session_.Cond.UseIndex;
  if (QCheckBox* check = indexChecks_[kSrRacePage]) {
    const QSignalBlocker quiet(check);
    check->setChecked(on);
  }
  // The race page's index panel follows its box.
  if (QWidget* body = panelBodies_[kSrIndexPanel]) {
    for (QWidget* w : body->findChildren<QWidget*>()) {
      // The check box itself stays enabled, or an index once switched off could not be switched on
      // again.
      if (w != indexChecks_[kSrRacePage]) w->setEnabled(on);
    }
  }
  RefreshCondView();
}

void TfmSrDlog::EnableIndexControls(bool on) {
  for (const char* name : {"lbIndexV", "lbIndexVValue", "lbIndexR", "lbIndexRValue"}) {
    if (QWidget* w = horsePage_->findChild<QLabel*>(QString::fromLatin1(name))) w->setEnabled(on);
  }
  for (const char* name : {"lbIndexVInput", "lbIndexRInput", "spbExtIndexNo", "spbExtIndexNo2"}) {
    if (QWidget* w = findChild<QPushButton*>(QString::fromLatin1(name))) w->setEnabled(on);
  }
  for (QComboBox* box : indexBoxes_) {
    if (box != nullptr) box->setEnabled(on);
  }
  QComboBox* box = indexBoxes_[kSrHorsePage];
  // Switching the index on selects the external index again from the horse page's row; rows 0 and
  // 1 have nothing to select.
  if (on && box != nullptr && box->currentIndex() >= 2) SelectExtIndex(box->currentIndex() - 2, kSrIndexSlot);
}

}  // namespace zelq
