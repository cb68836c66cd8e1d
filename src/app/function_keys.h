#pragma once
// The function-key guide: the bar of buttons F2 to F12 at the foot of the
// main window, one row without modifiers and one with Shift (and rows for
// Ctrl and Shift+Ctrl). The active screen sets its labels and the handler
// that its keys and the guide's buttons go to; F1 stays help and is never
// routed. Labels are code page 932.

#include <array>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace zelq {

// The codes that the guide routes to a screen's handler: n for Fn, 20 + n
// for Shift+Fn.
// clang-format off
enum FunctionKeyCode : int {
  kKeyF2 = 2, kKeyF3 = 3, kKeyF4 = 4, kKeyF5 = 5, kKeyF6 = 6, kKeyF7 = 7, kKeyF8 = 8, kKeyF9 = 9,
  kKeyF10 = 10, kKeyF11 = 11, kKeyF12 = 12,
  kKeyShiftF2 = 22, kKeyShiftF3 = 23, kKeyShiftF4 = 24, kKeyShiftF5 = 25, kKeyShiftF6 = 26,
  kKeyShiftF7 = 27, kKeyShiftF8 = 28, kKeyShiftF9 = 29, kKeyShiftF10 = 30, kKeyShiftF11 = 31,
  kKeyShiftF12 = 32,
};
// clang-format on

class FunctionKeyGuide {
 public:
  // Code n for Fn, 20 + n for Shift+Fn (2..12, 22..32).
  using Handler = std::function<void(void* window, int code)>;
  enum class Row { kNone, kShift, kCtrl, kShiftCtrl };
  static constexpr int kKeys = 11;  // F2 to F12
  static constexpr size_t LabelIndex(int code) {
    return static_cast<size_t>(code >= 20 ? code - 20 + 11 : code - 1);
  }

  FunctionKeyGuide() { ResetFunctionKeys(); }

  // labels: index 0 F1, 1-11 F2-F12, 12 Shift+F1, 13-23 Shift+F2-F12. With
  // count 24 the Shift row shows labels 13-23, otherwise it is blank.
  // LabelIndex gives a key code's index.
  void SetFunctionKeys(void* window, Handler handler, int count,
                       const std::vector<std::string>& labels);
  // Both rows back to "F2".."F12"; window and handler forgotten.
  void ResetFunctionKeys();
  // Brings the row of the held modifiers to the front (when the bar is visible).
  void UpdateFunctionKeyRow(bool shift, bool ctrl);

  // The label on key Fn (n = 2..12) of a row; empty outside.
  std::string Label(Row row, int n) const;
  Row frontRow() const { return front_; }
  bool visible = true;  // the guide bar is shown
  void* window() const { return window_; }

  // A key press or a click on the guide: routes code n or 20 + n to the
  // handler and returns true; F1, a key outside F2..F12 or no handler: false.
  bool Press(int n, bool shift);

 private:
  std::array<std::string, kKeys> plain_, shifted_;
  Row front_ = Row::kNone;
  void* window_ = nullptr;
  Handler handler_;
};

// One key's label for SetFunctionKeys: its code (n or 20 + n) and its text.
struct KeyLabel {
  int code;
  const char8_t* text;
};
// Sets the labels of the keys named (code page 932) in a list of 24.
void AddKeyLabels(std::vector<std::string>& labels, std::initializer_list<KeyLabel> keys);
// The 24 labels with those of the keys named, the others blank.
std::vector<std::string> KeyLabels(std::initializer_list<KeyLabel> keys);

}  // namespace zelq
