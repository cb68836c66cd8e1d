/*
 * Lets the user enter a period by typing two dates or stepping them with buttons. The edits hold
 * what is on screen and the model does the date arithmetic: a button press reads the edits into
 * the model, changes the model and writes it back, while typing only updates the model and the
 * label. The caller sets the model's dates before exec and reads them after it. Closing by
 * anything but OK goes through the model's Cancel.
 */
#include "screens/racelist/ui/dlog_ent_date_r_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/tvlm.h"
#include "foundation/screen_scale.h"
#include "foundation/sjis_literal.h"
#include "foundation/ui/enlarge_widget.h"
#include "foundation/ui/qt_text.h"
#include "screens/racelist/dlog_race_dialog_settings.h"
#include "screens/racelist/ui/dlog_date_edit8.h"

namespace zelq {
namespace {

// Without focus or auto-default, a click leaves the cursor in the date edit and Enter does not
// press the button by accident.
QPushButton* PeriodButton(QWidget* owner, const char* name, const char8_t* caption) {
  auto* b = new QPushButton(Q(caption), owner);
  b->setObjectName(QString::fromLatin1(name));
  b->setAutoDefault(false);
  b->setFocusPolicy(Qt::NoFocus);
  return b;
}

bool IsEnterKey(const QKeyEvent* e) { return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter; }

}  // namespace

TfmEntDateR::TfmEntDateR(QWidget* parent)
    : QDialog(parent), model_(Vlm().Today, Vlm().CurYear) {
  setObjectName(QStringLiteral("fmEntDateR"));
  setWindowTitle(Q(u8"期間指定"));
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  // The normal font size is taken before any enlargement, as the base LargeClick works from.
  baseFont_ = font().pointSizeF();

  auto* top = new QVBoxLayout(this);
  top->addWidget(new QLabel(Q(u8"期間を指定して下さい"), this));
  auto* sides = new QGridLayout;
  start_ = new DateEdit8("meStart", this);
  end_ = new DateEdit8("meEnd", this);
  using S = EntDateRModel::Side;
  // One step button: its name suffix, caption, and the model method with the amount to pass to it.
  struct Step {
    const char* name;
    const char8_t* caption;
    void (EntDateRModel::*op)(S, int);
    int delta;
  };
  // Entries stand in pairs, down then up. The loop below places each pair in one grid row, so an
  // entry added alone would upset the layout.
  const Step steps[] = {
      {"YearDown", u8"－１ 年", &EntDateRModel::StepYear, -1}, {"YearUp", u8"＋１ 年", &EntDateRModel::StepYear, 1},
      {"MonthDown", u8"－１ 月", &EntDateRModel::StepMonth, -1}, {"MonthUp", u8"＋１ 月", &EntDateRModel::StepMonth, 1},
      {"WeekDown", u8"－７ 日", &EntDateRModel::StepWeek, -1}, {"WeekUp", u8"＋７ 日", &EntDateRModel::StepWeek, 1},
  };
  // Builds the start side in grid columns 0 and 1, then the end side in 2 and 3, with the same
  // rows.
  for (int col = 0; col < 2; ++col) {
    const S side = col == 0 ? EntDateRModel::kStart : EntDateRModel::kEnd;
    const QString prefix = col == 0 ? QStringLiteral("spbStart") : QStringLiteral("spbEnd");
    auto* line = new QHBoxLayout;
    line->addWidget(edit(side));
    for (int d : {-1, 1}) {
      auto* arrow = new QToolButton(this);
      arrow->setObjectName(prefix + (d < 0 ? QStringLiteral("DayDown") : QStringLiteral("DayUp")));
      arrow->setArrowType(d < 0 ? Qt::LeftArrow : Qt::RightArrow);
      arrow->setFocusPolicy(Qt::NoFocus);
      // Holding the arrow down keeps stepping the date.
      arrow->setAutoRepeat(true);
      line->addWidget(arrow);
      connect(arrow, &QToolButton::clicked, this, [this, side, d] { Act(side, &EntDateRModel::StepDay, d); });
    }
    sides->addLayout(line, 0, col * 2, 1, 2);
    int row = 1;
    // The three pairs fill rows 1 to 3, which leaves `row` at 4 for the buttons placed after the
    // loop.
    for (size_t i = 0; i < std::size(steps); i += 2, ++row) {
      for (size_t j = 0; j < 2; ++j) {
        const Step& st = steps[i + j];
        auto* b = PeriodButton(this, (prefix + QString::fromLatin1(st.name)).toLatin1().constData(), st.caption);
        sides->addWidget(b, row, col * 2 + static_cast<int>(j));
        // `st` is captured by value, which copies the Step; the local table is gone by the time
        // the button is clicked.
        connect(b, &QPushButton::clicked, this, [this, side, st] { Act(side, st.op, st.delta); });
      }
    }
    QPushButton* today = PeriodButton(this, col == 0 ? "spbStartToday" : "spbEndToday", u8"本日");
    // Spelled out because SetToday takes a side but no amount, which fits neither form of Act.
    connect(today, &QPushButton::clicked, this, [this, side] {
      ReadEdits();
      model_.SetToday(side);
      ShowModel();
    });
    sides->addWidget(today, row, col * 2);
    QPushButton* head = col == 0 ? PeriodButton(this, "spbStartYearHead", u8"年頭")
                                 : PeriodButton(this, "spbEndYearEnd", u8"年末");
    connect(head, &QPushButton::clicked, this, [this, col] {
      // The unary plus turns each lambda into a plain function pointer. Without it the two
      // branches would have different types and the conditional would not compile.
      Act(col == 0 ? +[](EntDateRModel& m) { m.StartYearHead(); } : +[](EntDateRModel& m) { m.EndYearEnd(); });
    });
    sides->addWidget(head, row, col * 2 + 1);
    QPushButton* other = col == 0 ? PeriodButton(this, "spbStartMonthHead", u8"右同月頭")
                                  : PeriodButton(this, "spbEndMonthEnd", u8"左同月末");
    connect(other, &QPushButton::clicked, this, [this, col] {
      Act(col == 0 ? +[](EntDateRModel& m) { m.StartEndMonthHead(); }
                   : +[](EntDateRModel& m) { m.EndStartMonthEnd(); });
    });
    // Goes below the year button, in row 5.
    sides->addWidget(other, row + 1, col * 2 + 1);
  }
  top->addLayout(sides);
  label_ = new QLabel(this);
  label_->setObjectName(QStringLiteral("lbPeriod"));
  top->addWidget(label_);
  auto* buttons = new QHBoxLayout;
  large_ = new QCheckBox(Q(u8"拡大"), this);
  large_->setObjectName(QStringLiteral("ckbLarge"));
  large_->setFocusPolicy(Qt::NoFocus);
  buttons->addWidget(large_);
  buttons->addStretch(1);
  ok_ = new QPushButton(QStringLiteral("OK"), this);
  ok_->setObjectName(QStringLiteral("spbOK"));
  ok_->setAutoDefault(true);
  QPushButton* cancel = PeriodButton(this, "spbCancel", u8"キャンセル");
  // PeriodButton takes the focus away; cancel gets it back for the Tab key so that it can be
  // reached from the keyboard.
  cancel->setFocusPolicy(Qt::TabFocus);
  buttons->addWidget(ok_);
  buttons->addWidget(cancel);
  top->addLayout(buttons);

  for (DateEdit8* e : {start_, end_}) {
    e->installEventFilter(this);
    connect(e, &QLineEdit::textChanged, this, [this] {
      // Text set by ShowModel is skipped here. Typed text updates the model and the label but is
      // not written back, which would disturb the cursor while typing.
      if (filling_) return;
      ReadEdits();
      ShowLabel();
    });
  }
  connect(ok_, &QPushButton::clicked, this, &TfmEntDateR::OkClick);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(large_, &QCheckBox::toggled, this, &TfmEntDateR::LargeClick);
  // Comes after the toggled connection and after the widgets are built, so that ticking the box
  // also runs LargeClick on the finished form.
  if (RaceDialogSettings().EntDateRLarge != 0) large_->setChecked(true);
}

TfmEntDateR::~TfmEntDateR() = default;

// Gives null when no button has that name.
QPushButton* TfmEntDateR::button(const char* name) const { return findChild<QPushButton*>(QString::fromLatin1(name)); }

// The model takes up the dates the caller stored in it before the edits are filled, so those must
// be set before this call.
int TfmEntDateR::exec() {
  model_.Show();
  ShowModel();
  start_->setFocus();
  return QDialog::exec();
}

// accept and reject both end here, which makes it the one place to cancel the model and to save
// the enlarge setting, kept after a cancel too.
void TfmEntDateR::done(int result) {
  // Closing the window and Esc are a cancel: only OK fills the values.
  if (result != QDialog::Accepted) model_.Cancel();
  RaceDialogSettings().EntDateRLarge = large_->isChecked() ? 1 : 0;
  QDialog::done(result);
}

// Reads the edits first so that a date just typed is the one changed, not an older value in the
// model.
void TfmEntDateR::Act(void (*op)(EntDateRModel&)) {
  ReadEdits();
  op(model_);
  ShowModel();
}

void TfmEntDateR::Act(EntDateRModel::Side s, void (EntDateRModel::*op)(EntDateRModel::Side, int), int delta) {
  ReadEdits();
  (model_.*op)(s, delta);
  ShowModel();
}

void TfmEntDateR::ReadEdits() {
  model_.edit(EntDateRModel::kStart) = start_->date();
  model_.edit(EntDateRModel::kEnd) = end_->date();
}

// Setting the first edit fires textChanged. Without filling_ that would read both edits back and
// overwrite the model's new end date with the old text still in the second edit.
void TfmEntDateR::ShowModel() {
  filling_ = true;
  start_->setDate(model_.edit(EntDateRModel::kStart));
  end_->setDate(model_.edit(EntDateRModel::kEnd));
  filling_ = false;
  ShowLabel();
}

void TfmEntDateR::ShowLabel() {
  const EntDateRModel::Label l = model_.PeriodLabel();
  label_->setText(ToQString(l.text));
  label_->setToolTip(label_->text());
  const char* colour = l.colour == EntDateRModel::LabelColour::kRed    ? "red"
                       : l.colour == EntDateRModel::LabelColour::kBlue ? "blue"
                                                                        : "black";
  label_->setStyleSheet(QStringLiteral("color: %1").arg(QString::fromLatin1(colour)));
}

// An empty message from the model means the period was taken. Otherwise the dialog stays open with
// the entries as typed.
void TfmEntDateR::OkClick() {
  ReadEdits();
  const std::string message = model_.Ok();
  if (!message.empty()) {
    Vlm().messenger().Show(message, MessageKind::kError);
    return;
  }
  accept();
}

void TfmEntDateR::LargeClick(bool on) {
  if (!EnlargeWidget(this, baseFont_, on, &percent_)) return;
}

// Enter walks from the start date to the end date and then to OK. Returning true keeps the key
// from the edit and from the dialog's own Enter handling.
bool TfmEntDateR::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress && IsEnterKey(static_cast<QKeyEvent*>(event))) {
    if (watched == start_) {
      end_->setFocus();
      return true;
    }
    if (watched == end_) {
      ok_->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void TfmEntDateR::keyPressEvent(QKeyEvent* event) {
  // Enter on the form moves to "OK"; on "OK" it presses it.
  if (IsEnterKey(event) && focusWidget() != ok_) {
    ok_->setFocus();
    return;
  }
  QDialog::keyPressEvent(event);
}

// `start` and `end` serve as both the initial values and the result. An empty StartDate after the
// dialog closes is the sign of a cancel, and both strings are then left as they were.
bool AskPeriod(QWidget* parent, std::string* start, std::string* end) {
  TfmEntDateR d(parent);
  d.model().StartDate = *start;
  d.model().EndDate = *end;
  d.exec();
  if (d.model().StartDate.empty()) return false;
  *start = d.model().StartDate;
  *end = d.model().EndDate;
  return true;
}

}  // namespace zelq
