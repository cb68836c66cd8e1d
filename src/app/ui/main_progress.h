#pragma once
// The status bar's side of long jobs: the progress bar in the first panel,
// the status text, today's date in the last panel, and the stop button
// " 中止" of the tool bar (whose showing also disables exit and close).

#include <QElapsedTimer>
#include <functional>

#include "foundation/progress.h"

class QLabel;
class QProgressBar;

namespace zelq {

class MainProgress final : public ProgressSink {
 public:
  MainProgress(QProgressBar* bar, QLabel* text, QLabel* date,
               std::function<void(bool)> onStoppable);

  void ShowBar(int start, int total) override;
  void SetPosition(int position) override;
  void HideBar() override;
  void SetStatusText(std::string_view sjis) override;
  void SetStoppable(bool on) override;
  void KeepAlive() override;
  void SetDateText(std::string_view sjis) override;

  bool stoppable() const { return stoppable_; }

  // A new position is drawn at once at most this often; sooner, a step
  // forward is left out, and the last position or a step back is painted
  // when the window next paints.
  static constexpr int kStepMs = 40;

 private:
  QProgressBar* bar_;
  QLabel* text_;
  QLabel* date_;
  std::function<void(bool)> onStoppable_;
  bool stoppable_ = false;
  QElapsedTimer drawn_;  // since the bar last took a position
};

}  // namespace zelq
