#pragma once
// The core of the wait window "しばらくお待ちください": a modeless window
// with the stop button "中断" that a long job shows while it runs. The job
// calls PollWait with its progress text between records; the text is shown
// at most once per tick of the window's 200 ms timer, and PollWait answers
// true once the stop button was pressed. The window itself (and its timer)
// belongs to the user interface, which implements WaitView and calls Tick
// and PressStop.

#include <string>
#include <string_view>

namespace zelq {

class WaitView {
 public:
  virtual ~WaitView() = default;
  virtual void ShowText(std::string_view sjis) = 0;
  virtual void DisableStopButton() = 0;
  // Close-on-stop: enable the main window again and close the wait window.
  virtual void CloseWait() = 0;
  // Serves the user interface's queue (so the stop button can be pressed).
  virtual void PumpMessages() = 0;
};

// Texts of the wait window (code page 932).
const std::string& WaitCaption();       // "しばらくお待ちください"
const std::string& WaitStopCaption();   // "中断"
const std::string& WaitStoppingText();  // "まもなく中断しますので そのままお待ちください"

class WaitSession {
 public:
  // closeOnStop: the stop button closes the window at once instead of
  // disabling itself and showing the stopping text.
  WaitSession(WaitView& view, bool closeOnStop) : view_(view), closeOnStop_(closeOnStop) {}

  // Clears the stop and refresh flags; the timer starts (no tick yet).
  void StartWait();
  // Pumps messages; shows `text` when the timer ticked since the last text.
  // True once the stop button was pressed.
  bool PollWait(std::string_view text);
  // The 200 ms timer.
  void Tick() { ticked_ = true; }
  // The stop button.
  void PressStop();

  bool stopped() const { return stopped_; }
  bool RefreshFlag = false;  // set by a caller that wants the list redrawn after the wait

 private:
  WaitView& view_;
  bool closeOnStop_;
  bool stopped_ = false;
  bool ticked_ = false;
};

}  // namespace zelq
