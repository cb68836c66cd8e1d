#pragma once
// Progress and stop of a long job. The main window shows it in the status bar
// with a stop button; tools and tests record it. Texts are code page 932.

#include <string_view>

namespace zelq {

class ProgressSink {
 public:
  virtual ~ProgressSink() = default;
  // Shows the bar with the range [start, total] (already scaled by the caller).
  virtual void ShowBar(int start, int total) = 0;
  virtual void SetPosition(int position) = 0;
  virtual void HideBar() = 0;
  // The status text beside the bar.
  virtual void SetStatusText(std::string_view sjis) = 0;
  // Shows or hides the stop button; while shown, closing the program is refused.
  virtual void SetStoppable(bool on) = 0;
  // Lets the user interface breathe between records (a no-op headless).
  virtual void KeepAlive() = 0;
  // Today's date in the date panel of the status bar.
  virtual void SetDateText(std::string_view sjis) = 0;
};

}  // namespace zelq
