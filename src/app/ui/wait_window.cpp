/*
 * Shows a small window over a disabled owner while a job runs on the same thread. Button presses
 * and timer ticks reach the session only when messages are pumped, and the session answers through
 * the view methods here. Begin must come before the job's polls, and End gives the owner back.
 */
#include "app/ui/wait_window.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "foundation/ui/qt_text.h"

namespace zelq {
namespace {

constexpr int kTickMs = 200;

}  // namespace

WaitWindow::WaitWindow(QWidget* owner, bool closeOnStop)
    : QDialog(owner),
      ownerWindow_(owner != nullptr ? owner->window() : nullptr),
      text_(new QLabel(this)),
      stop_(new QPushButton(ToQString(WaitStopCaption()), this)),
      session_(*this, closeOnStop) {
  setObjectName(QStringLiteral("fmWait"));
  setWindowTitle(ToQString(WaitCaption()));
  setModal(false);
  text_->setObjectName(QStringLiteral("lbWait"));
  text_->setText(ToQString(WaitCaption()));
  text_->setMinimumWidth(320);
  text_->setWordWrap(true);
  stop_->setObjectName(QStringLiteral("btnStop"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(text_);
  layout->addWidget(stop_, 0, Qt::AlignHCenter);
  connect(stop_, &QPushButton::clicked, this, [this] { session_.PressStop(); });
  timer_.setInterval(kTickMs);
  connect(&timer_, &QTimer::timeout, this, [this] { session_.Tick(); });
}

WaitWindow::~WaitWindow() { End(); }

void WaitWindow::Begin() {
  ended_ = false;
  session_.StartWait();
  // The wait window is a window of its own, so it stays usable while its
  // owner is disabled.
  if (ownerWindow_ != nullptr) ownerWindow_->setEnabled(false);
  setEnabled(true);
  show();
  raise();
  timer_.start();
  // Lets the window paint before the job starts its work.
  QCoreApplication::processEvents();
}

void WaitWindow::End() {
  // With close-on-stop, End runs from the stop press, again when the job returns and once more on
  // destruction; only the first call acts.
  if (ended_) return;
  ended_ = true;
  timer_.stop();
  hide();
  if (ownerWindow_ != nullptr) ownerWindow_->setEnabled(true);
}

void WaitWindow::ShowText(std::string_view sjis) { text_->setText(ToQString(sjis)); }

void WaitWindow::DisableStopButton() { stop_->setEnabled(false); }

void WaitWindow::CloseWait() { End(); }

void WaitWindow::PumpMessages() { QCoreApplication::processEvents(); }

void WaitWindow::reject() {
  // The base reject is not called, so hiding is left to End; once the button is disabled, Esc does
  // nothing.
  if (stop_->isEnabled()) session_.PressStop();
}

}  // namespace zelq
