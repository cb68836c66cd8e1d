/*
 * Shows a SelRaceForm as a dialog and carries the user's changes back into it. A filter control
 * triggers ReadFilters, which copies the controls into the form and refills the list; a check in
 * the list goes through ItemChanged, where the form may refuse it. The bulk_ flag silences these
 * handlers while the code itself sets controls. InstallRaceSelectionDialog registers the function
 * that runs the dialog and copies the result out after OK.
 */
#include "screens/raceday/ui/dden_sel_race_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "app/enlarge_switches.h"
#include "app/ui/font_mapping.h"
#include "app/ui/help_key.h"
#include "foundation/messages.h"
#include "foundation/screen_scale.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/monitor_placement_qt.h"
#include "foundation/ui/qt_color.h"
#include "foundation/ui/qt_text.h"
#include "screens/raceday/dden_race_day_menu.h"

namespace zelq {
namespace {

constexpr int kSelRaceHelp = 20020;
constexpr int kSelRaceScreenNo = 17;  // its "拡大" switch: app/enlarge_switches.h
// Row height at 100 percent; Reload scales it and raises it if the font needs more.
constexpr int kSelRaceItemHeight = 14;

QCheckBox* SelRaceCheck(QWidget* parent, const char* name, const char8_t* caption) {
  auto* b = new QCheckBox(Q(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

}  // namespace

TfmSelRace::TfmSelRace(QWidget* parent, TDden& menu, const TSelRaceCond& record, int kind)
    : QDialog(parent), form_(menu, record, kind) {
  setObjectName(QStringLiteral("fmSelRace"));
  setWindowTitle(ToQString(form_.Title()));
  SetHelpContext(this, kSelRaceHelp);
  auto* layout = new QVBoxLayout(this);

  auto* placeRow = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    places_[i] = new QToolButton(this);
    places_[i]->setObjectName(QStringLiteral("spbPlace%1").arg(i + 1));
    places_[i]->setCheckable(true);
    places_[i]->setText(ToQString(form_.PlaceCaptions()[i]));
    // A place without a caption gets no visible button, and ReadFilters counts a hidden button as
    // not pressed.
    places_[i]->setVisible(!form_.PlaceCaptions()[i].empty());
    placeRow->addWidget(places_[i]);
    connect(places_[i], &QToolButton::toggled, this, [this] { ReadFilters(); });
  }
  placeRow->addStretch();
  layout->addLayout(placeRow);

  auto* choiceRow = new QHBoxLayout;
  timeBox_ =
      Choices("rgTime", u8"時刻", {u8"全レース", u8"未終了レース", u8"終了レース"}, &time_, 0);
  choiceRow->addWidget(timeBox_);
  choiceRow->addWidget(
      Choices("rgTrack", u8"コース", {u8"全て", u8"芝", u8"ダート", u8"障害"}, &track_, 0));
  QGroupBox* raceNoBox =
      Choices("rgRaceNo", u8"レース番号", {u8"以降", u8"以前", u8"のみ"}, &raceNoRule_, 0);
  raceNo_ = new QComboBox(raceNoBox);
  raceNo_->setObjectName(QStringLiteral("cbRaceNo"));
  static const char8_t* const kNumbers[] = {u8"１Ｒ", u8"２Ｒ",   u8"３Ｒ",   u8"４Ｒ",
                                            u8"５Ｒ", u8"６Ｒ",   u8"７Ｒ",   u8"８Ｒ",
                                            u8"９Ｒ", u8"１０Ｒ", u8"１１Ｒ", u8"１２Ｒ"};
  for (const char8_t* n : kNumbers) raceNo_->addItem(Q(n));
  // Puts the number box above the radio buttons. The cast relies on Choices giving its box a
  // QVBoxLayout.
  static_cast<QVBoxLayout*>(raceNoBox->layout())->insertWidget(0, raceNo_);
  // Connected only after the numbers are added: the first addItem changes the current index and
  // would call ReadFilters while the check boxes are still null.
  connect(raceNo_, &QComboBox::currentIndexChanged, this, [this] { ReadFilters(); });
  choiceRow->addWidget(raceNoBox);
  orderBox_ =
      Choices("rgOrd", u8"表示・出力順", {u8"場所別レース番号順", u8"発走時刻順"}, &order_, 0);
  choiceRow->addWidget(orderBox_);
  layout->addLayout(choiceRow);

  auto* checks = new QHBoxLayout;
  dispAll_ = SelRaceCheck(this, "ckbDispAll", u8"全レース表示");
  checkUma_ = SelRaceCheck(this, "ckbCheckUmaRace", u8"チェック馬の出走するレースのみ");
  pmem_ = SelRaceCheck(this, "ckbPmemRace", u8"買い目データのあるレースのみ");
  auto* marks = new QHBoxLayout;
  mark1_ = SelRaceCheck(this, "ckbRaceMark1", u8"レース印１のあるレースのみ");
  mark2_ = SelRaceCheck(this, "ckbRaceMark2", u8"レース印２のあるレースのみ");
  mark3_ = SelRaceCheck(this, "ckbRaceMark3", u8"レース印３のあるレースのみ");
  for (QCheckBox* b : {dispAll_, checkUma_, pmem_}) checks->addWidget(b);
  for (QCheckBox* b : {mark1_, mark2_, mark3_}) marks->addWidget(b);
  for (QCheckBox* b : {dispAll_, checkUma_, pmem_, mark1_, mark2_, mark3_}) {
    connect(b, &QCheckBox::toggled, this, [this] { ReadFilters(); });
  }
  checks->addStretch();
  marks->addStretch();
  layout->addLayout(checks);
  layout->addLayout(marks);

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("clbRace"));
  // pointSize() is -1 for a font sized in pixels, so 9 is the fallback.
  list_->setFont(MapFont(SJ(u8"ＭＳ ゴシック"), font().pointSize() > 0 ? font().pointSize() : 9));
  QPalette p = list_->palette();
  p.setColor(QPalette::Base, ToQColor(static_cast<Color>(Shared().MainWindow.BackColor)));
  p.setColor(QPalette::HighlightedText, Qt::white);
  list_->setPalette(p);
  // This signal also fires for changes made by code, so ItemChanged tests bulk_ first.
  connect(list_, &QListWidget::itemChanged, this,
          [this](QListWidgetItem* item) { ItemChanged(item); });
  layout->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout;
  count_ = new QLabel(this);
  count_->setObjectName(QStringLiteral("lbCount"));
  auto* all = new QToolButton(this);
  all->setObjectName(QStringLiteral("spbSelAll"));
  all->setText(Q(u8"全選択"));
  auto* none = new QToolButton(this);
  none->setObjectName(QStringLiteral("spbClearAll"));
  none->setText(Q(u8"全非選択"));
  auto* save = new QToolButton(this);
  save->setObjectName(QStringLiteral("spbSaveMode"));
  save->setText(Q(u8"以下の設定をこの種別の初期値にする"));
  // The form makes the change and Reload then redraws the checks from it, so the single items do
  // not pass through ItemChanged.
  connect(all, &QToolButton::clicked, this, [this] {
    form_.SelectAll();
    Reload();
  });
  connect(none, &QToolButton::clicked, this, [this] {
    form_.ClearAll();
    Reload();
  });
  connect(save, &QToolButton::clicked, this,
          [this] { Shared().messenger().Show(form_.SaveDefaults()); });
  large_ = SelRaceCheck(this, "ckbLarge", u8"拡大");
  connect(large_, &QCheckBox::toggled, this, [this](bool on) { ApplyScale(on); });
  for (QWidget* w :
       {static_cast<QWidget*>(count_), static_cast<QWidget*>(all), static_cast<QWidget*>(none),
        static_cast<QWidget*>(save), static_cast<QWidget*>(large_)}) {
    buttons->addWidget(w);
  }
  buttons->addStretch();
  auto* ok = new QPushButton(Q(u8"OK"), this);
  ok->setObjectName(QStringLiteral("btnOK"));
  ok->setDefault(true);
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), this);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  auto* help = new QPushButton(Q(u8"ﾍﾙﾌﾟ(&H)"), this);
  help->setObjectName(QStringLiteral("btnHelp"));
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kSelRaceHelp); });
  for (QPushButton* b : {ok, cancel, help}) buttons->addWidget(b);
  layout->addLayout(buttons);

  message_ = new QLabel(ToQString(form_.Message()), this);
  message_->setObjectName(QStringLiteral("plMes"));
  message_->setFrameShape(QFrame::StyledPanel);
  message_->setVisible(!form_.Message().empty());
  layout->addWidget(message_);

  orderBox_->setVisible(form_.ShowOrderChoice());
  timeBox_->setEnabled(form_.Filters.timeEnabled);
  ShowFilters();
  // Needed although ShowFilters has just set the controls, because that runs with bulk_ on and so
  // never reaches the Reload in ReadFilters.
  Reload();
  if (list_->count() > 0) list_->setCurrentRow(0);
  list_->setFocus();
  resize(720, 560);
  // No taller than the screen.
  if (QScreen* s = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen()) {
    // Leaves 30 pixels of the available height free: 560 available pixels bring the dialog down to
    // 530.
    if (height() > s->availableGeometry().height() - 30)
      resize(width(), s->availableGeometry().height() - 30);
  }
  // Comes last because switching it on runs ApplyScale, which scales the size set above and
  // refills the list. An off switch emits nothing, as the box starts unchecked.
  large_->setChecked(EnlargeSwitchOn(Vlm(), kSelRaceScreenNo));
}

// Runs after OK and Cancel alike, so both settings are kept even when the selection is dropped.
// large_ can still be read, since child widgets are deleted only after this body.
TfmSelRace::~TfmSelRace() {
  Shared().MainWindow.SelRaceSaveFlags = form_.DefaultsToKeep();
  SetEnlargeSwitch(Vlm(), kSelRaceScreenNo, large_->isChecked());
}

// Builds a titled box of radio buttons whose ids count from 0 in caption order. Those ids are the
// values stored in the form's filters, so reordering the captions changes what a stored value
// selects.
QGroupBox* TfmSelRace::Choices(const char* name, const char8_t* title,
                               std::initializer_list<const char8_t*> captions, QButtonGroup** group,
                               int checked) {
  auto* box = new QGroupBox(Q(title), this);
  box->setObjectName(QString::fromLatin1(name));
  auto* v = new QVBoxLayout(box);
  *group = new QButtonGroup(box);
  int id = 0;
  for (const char8_t* caption : captions) {
    auto* b = new QRadioButton(Q(caption), box);
    (*group)->addButton(b, id);
    b->setChecked(id == checked);
    v->addWidget(b);
    ++id;
  }
  // Connected after the first button is checked, so that building the box does not call
  // ReadFilters while later controls are missing.
  connect(*group, &QButtonGroup::idToggled, this, [this](int, bool on) {
    // A new choice toggles one button off and another on; reacting to the second alone gives one
    // refill per choice.
    if (on) ReadFilters();
  });
  return box;
}

void TfmSelRace::ShowFilters() {
  bulk_ = true;
  const SelRaceFilters& f = form_.Filters;
  // The stored values must be ids that Choices handed out, because button() returns null for
  // others.
  time_->button(f.time)->setChecked(true);
  track_->button(f.track)->setChecked(true);
  raceNoRule_->button(f.raceNoRule)->setChecked(true);
  order_->button(f.order)->setChecked(true);
  // Race numbers count from 1 and box indexes from 0: race 11 is index 10. ReadFilters adds the 1
  // back.
  raceNo_->setCurrentIndex(f.raceNo - 1);
  for (auto [box, on] : {std::pair{dispAll_, f.dispAll}, std::pair{checkUma_, f.checkUma},
                         std::pair{mark1_, f.mark1}, std::pair{mark2_, f.mark2},
                         std::pair{mark3_, f.mark3}, std::pair{pmem_, f.pmem}}) {
    box->setChecked(on);
  }
  bulk_ = false;
}

// Reads the whole set of filters whichever control changed, then lets the form work out its items
// before Reload asks for them.
void TfmSelRace::ReadFilters() {
  if (bulk_) return;
  SelRaceFilters& f = form_.Filters;
  for (int i = 0; i < 3; ++i)
    f.placeDown[static_cast<size_t>(i)] = places_[i]->isVisible() && places_[i]->isChecked();
  f.time = time_->checkedId();
  f.track = track_->checkedId();
  f.raceNoRule = raceNoRule_->checkedId();
  f.order = order_->checkedId();
  f.raceNo = raceNo_->currentIndex() + 1;
  f.dispAll = dispAll_->isChecked();
  f.checkUma = checkUma_->isChecked();
  f.mark1 = mark1_->isChecked();
  f.mark2 = mark2_->isChecked();
  f.mark3 = mark3_->isChecked();
  f.pmem = pmem_->isChecked();
  form_.FiltersChanged();
  Reload();
}

void TfmSelRace::Reload() {
  // Setting data, flags or checks on a line already in the list emits itemChanged, which would
  // reach the form as the user's choice.
  bulk_ = true;
  const int current = list_->currentRow();
  int percent = scale_;
  // The larger value wins: a scaled height of 21 against a font height of 20 + 2 gives 22, so
  // enlarged text is not clipped.
  const int itemHeight =
      std::max(ScaleByPercent(kSelRaceItemHeight, percent), list_->fontMetrics().height() + 2);
  list_->clear();
  for (const SelRaceItem& item : form_.Items()) {
    auto* line = new QListWidgetItem(ToQString(form_.ItemText(item.race)), list_);
    // The race's index travels with the line, because filters and order make the line's position
    // differ from it.
    line->setData(Qt::UserRole, item.race);
    line->setFlags(line->flags() | Qt::ItemIsUserCheckable);
    line->setCheckState(item.checked ? Qt::Checked : Qt::Unchecked);
    if (item.grey) line->setForeground(QColor(0xC0, 0xC0, 0xC0));
    line->setSizeHint(QSize(0, itemHeight));
  }
  // The cursor returns to the same position, not the same race, and only if the new list is long
  // enough.
  if (current >= 0 && current < list_->count()) list_->setCurrentRow(current);
  count_->setText(ToQString(form_.CountText()));
  bulk_ = false;
}

void TfmSelRace::ItemChanged(QListWidgetItem* item) {
  if (bulk_) return;
  const bool checked = item->checkState() == Qt::Checked;
  if (!form_.CheckRace(item->data(Qt::UserRole).toInt(), checked)) {
    // A race that cannot be chosen, or that the filters hide, takes its check back.
    bulk_ = true;
    // Undoing the check emits itemChanged again; without bulk_ around it the undo would be sent to
    // the form as another choice.
    item->setCheckState(checked ? Qt::Unchecked : Qt::Checked);
    bulk_ = false;
  }
  count_->setText(ToQString(form_.CountText()));
}

// Switches between 100 percent and the large scale by the ratio of new to current, so repeated
// switching does not pile up. From 100 to 150, a 9 point font becomes 9 * 150 / 100 = 13.5, and
// 13.5 * 100 / 150 brings back 9.
void TfmSelRace::ApplyScale(bool large) {
  const int now = large ? GetLargeScalePercent() : 100;
  if (now == scale_) return;
  // The list was given a font of its own, so it does not follow the dialog's and is scaled
  // separately.
  for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(list_)}) {
    QFont f = w->font();
    f.setPointSizeF(f.pointSizeF() * now / scale_);
    w->setFont(f);
  }
  resize(size() * now / scale_);
  // Must be set after the ratios above have used the old value and before Reload, which takes the
  // row height from it.
  scale_ = now;
  Reload();
  CenterOnMainMonitor(this, width(), height(), false);
}

// The slash key closes the dialog like Cancel; other keys keep their usual QDialog meaning.
void TfmSelRace::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Slash) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

void InstallRaceSelectionDialog() {
  SetRaceSelectionDialog([](TSelRaceCond& copy, TDden& menu, int kind) {
    // Gives null when the menu's view is not a widget; the dialog then has no parent and takes its
    // height limit from the primary screen.
    auto* owner = dynamic_cast<QWidget*>(&menu.view());
    TfmSelRace dialog(owner, menu, copy, kind);
    // Anything but OK returns false and leaves the caller's copy as it was; Finish is called only
    // after acceptance.
    if (dialog.exec() != QDialog::Accepted) return false;
    copy = dialog.form().Finish();
    return true;
  });
}

}  // namespace zelq
