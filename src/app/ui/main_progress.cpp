#include "app/ui/main_progress.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>

#include "foundation/ui/qt_text.h"

namespace zelq {

MainProgress::MainProgress(QProgressBar* bar, QLabel* text, QLabel* date,
                           std::function<void(bool)> onStoppable)
    : bar_(bar), text_(text), date_(date), onStoppable_(std::move(onStoppable)) {}

void MainProgress::ShowBar(int start, int total) {
  bar_->setRange(start, total);
  bar_->setValue(start);
  bar_->setVisible(true);
  drawn_.start();
}

void MainProgress::SetPosition(int position) {
  if (position == bar_->value()) return;
  // The bar paints itself at once on a new value, and with it every part of
  // the main window waiting to be painted (such as a window being opened).
  // Within kStepMs of its last drawing a step forward is left out, and the
  // last position or a step back waits for the next painting: a short job
  // (the runners of one race card) would otherwise paint the window it is
  // opening twice; a long one, which keeps the event loop waiting, still
  // moves the bar many times a second.
  if (drawn_.isValid() && drawn_.elapsed() < kStepMs) {
    if (position > bar_->value() && position < bar_->maximum()) return;
    bar_->setUpdatesEnabled(false);
    bar_->setValue(position);
    bar_->setUpdatesEnabled(true);  // an update, painted with the rest
    return;
  }
  bar_->setValue(position);
  drawn_.start();
}

void MainProgress::HideBar() { bar_->setVisible(false); }

void MainProgress::SetStatusText(std::string_view sjis) { text_->setText(ToQString(sjis)); }

void MainProgress::SetStoppable(bool on) {
  stoppable_ = on;
  if (onStoppable_) onStoppable_(on);
}

void MainProgress::KeepAlive() { QCoreApplication::processEvents(); }

void MainProgress::SetDateText(std::string_view sjis) { date_->setText(ToQString(sjis)); }

}  // namespace zelq
