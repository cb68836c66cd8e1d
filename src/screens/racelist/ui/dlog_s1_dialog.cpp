/*
 * Drives the search range dialog as a set of controls around one DlogS1Model, which holds the
 * rules. A button press goes through Act: the controls are read into the model, the model changes,
 * and the result is written back. While ShowModel writes, filling_ is set so that the controls'
 * own signals do not pick another range item. exec() must run after the caller has set the model's
 * values, as it fills the controls from them. Every way of closing ends in done(), which cancels
 * the model unless the dialog was accepted.
 */
#include "screens/racelist/ui/dlog_s1_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "app/ui/help_key.h"
#include "foundation/common_dialogs.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_race_dialog_settings.h"
#include "screens/racelist/ui/dlog_date_edit8.h"
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"

namespace zelq {
namespace {

// Without focus these buttons leave the caret in the field being edited, and without auto-default
// they cannot take Enter away from the default button.
QPushButton* RangeButton(QWidget* owner, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

// The index is the radio button's id, its grid row and the model's item number. Items 2, 3 and 4
// are also addressed by number where their fields are wired up, and item 7 in RemoveItem7, so the
// order must not change.
constexpr const char8_t* kRangeItems[8] = {
    u8"３ヶ月間のブランクまで",
    u8"データがある限り無条件継続(1980年まで)",
    u8"検索終了日指定",
    u8"検索月数の指定",
    u8"検索最大件数の指定",
    u8"指定開催内  (続いて開催を指定する)",
    u8"レースIDリストファイル (続いてファイルを指定する)",
    u8"レースIDリストファイル + 検索開始日からリスト最新日まで検索",
};

bool IsRangeEnter(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

TfmDlogS1::TfmDlogS1(QWidget* parent) : QDialog(parent), model_(Vlm().Today, Vlm().CurYear) {
  setObjectName(QStringLiteral("fmDlogS1"));
  setWindowTitle(Q(u8"検索範囲の設定"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  SetHelpContext(this, kDlogS1HelpContext);
  // Taken before any enlarging, because LargeClick scales from this size each time.
  baseFont_ = font().pointSizeF();

  auto* top = new QVBoxLayout(this);
  top->addWidget(new QLabel(Q(u8"検索開始日( この日からさかのぼって検索 )"), this));
  auto* startLine = new QHBoxLayout;
  start_ = new DateEdit8("meStartDate", this);
  startLine->addWidget(start_);
  QPushButton* today = RangeButton(this, "spbToday", u8"本日");
  QPushButton* yearEnd = RangeButton(this, "spbYearEnd", u8"年末");
  QPushButton* prevYear = RangeButton(this, "spbPrevYear", u8"前年");
  QPushButton* nextYear = RangeButton(this, "spbNextYear", u8"翌年");
  for (QPushButton* b : {today, yearEnd, prevYear, nextYear}) startLine->addWidget(b);
  startLine->addStretch(1);
  QPushButton* period = RangeButton(this, "spbPeriod", u8"期間で指定(F4)");
  startLine->addWidget(period);
  top->addLayout(startLine);

  group_ = new QGroupBox(Q(u8"検索範囲の設定  (過去にさかのぼって検索)"), this);
  group_->setObjectName(QStringLiteral("rgRange"));
  auto* grid = new QGridLayout(group_);
  radios_ = new QButtonGroup(this);
  for (int i = 0; i < 8; ++i) {
    auto* r = new QRadioButton(Q(kRangeItems[i]), group_);
    r->setObjectName(QStringLiteral("rbRange%1").arg(i));
    items_[static_cast<size_t>(i)] = r;
    radios_->addButton(r, i);
    grid->addWidget(r, i, 0);
    // The filter lets Enter on a checked item move on to that item's field.
    r->installEventFilter(this);
  }
  auto* endLine = new QHBoxLayout;
  end_ = new DateEdit8("meEndDate", group_);
  endLine->addWidget(end_);
  QPushButton* endPrev = RangeButton(group_, "spbEndPrevYear", u8"前年");
  QPushButton* endNext = RangeButton(group_, "spbEndNextYear", u8"翌年");
  endMenuButton_ = RangeButton(group_, "spbEndMenu", u8"▼");
  for (QPushButton* b : {endPrev, endNext, endMenuButton_}) endLine->addWidget(b);
  endLine->addStretch(1);
  // The end date sits in grid row 2, beside item 2; the months and the count follow in rows 3 and
  // 4 in the same way.
  grid->addLayout(endLine, 2, 1);
  auto* monthLine = new QHBoxLayout;
  months_ = new QSpinBox(group_);
  months_->setObjectName(QStringLiteral("udMonths"));
  months_->setRange(1, DlogS1Model::kMaxMonths);
  monthLine->addWidget(months_);
  QPushButton* plus = RangeButton(group_, "spbPlus12", u8"+12");
  QPushButton* minus = RangeButton(group_, "spbMinus12", u8"-12");
  monthLine->addWidget(plus);
  monthLine->addWidget(minus);
  monthLine->addStretch(1);
  grid->addLayout(monthLine, 3, 1);
  count_ = new QLineEdit(group_);
  count_->setObjectName(QStringLiteral("edCount"));
  count_->setMaxLength(6);
  // A count is digits only; an empty box is refused by "検索実行".
  count_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,6}")), count_));
  grid->addWidget(count_, 4, 1, Qt::AlignLeft);
  top->addWidget(group_);

  endMenu_ = new QMenu(this);
  endMenu_->setObjectName(QStringLiteral("pmEndDate"));
  // The loop index doubles as the EndMenu value: it picks the caption here and EndMenuClick casts
  // it back.
  for (int i = 0; i < DlogS1Model::kEndMenuCount; ++i) {
    QAction* a = endMenu_->addAction(ToQString(DlogS1Model::EndMenuCaption(static_cast<DlogS1Model::EndMenu>(i))));
    connect(a, &QAction::triggered, this, [this, i] { EndMenuClick(i); });
    if (i == DlogS1Model::kDays || i == DlogS1Model::kSixMonths || i == DlogS1Model::kTenYears) endMenu_->addSeparator();
  }

  auto* buttons = new QHBoxLayout;
  large_ = new QCheckBox(Q(u8"拡大"), this);
  large_->setObjectName(QStringLiteral("ckbLarge"));
  large_->setFocusPolicy(Qt::NoFocus);
  buttons->addWidget(large_);
  buttons->addStretch(1);
  execute_ = new QPushButton(Q(u8"検索実行"), this);
  execute_->setObjectName(QStringLiteral("spbExecute"));
  execute_->setDefault(true);
  QPushButton* cancel = RangeButton(this, "spbCancel", u8"ｷｬﾝｾﾙ");
  QPushButton* help = RangeButton(this, "spbHelp", u8"ﾍﾙﾌﾟ(&H)");
  for (QPushButton* b : {execute_, cancel, help}) buttons->addWidget(b);
  top->addLayout(buttons);

  // For the first three the filter also picks the range item on focus; start_ is watched for its
  // keys only, as a start date goes with every item.
  for (QWidget* w : std::initializer_list<QWidget*>{end_, months_, count_, start_}) w->installEventFilter(this);
  // idClicked comes from a click, not from setChecked, so ShowModel and ChooseItem can check a
  // radio without coming back here.
  connect(radios_, &QButtonGroup::idClicked, this, [this](int i) { model_.Choose(i); });
  connect(today, &QPushButton::clicked, this, [this] { Act([](DlogS1Model& m) { m.StartToday(); }); });
  connect(yearEnd, &QPushButton::clicked, this, [this] { Act([](DlogS1Model& m) { m.StartYearEnd(); }); });
  connect(prevYear, &QPushButton::clicked, this, [this] { Act([](DlogS1Model& m) { m.StepStartYear(-1); }); });
  connect(nextYear, &QPushButton::clicked, this, [this] { Act([](DlogS1Model& m) { m.StepStartYear(1); }); });
  connect(endPrev, &QPushButton::clicked, this, [this] { Act([](DlogS1Model& m) { m.StepEndYear(-1); }); });
  connect(endNext, &QPushButton::clicked, this, [this] { Act([](DlogS1Model& m) { m.StepEndYear(1); }); });
  connect(plus, &QPushButton::clicked, this, [this] { Act([](DlogS1Model& m) { m.PlusTwelve(); }); });
  connect(minus, &QPushButton::clicked, this, [this] { Act([](DlogS1Model& m) { m.MinusTwelve(); }); });
  // valueChanged also fires when ShowModel sets the number, so it has to be ignored while filling.
  // The textEdited signals below fire only for typing.
  connect(months_, &QSpinBox::valueChanged, this, [this](int) {
    if (!filling_) ChooseItem(3);
  });
  connect(end_, &QLineEdit::textEdited, this, [this] { ChooseItem(2); });
  connect(count_, &QLineEdit::textEdited, this, [this] { ChooseItem(4); });
  // Item 2 is chosen before the menu opens, so it stays chosen even if the menu is closed without
  // a pick.
  connect(endMenuButton_, &QPushButton::clicked, this, [this] {
    ChooseItem(2);
    endMenu_->popup(endMenuButton_->mapToGlobal(QPoint(0, endMenuButton_->height())));
  });
  connect(period, &QPushButton::clicked, this, &TfmDlogS1::PeriodClick);
  connect(execute_, &QPushButton::clicked, this, &TfmDlogS1::ExecuteClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(help, &QPushButton::clicked, this, [] { ShowHelpContext(kDlogS1HelpContext); });
  connect(large_, &QCheckBox::toggled, this, &TfmDlogS1::LargeClick);
  // Must follow the connection above: checking the box is what runs LargeClick and enlarges the
  // dialog.
  if (RaceDialogSettings().DlogS1Large != 0) large_->setChecked(true);
}

TfmDlogS1::~TfmDlogS1() = default;

QPushButton* TfmDlogS1::button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

// The flag tells the model and hide() takes the radio out of view. The pointer stays in items_, so
// loops over all eight remain valid.
void TfmDlogS1::RemoveItem7() {
  model_.HasItem7 = false;
  items_[7]->hide();
}

// The model's Show() comes first, since the enabled items, the group height and the values shown
// are all asked from it afterwards. A height of 0 or less leaves the group to its layout.
// model_.item is used as an index and must lie in 0 to 7.
int TfmDlogS1::exec() {
  model_.Show();
  for (int i = 0; i < 8; ++i) items_[static_cast<size_t>(i)]->setEnabled(model_.ItemEnabled(i));
  if (const int h = model_.GroupHeight(percent_); h > 0) group_->setFixedHeight(h);
  ShowModel();
  items_[static_cast<size_t>(model_.item)]->setFocus();
  return QDialog::exec();
}

// accept() and reject() both arrive here, so the model is cancelled in one place for the button,
// F12 and Esc. The enlarge setting is kept whatever the result.
void TfmDlogS1::done(int result) {
  if (result != QDialog::Accepted) model_.Cancel();
  RaceDialogSettings().DlogS1Large = large_->isChecked() ? 1 : 0;
  QDialog::done(result);
}

void TfmDlogS1::ReadControls() {
  model_.startEdit = start_->date();
  model_.endEdit = end_->date();
  model_.months = months_->value();
  model_.countEdit = count_->text().toStdString();
  // checkedId() is -1 when no radio is checked; the model then keeps its item.
  const int checked = radios_->checkedId();
  if (checked >= 0) model_.item = checked;
}

void TfmDlogS1::ShowModel() {
  // Without this flag, setting the months would count as a user's change. With item 2 in the model
  // and the months going from 12 to 24, ChooseItem(3) would run before the radio is checked below.
  filling_ = true;
  start_->setDate(model_.startEdit);
  end_->setDate(model_.endEdit);
  months_->setValue(model_.months);
  count_->setText(QString::fromStdString(model_.countEdit));
  items_[static_cast<size_t>(model_.item)]->setChecked(true);
  filling_ = false;
}

template <class Op>
void TfmDlogS1::Act(Op op) {
  // Reading first makes the operation work on what is on screen, and keeps typed values from being
  // overwritten by older ones in ShowModel.
  ReadControls();
  op(model_);
  ShowModel();
}

void TfmDlogS1::ChooseItem(int i) {
  if (filling_) return;
  model_.Choose(i);
  // The radio follows model_.item, not i, so that the screen shows whatever the model settled on.
  items_[static_cast<size_t>(model_.item)]->setChecked(true);
}

void TfmDlogS1::EndMenuClick(int which) {
  const auto menu = static_cast<DlogS1Model::EndMenu>(which);
  if (menu != DlogS1Model::kDays) {
    Act([menu](DlogS1Model& m) { m.EndFromMenu(menu); });
    return;
  }
  // "7" is the text the input box starts with. When the input is cancelled the model is still
  // called, but with a null pointer in place of the days.
  std::string days = "7";
  const bool given = Dialogs().InputText(SJ(u8"検索日数の指定"), SJ(u8"検索する日数で日付を指定します(最大1000日)"), &days);
  Act([&](DlogS1Model& m) { m.EndFromMenu(menu, given ? &days : nullptr); });
}

void TfmDlogS1::PeriodClick() {
  // The period dialog starts from the dates now on screen. If it is cancelled, or TakePeriod
  // refuses the dates, the controls stay as they are.
  ReadControls();
  std::string start = model_.PeriodStart(), end = model_.PeriodEnd();
  if (!AskPeriod(this, &start, &end)) return;
  if (model_.TakePeriod(start, end)) {
    ShowModel();
    items_[static_cast<size_t>(model_.item)]->setFocus();
  }
}

void TfmDlogS1::ExecuteClick() {
  ReadControls();
  // An empty message means the range was accepted. Otherwise the dialog stays open and the focus
  // goes to the count.
  const std::string message = model_.Execute();
  if (!message.empty()) {
    Vlm().messenger().Show(message, MessageKind::kError);
    count_->setFocus();
    return;
  }
  accept();
}

void TfmDlogS1::LargeClick(bool on) {
  // EnlargeWidget updates percent_, so the fixed group height has to be worked out again from the
  // new value.
  if (!EnlargeWidget(this, baseFont_, on, &percent_)) return;
  if (const int h = model_.GroupHeight(percent_); h > 0) group_->setFixedHeight(h);
}

// Handles focus and keys of the watched fields and radios before the widgets see them. Returning
// true stops the key there; FocusIn is passed on so that the widget still gets its focus.
bool TfmDlogS1::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn) {
    if (watched == end_) ChooseItem(2);
    if (watched == months_) ChooseItem(3);
    if (watched == count_) ChooseItem(4);
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (key->key() == Qt::Key_F4) {
    PeriodClick();
    return true;
  }
  // The keypad's slash cancels like F12; the modifier test leaves the slash of the main keys
  // alone.
  if (key->key() == Qt::Key_F12 || (key->key() == Qt::Key_Slash && (key->modifiers() & Qt::KeypadModifier))) {
    reject();
    return true;
  }
  if (!IsRangeEnter(key)) return QDialog::eventFilter(watched, event);
  // Enter in a field only moves to the execute button, so a second Enter is needed to start the
  // search.
  if (watched == end_ || watched == months_ || watched == count_) {
    execute_->setFocus();
    return true;
  }
  for (int i = 0; i < 8; ++i) {
    if (watched != items_[static_cast<size_t>(i)] || !items_[static_cast<size_t>(i)]->isChecked()) continue;
    ReadControls();
    switch (model_.EnterOnItem()) {
      case DlogS1Model::EnterTarget::kExecute: execute_->setFocus(); return true;
      case DlogS1Model::EnterTarget::kEndDate: end_->setFocus(); return true;
      case DlogS1Model::EnterTarget::kMonths: months_->setFocus(); return true;
      case DlogS1Model::EnterTarget::kCount: count_->setFocus(); return true;
      // This break leaves the switch, not the loop. No other radio can match, so the key ends up
      // in the base class, as does Enter on start_.
      case DlogS1Model::EnterTarget::kNone: break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Receives keys the focused widget did not use, so F4, F12 and the keypad's slash also work from
// widgets without the filter, such as the execute button.
void TfmDlogS1::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F4) {
    PeriodClick();
    return;
  }
  if (event->key() == Qt::Key_F12 || (event->key() == Qt::Key_Slash && (event->modifiers() & Qt::KeypadModifier))) {
    reject();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace zelq
