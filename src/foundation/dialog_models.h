#pragma once
// The rules inside the small common dialogs, apart from their windows, so
// that they are tested without a screen: the range input, the processing
// choice, the search-text dialog's options, the long-message window's size
// and the race-mark chooser's special answers. Texts are code page 932.

#include <string>
#include <string_view>

#include "foundation/common_dialogs.h"

namespace zelq {

// The race-mark chooser's answers besides a mark number.
inline constexpr int kRaceMarkClear = 99999;
inline constexpr int kRaceMarkDefault = 99998;

// The range input "範囲入力": values are stored units shown divided by the
// scale (a scale of 1 or less shows them as they are).
class RangeInputModel {
 public:
  explicit RangeInputModel(const RangeInputRequest& request) : r_(request) {}

  // The format given when it is one number form ("%3.1f", "%1d", ...); else
  // by the scale: 10 "%3.1f", 100 "%4.2f", otherwise "%1d".
  std::string Format() const;
  // Format + "～" + Format + "の範囲を指定して下さい" with the limits.
  std::string Prompt() const;
  // A stored value as the dialog shows it.
  std::string Text(int value) const;
  // A typed text in stored units (decimals rounded to the nearest unit).
  int Parse(std::string_view text) const;
  // Why OK refuses the pair: "上限と下限が逆転しています", "下限が範囲外です",
  // "上限が範囲外です"; empty when the pair is accepted.
  std::string Check(int low, int high) const;
  // One arrow press from `value` up (direction 1) or down (-1) by the step;
  // a press that would leave the limits keeps the value.
  int Stepped(int value, int direction) const;

 private:
  bool Decimal() const;
  RangeInputRequest r_;
};

// The processing choice "処理の選択": the button that has the focus first
// for the given choice (1, 2, 4, 5 themselves, 6 the stop button 0, any
// other "後に結合" 3), and the message of mode 1 (the default text when none
// is given).
int ProcessingChoiceFocus(int choice);
std::string ProcessingChoiceMessage(const ProcessingChoiceRequest& request);

// The search-text dialog: when regular expressions are not available, the
// use-regular-expression setting is cleared and its check box disabled.
// Returns whether the box is enabled.
bool PrepareFindOptions(bool regexAvailable);

// The long-message window grows with its text up to three quarters of the
// screen in each direction, and is never smaller than its own size.
struct WindowSize {
  int width = 0, height = 0;
  bool operator==(const WindowSize&) const = default;
};
WindowSize MessageWindowSize(WindowSize own, WindowSize text, WindowSize screen);

}  // namespace zelq
