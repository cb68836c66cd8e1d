// The race-limit panel of the profit-and-loss search: its controls, read
// into the screen's filter whenever one of them changes.
#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "bets/plsearch/plog_cells.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/text_trim.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/plsearch/ui/plog_window.h"
#include "userdata/marks_race.h"

namespace zelq {

// Builds the hidden two-line panel of race limits and copies its controls into screen_.Limit.
// Changing a toggle, check box, number or list runs Retotal(); the mark button opens
// ChooseFilterMark() instead. ReadLimit() takes over the state of all the controls at once, except
// the mark, which ChooseFilterMark() writes into the limit itself because the button keeps only
// its caption. Lists and toggles are read by position, so the order of the captions here and the
// tables and casts in ReadLimit() must change together.
void TfmPlog::BuildLimitPanel(QWidget* body) {
  pnlGentei_ = new QWidget(body);
  pnlGentei_->setObjectName(QStringLiteral("pnlGentei"));
  // Two lines: the race's facts, then its class, rules and race mark.
  auto* lines = new QVBoxLayout(pnlGentei_);
  lines->setContentsMargins(2, 0, 2, 0);
  auto* row = new QHBoxLayout;
  auto* second = new QHBoxLayout;
  lines->addLayout(row);
  lines->addLayout(second);
  const auto changed = [this] { Retotal(); };
  const auto toggle = [&](const char8_t* caption, bool down) {
    auto* b = new QToolButton(pnlGentei_);
    b->setText(Q(caption));
    b->setCheckable(true);
    b->setChecked(down);
    b->setFocusPolicy(Qt::NoFocus);
    // clicked comes only from the user's press. With toggled, changing the surface would run
    // Retotal() twice, once for the button going up and once for the one going down.
    connect(b, &QToolButton::clicked, this, changed);
    row->addWidget(b);
    return b;
  };
  const auto check = [&](const char8_t* caption) {
    auto* c = new QCheckBox(Q(caption), pnlGentei_);
    connect(c, &QCheckBox::toggled, this, changed);
    row->addWidget(c);
    return c;
  };
  const auto spin = [&](int low, int high, int step, int value) {
    auto* s = new QSpinBox(pnlGentei_);
    s->setRange(low, high);
    s->setSingleStep(step);
    // The range comes before the value, since a new spin box stops at 99 and would cut 1600 down.
    // The connection comes last, so that the starting value does not run Retotal() while later
    // controls do not exist yet.
    s->setValue(value);
    connect(s, &QSpinBox::valueChanged, this, changed);
    row->addWidget(s);
    return s;
  };
  const auto combo = [&](std::initializer_list<const char8_t*> items) {
    auto* c = new QComboBox(pnlGentei_);
    for (const char8_t* item : items) c->addItem(Q(item));
    // activated is sent for a choice by the user only, so filling the list, which selects its
    // first item, does not retotal.
    connect(c, &QComboBox::activated, this, changed);
    row->addWidget(c);
    return c;
  };
  static const char8_t* const kSurfaces[4] = {u8"芝", u8"全", u8"ダ", u8"障"};
  for (int i = 0; i < 4; ++i) {
    surface_[static_cast<size_t>(i)] = toggle(kSurfaces[i], i == 1);
    // Exclusive among the auto-exclusive buttons of the same parent. The going toggles share that
    // parent but lack this setting, so they stay independent of each other and of the surface.
    surface_[static_cast<size_t>(i)]->setAutoExclusive(true);
  }
  ckbKyori_ = check(u8"距離");
  edKyori_ = spin(1000, 5000, 100, 1600);
  row->addWidget(new QLabel(Q(u8"±"), pnlGentei_));
  edKyoriRange_ = spin(0, 3000, 100, 200);
  ckbPlace_ = check(u8"場所");
  cbxPlace_ = new QComboBox(pnlGentei_);
  // Places 1 to 10 take positions 0 to 9, which leaves position 10 for the entry added next;
  // ReadLimit() tests for that number.
  for (int p = 1; p <= 10; ++p) cbxPlace_->addItem(ToQString(PlaceName(p)));
  cbxPlace_->addItem(Q(u8"他"));
  connect(cbxPlace_, &QComboBox::activated, this, changed);
  row->addWidget(cbxPlace_);
  ckbTosu_ = check(u8"頭数");
  edTosuLow_ = spin(1, 28, 1, 1);
  edTosuHigh_ = spin(1, 28, 1, 28);
  static const char8_t* const kGoing[4] = {u8"良", u8"稍", u8"重", u8"不"};
  for (int i = 0; i < 4; ++i) going_[static_cast<size_t>(i)] = toggle(kGoing[i], true);
  row->addStretch(1);
  // The helpers hold row by reference, so from here on check() and combo() add to the second line.
  row = second;
  ckbClass_ = check(u8"クラス");
  cbxClass_ = combo(
      {u8"未勝利", u8"新馬", u8"500万", u8"1000万", u8"1600万", u8"ｵｰﾌﾟﾝ", u8"G3", u8"G2", u8"G1"});
  cbxClassMode_ = combo({u8"以上", u8"以下", u8"のみ"});
  row->addWidget(new QLabel(Q(u8"ハンデ戦"), pnlGentei_));
  cbxHandicap_ = combo({u8"", u8"のみ", u8"以外"});
  row->addWidget(new QLabel(Q(u8"牝馬限定戦"), pnlGentei_));
  cbxFillies_ = combo({u8"", u8"のみ", u8"以外"});
  cbxRMarkT_ = combo({u8"", u8"レース印１限定", u8"レース印２限定", u8"レース印３限定"});
  cbxRMarkT_->setObjectName(QStringLiteral("cbxRMarkT"));
  spbRMark_ = new QPushButton(Q(u8"印無し"), pnlGentei_);
  spbRMark_->setObjectName(QStringLiteral("spbRMark"));
  connect(spbRMark_, &QPushButton::clicked, this, [this] { ChooseFilterMark(); });
  row->addWidget(spbRMark_);
  row->addStretch(1);
  pnlGentei_->setVisible(false);
  // The body must already have a QVBoxLayout: the cast is unchecked and the pointer is used at
  // once.
  static_cast<QVBoxLayout*>(body->layout())->addWidget(pnlGentei_);
}

void TfmPlog::ReadLimit() {
  PlogLimit& l = screen_.Limit;
  static constexpr PlogSurface kSurfaceOf[4] = {PlogSurface::Turf, PlogSurface::Any,
                                                PlogSurface::Dirt, PlogSurface::Jump};
  for (int i = 0; i < 4; ++i) {
    // The toggles are exclusive, so one of them sets the surface; with none down the former value
    // would stay.
    if (surface_[static_cast<size_t>(i)]->isChecked()) l.Surface = kSurfaceOf[i];
  }
  l.UseDistance = ckbKyori_->isChecked();
  l.Distance = edKyori_->value();
  l.DistanceRange = edKyoriRange_->value();
  l.UsePlace = ckbPlace_->isChecked();
  // Position 4 is place 5, position 10 the other places.
  l.Place = cbxPlace_->currentIndex() == 10 ? kPlogOtherPlace : cbxPlace_->currentIndex() + 1;
  l.UseRunners = ckbTosu_->isChecked();
  l.RunnersLow = edTosuLow_->value();
  l.RunnersHigh = edTosuHigh_->value();
  for (size_t i = 0; i < 4; ++i) l.Going[i] = going_[i]->isChecked();
  l.UseClass = ckbClass_->isChecked();
  l.ClassRank = cbxClass_->currentIndex() + 1;
  // The position is cast straight to the enumeration, as in the next two lines, so the
  // enumerators' values must follow the order of the list's items.
  l.ClassMode = static_cast<PlogClassMode>(cbxClassMode_->currentIndex());
  l.Handicap = static_cast<PlogOnlyOrNot>(cbxHandicap_->currentIndex());
  l.Fillies = static_cast<PlogOnlyOrNot>(cbxFillies_->currentIndex());
  l.MarkKind = cbxRMarkT_->currentIndex();
}

void TfmPlog::ChooseFilterMark() {
  // The list's position 0 means no limit by race mark, but a mark can still be picked then; it is
  // asked for as race mark 1.
  const std::string mark =
      ChooseRaceMark({}, std::max(1, cbxRMarkT_->currentIndex()), false, false);
  // An empty answer leaves the former mark, the caption and the totals as they were.
  if (mark.empty()) return;
  screen_.Limit.Mark = mark;
  // The shown text is the four bytes from offset 2, so a mark under six bytes counts as blank. The
  // size test must come first, because substr throws when the offset lies beyond the end.
  const bool blank = mark.size() < 6 || TrimView(std::string_view(mark).substr(2, 4)).empty();
  spbRMark_->setText(blank ? Q(u8"印無し") : ToQString(mark.substr(2, 4)));
  QFont f = spbRMark_->font();
  f.setBold(!blank);
  f.setPointSize(blank ? 10 : 11);
  spbRMark_->setFont(f);
  const PsumCell c = RaceMarkCell(mark);
  spbRMark_->setStyleSheet(blank ? QString()
                                 : QStringLiteral("color: %1; background: %2")
                                       .arg(ToQColor(c.font).name(), ToQColor(c.back).name()));
  // Without a race mark limit the new mark is only stored, as the totals do not depend on it.
  if (screen_.Limit.MarkKind != 0) Retotal();
}

}  // namespace zelq
