// The summary view's previous-run track filter: "前走" with "全", "芝",
// "ダート" and "障害", shown for the kinds that read the previous run. Its
// label follows the previous-run mode ("次走" once next runs were read).
#include <QAbstractButton>
#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_sum_kinds.h"
#include "screens/racelist/ui/dlog_sum_view.h"

namespace zelq {

QWidget* DlogSumView::BuildPrevTrack() {
  prevTrackBox_ = new QWidget(this);
  prevTrackBox_->setObjectName(QStringLiteral("plZenTds"));
  auto* box = new QHBoxLayout(prevTrackBox_);
  box->setContentsMargins(0, 0, 0, 0);
  box->setSpacing(0);
  prevTrackLabel_ = new QLabel(Q(u8"前走"), prevTrackBox_);
  prevTrackLabel_->setObjectName(QStringLiteral("lbZenTds"));
  box->addWidget(prevTrackLabel_);
  box->addSpacing(4);
  prevTrack_ = new QButtonGroup(prevTrackBox_);
  prevTrack_->setObjectName(QStringLiteral("rgZenTrack"));
  int id = 0;
  for (const char8_t* t : {u8"全", u8"芝", u8"ダート", u8"障害"}) {
    auto* b = new QToolButton(prevTrackBox_);
    b->setText(Q(t));
    b->setCheckable(true);
    b->setFocusPolicy(Qt::NoFocus);
    prevTrack_->addButton(b, id);
    if (id++ == 0) b->setChecked(true);
    box->addWidget(b);
  }
  connect(prevTrack_, &QButtonGroup::idClicked, this, [this] {
    ShowFilterState();
    RefreshSumKind();
  });
  prevTrackBox_->setVisible(false);
  return prevTrackBox_;
}

void DlogSumView::ShowPrevTrack() {
  prevTrackLabel_->setText(ToQString(engine_.RelabelPrevRun(FromQString(Q(u8"前走")))));
  prevTrackBox_->setVisible(engine_.kind > 0 && SumKindShowsPrevTrack(engine_.kind));
}

void DlogSumView::ShowPrevTrackState() {
  engine_.filters.prevTrack = prevTrack_->checkedId();
  for (QAbstractButton* b : prevTrack_->buttons()) {
    b->setStyleSheet(prevTrack_->checkedId() > 0 && b->isChecked() ? QStringLiteral("background: aqua") : QString());
  }
}

}  // namespace zelq
