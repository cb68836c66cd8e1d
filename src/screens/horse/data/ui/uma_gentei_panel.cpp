/*
 * Edits the display-limit conditions, which the screen owns. In one direction, a change of any
 * condition control ends in spbTDClick, which reads the whole panel and hands the result to the
 * screen. In the other, ShowGentei fills the controls from the screen with filling_ set, so that
 * the signals this causes are not handed back. The course group is the exception: the screen
 * changes it in its own call and the panel only shows the result. The constructor ends with
 * ShowGentei, so the screen must be able to give its conditions by then.
 */
#include "screens/horse/data/ui/uma_gentei_panel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

#include "foundation/ui/named_widgets.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/horse/data/uma_data_screen.h"

namespace zelq {
namespace {

QCheckBox* GenteiCheck(QWidget* parent, const char* name, const char8_t* caption) {
  auto* c = new QCheckBox(Q(caption), parent);
  c->setObjectName(QString::fromLatin1(name));
  return c;
}

// QSpinBox clamps to its range. A stored value outside it is shown as the nearest limit, and the
// next Read hands that limit to the screen: a distance range of -5 would show as 0 and come back
// as 0.
QSpinBox* GenteiSpin(QWidget* parent, const char* name, int low, int high, int step) {
  auto* e = new QSpinBox(parent);
  e->setObjectName(QString::fromLatin1(name));
  e->setRange(low, high);
  e->setSingleStep(step);
  e->setKeyboardTracking(false);  // applied when the number is complete
  return e;
}

// Read stores the index of the chosen entry, so the order of `items` is part of what a stored
// condition means.
QComboBox* GenteiCombo(QWidget* parent, const char* name, const std::vector<const char8_t*>& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  for (const char8_t* item : items) c->addItem(Q(item));
  c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  return c;
}

QLabel* GenteiLabel(QWidget* parent, const char8_t* caption) { return new QLabel(Q(caption), parent); }

}  // namespace

// The button is a child of the window and not of the panel, so it stays usable while the panel is
// hidden.
UmaGenteiPanel::UmaGenteiPanel(UmaDataScreen& screen, QWidget* window) : QFrame(window), screen_(screen) {
  setObjectName(QStringLiteral("plGentei"));
  setFrameShape(QFrame::StyledPanel);
  spbGentei_ = NamedToolButton(window, "spbGentei", u8"表示限定");
  spbGentei_->setCheckable(true);
  // spbGenteiClick: the menu item's click, which flips the switch.
  connect(spbGentei_, &QToolButton::clicked, this, [this] { screen_.mmGenteiClick(!screen_.GenteiOn()); });

  auto* outer = new QHBoxLayout(this);
  outer->setContentsMargins(2, 2, 2, 2);
  auto* caption = new QLabel(Q(u8"表示集計\n\n限定"), this);
  caption->setObjectName(QStringLiteral("lbGentei"));
  caption->setAlignment(Qt::AlignCenter);
  outer->addWidget(caption);
  auto* rows = new QVBoxLayout;
  rows->setSpacing(2);
  // Taken by reference to fill rows_, which the three build methods use; this loop has to run
  // before them.
  for (QHBoxLayout*& row : rows_) {
    row = new QHBoxLayout;
    row->setSpacing(4);
    rows->addLayout(row);
  }
  outer->addLayout(rows, 1);
  BuildFirstRow();
  BuildSecondRow();
  BuildThirdRow();
  // Added after the controls, so the spare width gathers at the right end of each row.
  for (QHBoxLayout* row : rows_) row->addStretch(1);
  ShowGentei();
}

void UmaGenteiPanel::BuildFirstRow() {
  QHBoxLayout* row = rows_[0];
  // One group: "芝", "全", "ダ", "障".
  auto* group = new QButtonGroup(this);
  struct Surface { const char* name; const char8_t* caption; int kind; };
  static constexpr Surface kSurfaces[] = {{"spbT", u8"芝", kGenteiSurfaceTurf},
                                          {"spbTD", u8"全", kGenteiSurfaceAll},
                                          {"spbD", u8"ダ", kGenteiSurfaceDirt},
                                          {"spbS", u8"障", kGenteiSurfaceJump}};
  for (const Surface& s : kSurfaces) {
    QToolButton* b = NamedToolButton(this, s.name, s.caption);
    b->setCheckable(true);
    group->addButton(b);
    // Stored by kind and not by place in the row, because the buttons stand in another order than
    // the kinds; Read and ShowGentei rely on index and kind being equal.
    surface_[s.kind] = b;
    row->addWidget(b);
    // One press toggles two buttons of the group, the old one off and the new one on. Only the one
    // going on reports, so a change of surface reaches the screen once.
    connect(b, &QToolButton::toggled, this, [this](bool on) {
      if (on) spbTDClick();
    });
  }
  row->addSpacing(8);
  static constexpr const char* kGoingNames[] = {"spbRyou", "spbYaya", "spbOmo", "spbFuryou"};
  static constexpr const char8_t* kGoingCaptions[] = {u8"良", u8"稍", u8"重", u8"不"};
  // The going buttons are in no group: any combination may be down, also none, and each press
  // reports both on and off.
  for (int i = 0; i < 4; ++i) {
    going_[i] = NamedToolButton(this, kGoingNames[i], kGoingCaptions[i]);
    going_[i]->setCheckable(true);
    row->addWidget(going_[i]);
    connect(going_[i], &QToolButton::toggled, this, [this] { spbTDClick(); });
  }
  row->addSpacing(8);
  ckbKyori_ = GenteiCheck(this, "ckbKyori", u8"距離");
  edKyori_ = GenteiSpin(this, "edKyori", kGenteiDistanceMin, kGenteiDistanceMax, kGenteiDistanceStep);
  edKyoriRange_ = GenteiSpin(this, "edKyoriRange", 0, kGenteiRangeMax, kGenteiDistanceStep);
  ckbTousu_ = GenteiCheck(this, "ckbTousu", u8"頭数");
  edTousuLow_ = GenteiSpin(this, "edTousuLow", kGenteiFieldMin, kGenteiFieldMax, 1);
  edTousuHigh_ = GenteiSpin(this, "edTousuHigh", kGenteiFieldMin, kGenteiFieldMax, 1);
  ckbKinryo_ = GenteiCheck(this, "ckbKinryo", u8"斤量");
  edKinryoLow_ = GenteiSpin(this, "edKinryoLow", kGenteiWeightMin, kGenteiWeightMax, kGenteiWeightStep);
  edKinryoHigh_ = GenteiSpin(this, "edKinryoHigh", kGenteiWeightMin, kGenteiWeightMax, kGenteiWeightStep);
  row->addWidget(ckbKyori_);
  row->addWidget(edKyori_);
  row->addWidget(GenteiLabel(this, u8"±"));
  row->addWidget(edKyoriRange_);
  row->addSpacing(8);
  row->addWidget(ckbTousu_);
  row->addWidget(edTousuLow_);
  row->addWidget(GenteiLabel(this, u8"～"));
  row->addWidget(edTousuHigh_);
  row->addSpacing(8);
  row->addWidget(ckbKinryo_);
  row->addWidget(edKinryoLow_);
  row->addWidget(GenteiLabel(this, u8"～"));
  row->addWidget(edKinryoHigh_);
  // Connected once the controls of the row exist and have their ranges, since setRange can itself
  // change a value and emit valueChanged.
  for (QCheckBox* c : {ckbKyori_, ckbTousu_, ckbKinryo_}) {
    connect(c, &QCheckBox::toggled, this, [this] { spbTDClick(); });
  }
  for (QSpinBox* e : {edKyori_, edKyoriRange_, edTousuLow_, edTousuHigh_, edKinryoLow_, edKinryoHigh_}) {
    connect(e, &QSpinBox::valueChanged, this, [this] { spbTDClick(); });
  }
}

// The "のみ" and "以外" boxes are plain check boxes and not exclusive groups, so both of a pair can be
// off, and Read passes each one by itself.
void UmaGenteiPanel::BuildSecondRow() {
  QHBoxLayout* row = rows_[1];
  ckbClass_ = GenteiCheck(this, "ckbClass", u8"クラス");
  cbxClass_ = GenteiCombo(this, "cbxClass", GenteiClassItems());
  cbxClassX_ = GenteiCombo(this, "cbxClassX", GenteiClassHowItems());
  ckbHande_ = GenteiCheck(this, "ckbHande", u8"のみ");
  ckbNotHande_ = GenteiCheck(this, "ckbNotHande", u8"以外");
  ckbHinba_ = GenteiCheck(this, "ckbHinba", u8"のみ");
  ckbNotHinba_ = GenteiCheck(this, "ckbNotHinba", u8"以外");
  cbxKimete_ = GenteiCombo(this, "cbxKimete", GenteiStyleItems());
  row->addWidget(ckbClass_);
  row->addWidget(cbxClass_);
  row->addWidget(cbxClassX_);
  row->addSpacing(8);
  row->addWidget(GenteiLabel(this, u8"ハンデ戦"));
  row->addWidget(ckbHande_);
  row->addWidget(ckbNotHande_);
  row->addSpacing(8);
  row->addWidget(GenteiLabel(this, u8"牝馬限定戦"));
  row->addWidget(ckbHinba_);
  row->addWidget(ckbNotHinba_);
  row->addSpacing(8);
  row->addWidget(GenteiLabel(this, u8"脚質"));
  row->addWidget(cbxKimete_);
  for (QCheckBox* c : {ckbClass_, ckbHande_, ckbNotHande_, ckbHinba_, ckbNotHinba_}) {
    connect(c, &QCheckBox::toggled, this, [this] { spbTDClick(); });
  }
  // Must follow the filling of the lists: the first addItem moves the index from -1 to 0 and emits
  // currentIndexChanged. Connected earlier, this would run Read while the controls of the third
  // row are still null.
  for (QComboBox* c : {cbxClass_, cbxClassX_, cbxKimete_}) {
    connect(c, &QComboBox::currentIndexChanged, this, [this] { spbTDClick(); });
  }
}

void UmaGenteiPanel::BuildThirdRow() {
  QHBoxLayout* row = rows_[2];
  cbxChaku_ = GenteiCombo(this, "cbxChaku", GenteiFinishItems());
  ckbPlace_ = GenteiCheck(this, "ckbPlace", u8"場所");
  cbxPlace_ = GenteiCombo(this, "cbxPlace", GenteiPlaceItems());
  ckbCourseGroup_ = GenteiCheck(this, "ckbCourseGroup", u8"コースグループ");
  sttCondCG_ = NamedLabel(this, "sttCondCG");
  sttCondCG_->setFrameShape(QFrame::Panel);
  sttCondCG_->setFrameShadow(QFrame::Sunken);
  sttCondCG_->setAlignment(Qt::AlignCenter);
  // QLabel has no double-click signal, so the panel watches the label's events itself.
  sttCondCG_->installEventFilter(this);
  spbSelCourseGroup_ = NamedToolButton(this, "spbSelCourseGroup", u8"変更");
  cbxJiki_ = GenteiCombo(this, "cbxJiki", GenteiSeasonItems());
  row->addWidget(cbxChaku_);
  row->addSpacing(8);
  row->addWidget(ckbPlace_);
  row->addWidget(cbxPlace_);
  row->addSpacing(8);
  row->addWidget(ckbCourseGroup_);
  row->addWidget(sttCondCG_);
  row->addWidget(spbSelCourseGroup_);
  row->addSpacing(8);
  row->addWidget(GenteiLabel(this, u8"時期"));
  row->addWidget(cbxJiki_);
  for (QCheckBox* c : {ckbPlace_, ckbCourseGroup_}) {
    connect(c, &QCheckBox::toggled, this, [this] { spbTDClick(); });
  }
  for (QComboBox* c : {cbxChaku_, cbxPlace_, cbxJiki_}) {
    connect(c, &QComboBox::currentIndexChanged, this, [this] { spbTDClick(); });
  }
  // The course group does not pass through spbTDClick. The screen makes the choice, and the label
  // is redrawn only when the call returns true.
  connect(spbSelCourseGroup_, &QToolButton::clicked, this, [this] {
    if (screen_.spbSelCourseGroupClick()) ShowCourseGroup();
  });
}

// A double click on the course group label does the same as the "変更" button and goes no further;
// all other events take the usual way.
bool UmaGenteiPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == sttCondCG_ && event->type() == QEvent::MouseButtonDblClick) {
    if (screen_.spbSelCourseGroupClick()) ShowCourseGroup();
    return true;
  }
  return QFrame::eventFilter(watched, event);
}

// Starts from the screen's present conditions, so whatever has no control here, such as the course
// group itself, keeps its value. The controls then overwrite their own fields.
UmaGentei UmaGenteiPanel::Read() const {
  UmaGentei g = screen_.Gentei();
  for (int kind = 0; kind < 4; ++kind) {
    // With no surface button down, the surface copied from the screen stays as it was.
    if (surface_[kind]->isChecked()) g.surface = kind;
  }
  for (size_t i = 0; i < 4; ++i) g.going[i] = going_[i]->isChecked();
  g.distanceOn = ckbKyori_->isChecked();
  g.distance = edKyori_->value();
  g.distanceRange = edKyoriRange_->value();
  g.fieldOn = ckbTousu_->isChecked();
  g.fieldLow = edTousuLow_->value();
  g.fieldHigh = edTousuHigh_->value();
  g.weightOn = ckbKinryo_->isChecked();
  g.weightLow = edKinryoLow_->value();
  g.weightHigh = edKinryoHigh_->value();
  g.classOn = ckbClass_->isChecked();
  // The combo boxes give their index from 0, or -1 when nothing is selected.
  g.classItem = cbxClass_->currentIndex();
  g.classHow = cbxClassX_->currentIndex();
  g.handicapOnly = ckbHande_->isChecked();
  g.handicapNot = ckbNotHande_->isChecked();
  g.filliesOnly = ckbHinba_->isChecked();
  g.filliesNot = ckbNotHinba_->isChecked();
  g.style = cbxKimete_->currentIndex();
  g.finish = cbxChaku_->currentIndex();
  g.placeOn = ckbPlace_->isChecked();
  g.place = cbxPlace_->currentIndex();
  g.courseGroupOn = ckbCourseGroup_->isChecked();
  g.season = cbxJiki_->currentIndex();
  return g;
}

void UmaGenteiPanel::spbTDClick() {
  // While ShowGentei fills the panel, its first setter would otherwise trigger a Read with the
  // later controls still showing old values, and those would overwrite the screen's conditions.
  if (filling_) return;
  screen_.SetGentei(Read());
}

// The label shows the group's text, with its code as the tooltip. QColor::name gives "#rrggbb", so
// white on black becomes "background-color: #000000; color: #ffffff".
void UmaGenteiPanel::ShowCourseGroup() {
  const UmaCourseGroupLabel& cg = screen_.CourseGroup();
  sttCondCG_->setText(ToQString(cg.text));
  sttCondCG_->setToolTip(ToQString(cg.code));
  sttCondCG_->setStyleSheet(QStringLiteral("QLabel { background-color: %1; color: %2; }")
                                .arg(ToQColor(cg.back).name(), ToQColor(cg.color).name()));
}

// Call it whenever the switch or the conditions change outside the panel. The controls are filled
// even while the limit is off, so they are already right when the panel appears.
void UmaGenteiPanel::ShowGentei() {
  const bool on = screen_.GenteiOn();
  {
    // Keeps the refresh from sending out the button's toggled signal.
    const QSignalBlocker quiet(spbGentei_);
    spbGentei_->setChecked(on);
  }
  // Must stay set until the last setter below. `g` refers to the screen's own conditions, which a
  // call to SetGentei halfway could change under this method.
  filling_ = true;
  const UmaGentei& g = screen_.Gentei();
  // The check guards the array index; a value outside 0 to 3 leaves the buttons as they are.
  // Setting one button releases the others through the group.
  if (g.surface >= 0 && g.surface < 4) surface_[g.surface]->setChecked(true);
  for (size_t i = 0; i < 4; ++i) going_[i]->setChecked(g.going[i]);
  ckbKyori_->setChecked(g.distanceOn);
  edKyori_->setValue(g.distance);
  edKyoriRange_->setValue(g.distanceRange);
  ckbTousu_->setChecked(g.fieldOn);
  edTousuLow_->setValue(g.fieldLow);
  edTousuHigh_->setValue(g.fieldHigh);
  ckbKinryo_->setChecked(g.weightOn);
  edKinryoLow_->setValue(g.weightLow);
  edKinryoHigh_->setValue(g.weightHigh);
  ckbClass_->setChecked(g.classOn);
  cbxClass_->setCurrentIndex(g.classItem);
  cbxClassX_->setCurrentIndex(g.classHow);
  ckbHande_->setChecked(g.handicapOnly);
  ckbNotHande_->setChecked(g.handicapNot);
  ckbHinba_->setChecked(g.filliesOnly);
  ckbNotHinba_->setChecked(g.filliesNot);
  cbxKimete_->setCurrentIndex(g.style);
  cbxChaku_->setCurrentIndex(g.finish);
  ckbPlace_->setChecked(g.placeOn);
  cbxPlace_->setCurrentIndex(g.place);
  ckbCourseGroup_->setChecked(g.courseGroupOn);
  cbxJiki_->setCurrentIndex(g.season);
  filling_ = false;
  // The label and the visibility have no connection to spbTDClick, so they can follow after
  // filling_ is cleared.
  ShowCourseGroup();
  setVisible(on);
}

}  // namespace zelq
