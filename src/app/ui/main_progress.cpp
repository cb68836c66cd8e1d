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
  // A short job (the runners of one race card) would otherwise repaint the
  // status bar at every step and take longer to show its window than to
  // load it; a long one still moves the bar many times a second.
  if (position < bar_->maximum() && position > bar_->value() && drawn_.isValid() && drawn_.elapsed() < kStepMs) {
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
