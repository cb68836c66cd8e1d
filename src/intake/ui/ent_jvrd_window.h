#pragma once
// The real-time download window "リアルタイムデータのダウンロード": the
// request's kind and key, a status line and the stop button " 中止". It runs
// the core's RealtimeFetch over Intake().jvLink() and closes itself when the
// fetch ends (unless the caller asked it to stay open). The stop button sets
// the stop flag of the application state, which the fetch polls between
// records.
//
// InstallRealtimeWindow makes IntakeState::DownloadRealtimeData run its
// fetches in this window.

#include <QDialog>
#include <string>

class QLabel;
class QPushButton;

namespace zelq {

class EntJvrdWindow : public QDialog {
  Q_OBJECT

 public:
  explicit EntJvrdWindow(QWidget* owner = nullptr);

  void SetRequest(int kind, std::string key);
  // Stays open after the fetch (the caller closes it).
  void SetKeepOpen(bool keep) { keepOpen_ = keep; }
  // Shows the window, runs the fetch and closes the window; the fetch's
  // result (realtime_fetch.h).
  int RealtimeFetch();

  QLabel* statusLabel() const { return status_; }
  QPushButton* stopButton() const { return stop_; }

 protected:
  // The close box stops a running fetch rather than leave it without its window.
  void reject() override;

 private:
  QLabel* status_;
  QPushButton* stop_;
  int kind_ = 1;
  std::string key_;
  bool keepOpen_ = false;
  bool running_ = false;
};

// Real-time fetches of the running state open the window over `owner`
// (nullptr: the active window); RemoveRealtimeWindow goes back to fetching
// without one.
void InstallRealtimeWindow(QWidget* owner);
void RemoveRealtimeWindow();

}  // namespace zelq
