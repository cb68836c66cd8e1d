// The horse tally's own controls in the summary view: "起走レースを反映する"
// (interval lists) and the horse-data item shown beside each horse once the
// horse data is read.
#include <QButtonGroup>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QTableWidget>
#include <QWidget>

#include <algorithm>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/output/dlog_sum_caption_parts.h"
#include "screens/racelist/dlog_race_search.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {

// Builds both controls hidden; ShowHorseOptions decides later which of them the current kind and
// list mode call for.
QWidget* DlogSumView::BuildHorseOptions() {
  auto* box = new QWidget(this);
  auto* row = new QHBoxLayout(box);
  row->setContentsMargins(0, 0, 0, 0);
  useStartRace_ = new QCheckBox(Q(u8"起走レースを反映する"), box);
  useStartRace_->setObjectName(QStringLiteral("cbUseStartRace"));
  useStartRace_->setFocusPolicy(Qt::NoFocus);
  useStartRace_->setVisible(false);
  // The toggled signal also fires when code changes the check, so setting the box from a program
  // regroups as well.
  connect(useStartRace_, &QCheckBox::toggled, this, [this](bool on) { cbUseStartRaceClick(on); });
  row->addWidget(useStartRace_);

  dispUdBox_ = new QWidget(box);
  dispUdBox_->setObjectName(QStringLiteral("rgDispUdItem"));
  auto* items = new QHBoxLayout(dispUdBox_);
  items->setContentsMargins(0, 0, 0, 0);
  items->addWidget(new QLabel(Q(u8"馬データ表示項目"), dispUdBox_));
  dispUdItem_ = new QButtonGroup(dispUdBox_);
  int id = 0;
  // The button ids run from 0 in the order of the captions, and dispUdItem hands that id on as the
  // item. Reordering the captions would change what each button selects.
  for (const char8_t* t : {u8"無し", u8"現馬主", u8"現調教師", u8"父"}) {
    auto* b = new QRadioButton(Q(t), dispUdBox_);
    b->setFocusPolicy(Qt::NoFocus);
    b->setChecked(id == 0);
    dispUdItem_->addButton(b, id++);
    items->addWidget(b);
  }
  connect(dispUdItem_, &QButtonGroup::idClicked, this, [this](int item) { rgDispUdItemClick(item); });
  dispUdBox_->setVisible(false);
  row->addWidget(dispUdBox_);
  return box;
}

// Works before the buttons exist and when none is checked: checkedId is then -1, which becomes 0,
// the first item.
int DlogSumView::dispUdItem() const { return dispUdItem_ != nullptr ? std::max(0, dispUdItem_->checkedId()) : 0; }

// Uses both controls without a null check, so BuildHorseOptions must have run. The start-race box
// needs the horse kind and the interval list mode, the item buttons the horse kind and horse data
// already read.
void DlogSumView::ShowHorseOptions() {
  const bool horse = engine_.kind == kSumKindHorse;
  useStartRace_->setVisible(horse && engine_.listMode == kListIntervals);
  dispUdBox_->setVisible(horse && engine_.horseDataRead);
}

void DlogSumView::cbUseStartRaceClick(bool on) {
  engine_.useStartRace = on;
  RefreshSumKind();
}

void DlogSumView::rgDispUdItemClick(int item) {
  // Checking the button here keeps it in step when the call does not come from a click. It raises
  // no idClicked, so the handler does not call itself again, and an id without a button leaves the
  // selection as it was.
  if (QAbstractButton* b = dispUdItem_->button(item)) b->setChecked(true);
  // The name column widens for the item; the groups stay.
  BuildSumColumns();
  LayoutSumGrid();
  ShowGroups();
}

}  // namespace zelq
