/*
 * Builds the filter row and keeps its controls in step with the window's filters and switches,
 * which it holds by reference. ShowValues carries values to the controls, Changed carries them
 * back and asks for a rebuild. The two mark selectors have handlers of their own because they
 * write to the switches. The showing_ flag separates the two directions: while it is set, control
 * signals are ignored.
 */
#include "screens/matchups/ui/taisen_filter_bar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

#include "foundation/mark_colors.h"
#include "foundation/number_texts.h"
#include "foundation/racecourse.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/ui/flow_layout.h"
#include "foundation/ui/qt_text.h"
#include "screens/matchups/taisen_meetings.h"
#include "screens/matchups/taisen_settings.h"
#include "screens/racecard/card/card_mark_commands.h"
#include "screens/racecard/card/ui/card_mark_menus.h"
#include "userdata/marks_race.h"

namespace zelq {
namespace {

QComboBox* DtaiCombo(QWidget* parent, const char* name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  c->addItems(items);
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return c;
}

QSpinBox* DtaiSpin(QWidget* parent, const char* name, int low, int high) {
  auto* s = new QSpinBox(parent);
  s->setObjectName(QString::fromLatin1(name));
  s->setRange(low, high);
  s->setSingleStep(100);
  return s;
}

// The position in this list is what goes into the place filter: 0 for all, 1 to 10 for the
// racecourse codes, then the groups from 11 on. Reordering the entries changes what a filter value
// means.
QStringList PlaceChoices() {
  QStringList out{Q(u8"全場")};
  for (int code = 1; code <= 10; ++code) out << ToQString(PlaceName(code));
  for (const char8_t* t :
       {u8"中央4場", u8"ローカル", u8"地方海外", u8"右回り", u8"左回り", u8"直線坂", u8"直線平坦",
        u8"関東４場", u8"関西４場", u8"東京・中山", u8"京都・阪神"}) {
    out << Q(t);
  }
  return out;
}

}  // namespace

// Both references are kept, so the filters and switches must live as long as the bar.
DtaiFilterBar::DtaiFilterBar(MeetingFilters& filters, TaisenFlags& flags, QWidget* parent)
    : QWidget(parent), f_(filters), flags_(flags) {
  // Wraps on a narrow window rather than squeezing the controls.
  auto* row = new FlowLayout(this, 4);
  cbxPlace_ = DtaiCombo(this, "cbxPlace", PlaceChoices());
  row->addWidget(cbxPlace_);
  ckbClass_ = new QCheckBox(Q(u8"クラス"), this);
  ckbClass_->setObjectName(QStringLiteral("ckbClass"));
  row->addWidget(ckbClass_);
  cbxClass_ = DtaiCombo(this, "cbxClass",
                        {Q(u8"未勝利"), Q(u8"新馬"), Q(u8"500万"), Q(u8"1000万"), Q(u8"1600万"),
                         Q(u8"ｵｰﾌﾟﾝ"), Q(u8"G3"), Q(u8"G2"), Q(u8"G1")});
  row->addWidget(cbxClass_);
  cbxClassX_ = DtaiCombo(this, "cbxClassX", {Q(u8"以上"), Q(u8"以下"), Q(u8"のみ")});
  row->addWidget(cbxClassX_);
  row->addWidget(new QLabel(Q(u8"ハンデ"), this));
  cbxHande_ = DtaiCombo(this, "cbxHande", {QString(), Q(u8"以外"), Q(u8"のみ")});
  row->addWidget(cbxHande_);
  row->addWidget(new QLabel(Q(u8"牝馬限定"), this));
  cbxHinba_ = DtaiCombo(this, "cbxHinba", {QString(), Q(u8"以外"), Q(u8"のみ")});
  row->addWidget(cbxHinba_);
  ckbKyori_ = new QCheckBox(Q(u8"距離"), this);
  ckbKyori_->setObjectName(QStringLiteral("ckbKyori"));
  row->addWidget(ckbKyori_);
  edKyori_ = DtaiSpin(this, "edKyori", 1000, 5000);
  row->addWidget(edKyori_);
  row->addWidget(new QLabel(Q(u8"±"), this));
  edKyoriRange_ = DtaiSpin(this, "edKyoriRange", 0, 3000);
  row->addWidget(edKyoriRange_);
  ckbRMark_ = new QCheckBox(Q(u8"レース印限定"), this);
  ckbRMark_->setObjectName(QStringLiteral("ckbRMark"));
  row->addWidget(ckbRMark_);
  cbxSelRMark_ = DtaiCombo(this, "cbxSelRMark", {Q(u8"R印１"), Q(u8"R印２"), Q(u8"R印３")});
  row->addWidget(cbxSelRMark_);
  plRMark_ = new QPushButton(this);
  plRMark_->setObjectName(QStringLiteral("plRMark"));
  row->addWidget(plRMark_);
  cbxBaba_ = DtaiCombo(this, "cbxBaba",
                       {Q(u8"良・稍・重・不"), Q(u8"良のみ"), Q(u8"稍重のみ"), Q(u8"重のみ"),
                        Q(u8"不良のみ"), Q(u8"良+稍重"), Q(u8"重+不良"), Q(u8"良以外")});
  row->addWidget(cbxBaba_);
  QStringList sets;
  for (int set = 1; set <= 8; ++set) {
    sets << ToQString(StrFormat(SJ(u8"馬印%1s :%-2s").c_str(), ZenkakuDigits(set).c_str(),
                                MarkSymbolText(set).c_str()));
  }
  cbxSelUMark_ = DtaiCombo(this, "cbxSelUMark", sets);
  row->addWidget(cbxSelUMark_);

  // Connected after the lists are filled, because adding items to an empty combo box already
  // changes its index and would send a signal.
  for (QComboBox* c : {cbxPlace_, cbxClass_, cbxClassX_, cbxHande_, cbxHinba_, cbxBaba_}) {
    connect(c, &QComboBox::currentIndexChanged, this, [this] { Changed(); });
  }
  for (QCheckBox* c : {ckbClass_, ckbKyori_, ckbRMark_}) {
    connect(c, &QCheckBox::toggled, this, [this] { Changed(); });
  }
  for (QSpinBox* s : {edKyori_, edKyoriRange_}) {
    connect(s, &QSpinBox::valueChanged, this, [this] { Changed(); });
  }
  // The kind is held twice, in the switches and in the filters, and both are set before the panel
  // is redrawn from the filter's copy. Index 2 gives kind 3; no selection (-1) falls back to kind
  // 1.
  connect(cbxSelRMark_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (showing_) return;
    flags_.raceMarkKind = i >= 0 && i < 3 ? i + 1 : 1;
    f_.raceMarkKind = flags_.raceMarkKind;
    ShowRaceMarkPanel();
    if (rebuild) rebuild();
  });
  // Leaves the meeting list alone: the set changes which marks are drawn, not which races qualify,
  // so a repaint is enough.
  connect(cbxSelUMark_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (showing_) return;
    flags_.markSet = i >= 0 && i < 8 ? i + 1 : 1;
    if (repaint) repaint();
  });
  connect(plRMark_, &QPushButton::clicked, this, [this] { ChooseMark(); });
  // The rebuild and repaint callbacks are still empty at this point, which is why they are tested
  // before each call.
  ShowValues();
}

void DtaiFilterBar::ShowValues() {
  // Setting a control sends its change signal. Without this flag the first setter would run
  // Changed, which reads the whole row and would overwrite filters that have not been shown yet
  // with old control values.
  showing_ = true;
  // The box's range: a card without a distance starts it at its lowest.
  f_.distance = std::clamp(f_.distance, 1000, 5000);
  cbxPlace_->setCurrentIndex(f_.place);
  ckbClass_->setChecked(f_.classOn);
  // The choice may be -1 when the card's class has no rank; the box then shows its first entry.
  // The filter keeps its value until the next change reads the box back.
  cbxClass_->setCurrentIndex(f_.classChoice >= 0 && f_.classChoice < 9 ? f_.classChoice : 0);
  cbxClassX_->setCurrentIndex(f_.classHow);
  cbxHande_->setCurrentIndex(f_.handicap);
  cbxHinba_->setCurrentIndex(f_.fillies);
  ckbKyori_->setChecked(f_.distanceOn);
  edKyori_->setValue(f_.distance);
  edKyoriRange_->setValue(f_.distanceRange);
  ckbRMark_->setChecked(f_.raceMarkOn);
  cbxSelRMark_->setCurrentIndex(flags_.raceMarkKind - 1);
  cbxBaba_->setCurrentIndex(f_.going);
  cbxSelUMark_->setCurrentIndex(flags_.markSet - 1);
  ShowRaceMarkPanel();
  showing_ = false;
}

// Reads the whole row whichever control sent the signal, so one handler serves them all.
void DtaiFilterBar::Changed() {
  if (showing_) return;
  f_.place = cbxPlace_->currentIndex();
  f_.classOn = ckbClass_->isChecked();
  f_.classChoice = cbxClass_->currentIndex();
  f_.classHow = cbxClassX_->currentIndex();
  f_.handicap = cbxHande_->currentIndex();
  f_.fillies = cbxHinba_->currentIndex();
  f_.distanceOn = ckbKyori_->isChecked();
  f_.distance = edKyori_->value();
  f_.distanceRange = edKyoriRange_->value();
  f_.raceMarkOn = ckbRMark_->isChecked();
  f_.going = cbxBaba_->currentIndex();
  if (rebuild) rebuild();
}

// An empty result leaves the former mark in place. Otherwise at most the first 6 bytes are kept,
// and the list is rebuilt just when the race-mark filter is switched on; the button is redrawn
// either way.
void DtaiFilterBar::ChooseMark() {
  // Chosen for the filter only: no race key, nothing stored.
  const std::string mark = ChooseRaceMark({}, f_.raceMarkKind, false, false);
  if (mark.empty()) return;
  f_.raceMark = mark.substr(0, 6);
  ShowRaceMarkPanel();
  if (f_.raceMarkOn && rebuild) rebuild();
}

// Draws from the mark and kind in the filters, so callers change those first. An unmarked panel
// gets a caption of its own so the button is not blank.
void DtaiFilterBar::ShowRaceMarkPanel() {
  RaceMarkPanel p = RaceMarkPanelOfMark(f_.raceMark, f_.raceMarkKind);
  if (!p.marked) p.caption = SJ(u8"印無し");
  ShowRaceMarkPanelButton(plRMark_, p);
}

}  // namespace zelq
