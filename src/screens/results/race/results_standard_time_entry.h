#pragma once
// The standard-time entry dialog's rules ("基準タイム入力"): the edit's text
// read as a time, the arrow steps, when OK is taken, and where the dialog
// stands on the screen. The time-figure panel of the results window reads
// its edit with the same routine.

#include <optional>
#include <string>
#include <string_view>

namespace zelq {

// The digits of an edit's text ("1.33.5", "1335", "1.3.") as a time in
// tenths: four digits (minute, two of seconds, tenth), else 0.
int StandardTimeOfText(std::string_view text);

// True when the text holds a whole time: four digits with seconds 00-59.
// "0.00.0" is a whole time (it takes the standard time away).
bool IsWholeStandardTime(std::string_view text);

// One arrow step (+1 up, -1 down) of the edit's text: the new text
// (TimeToCode4, "----" after a step down from 0:00.1), or nothing when the
// step is refused (no time in the text, above 9:59.9, below 0).
std::optional<std::string> StepStandardTimeText(std::string_view text, int step);

// The dialog's position: a stored top (left) below 0 or at or beyond the
// screen's height (width) is replaced by the centred one, halves rounded
// toward zero. The defaults -999 centre the first opening.
struct DialogPosition {
  int left = 0, top = 0;
  bool operator==(const DialogPosition&) const = default;
};
DialogPosition CheckedDialogPosition(DialogPosition stored, int width, int height, int screenWidth,
                                     int screenHeight);

}  // namespace zelq
