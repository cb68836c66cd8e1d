/*
 * Builds the column beside the race list: date and extend button on top, then the meeting labels,
 * the filter panel and an empty layout for the window's pages. The constructor creates the widgets
 * without day data, so ShowDay has to run to fill the labels and sync the filters, and again when
 * the core's day changes.
 */
#include "screens/raceday/ui/dden_race_side_panel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/race_key_text.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"
#include "screens/raceday/ui/dden_race_filter_panel.h"

namespace zelq {

RaceSidePanel::RaceSidePanel(TDden& core, QWidget* parent) : QWidget(parent), core_(core) {
  setObjectName(QStringLiteral("plNewSide"));
  auto* box = new QVBoxLayout(this);
  box->setContentsMargins(0, 0, 0, 0);
  auto* top = new QHBoxLayout;
  date_ = new QLabel(this);
  date_->setObjectName(QStringLiteral("lbDate2"));
  top->addWidget(date_, 1);
  extend_ = new QToolButton(this);
  extend_->setObjectName(QStringLiteral("spbExtend"));
  extend_->setCheckable(true);
  top->addWidget(extend_);
  box->addLayout(top);
  for (size_t c = 0; c < meetings_.size(); ++c) {
    meetings_[c] = new QLabel(this);
    meetings_[c]->setObjectName(QStringLiteral("lbKaisai%1").arg(c + 1));
    box->addWidget(meetings_[c]);
  }
  filters_ = new RaceFilterPanel(core_, this);
  box->addWidget(filters_);
  pageSlot_ = new QVBoxLayout;
  // The stretch factor gives this slot the spare height.
  box->addLayout(pageSlot_, 1);
  ShowExtended(core_.Extend);
}

void RaceSidePanel::ShowDay() {
  const RaceDay& day = core_.Day;
  date_->setText(ToQString(core_.DayText()));
  for (int c = 0; c < static_cast<int>(meetings_.size()); ++c) {
    QLabel* label = meetings_[static_cast<size_t>(c)];
    // Labels beyond the day's meeting count are hidden, and the loop then skips them before their
    // key is read.
    label->setVisible(c < day.MeetingCount);
    if (c >= day.MeetingCount) continue;
    // MeetingKeys is one string of 6-character keys laid end to end: meeting 1 takes characters 6
    // to 11.
    std::string text = RaceKeyText(day.MeetingKeys.substr(static_cast<size_t>(c) * 6, 6), 3);
    if (!day.MeetingCourse[static_cast<size_t>(c)].empty()) {
      text += "  " + day.MeetingCourse[static_cast<size_t>(c)] + SJ(u8"コース");
    }
    label->setText(ToQString(text));
  }
  filters_->Sync();
}

void RaceSidePanel::ShowExtended(bool extended) {
  extend_->setChecked(extended);
  extend_->setText(extended ? Q(u8"[←]") : Q(u8"[→]"));
}

}  // namespace zelq
