#pragma once
// The wait window "しばらくお待ちください" of long jobs: a small modeless window
// with a text and the stop button "中断" over the main window, which is
// disabled while it shows. Its 200 ms timer ticks the core's WaitSession;
// the job polls the session (PollWait) between records.
//
//   RunWithWait(owner, closeOnStop, [&](WaitSession& wait) {
//     for (...) { if (wait.PollWait(text)) break; ... }
//   });

#include <QDialog>
#include <QTimer>
#include <utility>

#include "app/wait_session.h"

class QLabel;
class QPushButton;

namespace zelq {

class WaitWindow : public QDialog, public WaitView {
  Q_OBJECT

 public:
  // `owner` is a widget of the window to disable (the main window).
  WaitWindow(QWidget* owner, bool closeOnStop);
  ~WaitWindow() override;

  WaitSession& session() { return session_; }
  // Disables the owner's window, shows this one and starts the wait.
  void Begin();
  // Closes this window and enables the owner's window again.
  void End();

  QLabel* textLabel() const { return text_; }
  QPushButton* stopButton() const { return stop_; }
  QTimer& timer() { return timer_; }

  void ShowText(std::string_view sjis) override;
  void DisableStopButton() override;
  void CloseWait() override;
  void PumpMessages() override;

 protected:
  // Esc and the close box press the stop button rather than leave the job
  // without its window.
  void reject() override;

 private:
  QWidget* ownerWindow_;
  QLabel* text_;
  QPushButton* stop_;
  QTimer timer_;
  WaitSession session_;
  bool ended_ = false;
};

// Runs `job(WaitSession&)` with the wait window shown over `owner`'s
// window; the window closes and the owner's window is enabled again when
// the job returns. Gives the job's result.
template <class Job>
auto RunWithWait(QWidget* owner, bool closeOnStop, Job&& job) {
  WaitWindow wait(owner, closeOnStop);
  wait.Begin();
  struct Ender {
    WaitWindow& w;
    ~Ender() { w.End(); }
  } ender{wait};
  return std::forward<Job>(job)(wait.session());
}

}  // namespace zelq
