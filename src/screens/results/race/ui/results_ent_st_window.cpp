/*
 * Asks for one standard time in a modal dialog and hands it back in tenths of a second.
 * RunStandardTimeDialog sets StdTime before the dialog runs, showEvent turns it into the edit's
 * text, and accept turns the text back into StdTime. Typing and stepping both end in textChanged,
 * which keeps the OK button in line with the text. Closing goes through done, which stores the
 * position that the next showEvent restores.
 */
#include "screens/results/race/ui/results_ent_st_window.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "foundation/run_times.h"
#include "foundation/ui/qt_text.h"
#include "screens/results/race/results_dialog_settings.h"
#include "screens/results/race/results_standard_time_entry.h"

namespace zelq {

TfmEntST::TfmEntST(QWidget* owner) : QDialog(owner) {
  setObjectName("fmEntST");
  setWindowTitle(Q(u8"基準タイム入力"));
  setWindowFlags(windowFlags() | Qt::WindowStaysOnTopHint);
  auto* grid = new QGridLayout(this);
  auto* label = new QLabel(Q(u8"基準タイムの入力"), this);
  label->setObjectName("Label1");
  grid->addWidget(label, 0, 0, 1, 3);
  meSTime_ = new QLineEdit(this);
  meSTime_->setObjectName("meSTime");
  // One digit of minutes, two of seconds, one of tenths.
  meSTime_->setInputMask(QStringLiteral("0.00.0;_"));
  meSTime_->setAttribute(Qt::WA_InputMethodEnabled, false);
  meSTime_->setFocusPolicy(Qt::ClickFocus);
  meSTime_->installEventFilter(this);
  grid->addWidget(meSTime_, 1, 0);
  up_ = new QToolButton(this);
  up_->setObjectName("udSTimeUp");
  up_->setArrowType(Qt::UpArrow);
  down_ = new QToolButton(this);
  down_->setObjectName("udSTimeDown");
  down_->setArrowType(Qt::DownArrow);
  // The arrows take no focus, so a click on them leaves the cursor in the edit.
  for (QToolButton* b : {up_, down_}) b->setFocusPolicy(Qt::NoFocus);
  grid->addWidget(up_, 1, 1);
  grid->addWidget(down_, 1, 2);
  connect(up_, &QToolButton::clicked, this, [this] { Step(1); });
  connect(down_, &QToolButton::clicked, this, [this] { Step(-1); });
  okBtn_ = new QPushButton(QStringLiteral("OK"), this);
  okBtn_->setObjectName("OKBtn");
  okBtn_->setDefault(true);
  auto* cancel = new QPushButton(Q(u8"ｷｬﾝｾﾙ"), this);
  cancel->setObjectName("CancelBtn");
  grid->addWidget(okBtn_, 2, 0);
  grid->addWidget(cancel, 2, 1, 1, 2);
  connect(okBtn_, &QPushButton::clicked, this, &TfmEntST::accept);
  connect(cancel, &QPushButton::clicked, this, &TfmEntST::reject);
  // OK waits for a whole time.
  connect(meSTime_, &QLineEdit::textChanged, this, [this](const QString& text) {
    okBtn_->setEnabled(IsWholeStandardTime(text.toStdString()));
  });
}

// Steps the text rather than StdTime, which stays as it was until accept. When
// StepStandardTimeText returns nothing the edit is left untouched.
bool TfmEntST::Step(int step) {
  const std::optional<std::string> next = StepStandardTimeText(meSTime_->text().toStdString(), step);
  if (!next) return false;
  meSTime_->setText(ToQString(*next));
  return true;
}

// Checks the text again instead of relying on the button's state, since accept is public. A text
// that is not whole beeps and keeps the dialog open. StdTime and Accepted are set before
// QDialog::accept, because that call closes the dialog through done.
void TfmEntST::accept() {
  if (!IsWholeStandardTime(meSTime_->text().toStdString())) {
    QApplication::beep();
    meSTime_->setFocus();
    return;
  }
  StdTime = StandardTimeOfText(meSTime_->text().toStdString());
  Accepted = true;
  QDialog::accept();
}

void TfmEntST::done(int result) {
  // Clears an Accepted left from an earlier run when the dialog now ends without OK.
  if (result != QDialog::Accepted) Accepted = false;
  // Moved first, so that the x and y stored below are the checked position.
  PlaceOnScreen({x(), y()});
  ResultsDialogSettings().EntStWindowTop = y();
  ResultsDialogSettings().EntStWindowLeft = x();
  QDialog::done(result);
}

void TfmEntST::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  meSTime_->setText(ToQString(TimeToCode4(StdTime)));
  // Set by hand because textChanged stays silent when setText leaves the text as it was, for
  // example an empty time in a fresh edit.
  okBtn_->setEnabled(IsWholeStandardTime(meSTime_->text().toStdString()));
  const ResultsDialogState& s = ResultsDialogSettings();
  PlaceOnScreen({s.EntStWindowLeft, s.EntStWindowTop});
  // The first character selected, also after the focus arrives.
  selectFirst_ = true;
  meSTime_->setFocus();
  meSTime_->setSelection(0, 1);
}

void TfmEntST::PlaceOnScreen(DialogPosition from) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the dialog stays where it is.
  if (screen == nullptr) return;
  const QRect area = screen->geometry();
  const DialogPosition p = CheckedDialogPosition(from, frameGeometry().width(), frameGeometry().height(),
                                                 area.width(), area.height());
  move(p.left, p.top);
}

bool TfmEntST::eventFilter(QObject* watched, QEvent* event) {
  if (watched == meSTime_ && event->type() == QEvent::FocusIn && selectFirst_) {
    selectFirst_ = false;
    // The filter sees FocusIn before the edit does, and the edit may then change the selection
    // itself. The zero timer selects after that handling; clearing selectFirst_ limits this to the
    // first focus after a show, so later clicks place the cursor freely.
    QTimer::singleShot(0, meSTime_, [edit = meSTime_] { edit->setSelection(0, 1); });
  }
  if (watched == meSTime_ && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Up || key == Qt::Key_Down) {
      Step(key == Qt::Key_Up ? 1 : -1);
      // Returning true keeps the key from the edit, also when the step was refused.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// `value` must not be null. On cancel it keeps the caller's number, since the result is copied
// back only after Accepted was checked.
bool RunStandardTimeDialog(QWidget* owner, int* value) {
  TfmEntST dialog(owner);
  dialog.StdTime = *value;
  dialog.exec();
  if (!dialog.Accepted) return false;
  *value = dialog.StdTime;
  return true;
}

}  // namespace zelq
