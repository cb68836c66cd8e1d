/*
 * Holds the labels and the handler of the active screen's function keys. Setting them replaces
 * window, handler and both rows together, so nothing of the previous screen remains. After a reset
 * there is no handler, and presses are refused until a screen sets one.
 */
#include "app/function_keys.h"

#include "foundation/sjis_literal.h"

namespace zelq {

void FunctionKeyGuide::SetFunctionKeys(void* window, Handler handler, int count,
                                       const std::vector<std::string>& labels) {
  window_ = window;
  handler_ = std::move(handler);
  auto label = [&](size_t i) { return i < labels.size() ? labels[i] : std::string(); };
  // Slot 0 is F2. For F5, k is 3, so its labels come from indexes 4 and 16.
  for (size_t k = 0; k < kKeys; ++k) {
    plain_[k] = label(1 + k);
    shifted_[k] = count >= 24 ? label(13 + k) : std::string();
  }
}

void FunctionKeyGuide::ResetFunctionKeys() {
  window_ = nullptr;
  handler_ = nullptr;
  for (size_t k = 0; k < kKeys; ++k) {
    plain_[k] = std::string(1, 'F');
    plain_[k].append(std::to_string(k + 2));
    shifted_[k] = plain_[k];
  }
}

void FunctionKeyGuide::UpdateFunctionKeyRow(bool shift, bool ctrl) {
  // While the bar is hidden, the front row stays as it was.
  if (!visible) return;
  front_ = shift ? (ctrl ? Row::kShiftCtrl : Row::kShift) : (ctrl ? Row::kCtrl : Row::kNone);
}

std::string FunctionKeyGuide::Label(Row row, int n) const {
  if (n < 2 || n > 12) return {};
  const size_t k = static_cast<size_t>(n - 2);
  switch (row) {
    case Row::kNone:
      return plain_[k];
    case Row::kShift:
      return shifted_[k];
    default:
      return {};  // the Ctrl rows carry no labels of their own
  }
}

bool FunctionKeyGuide::Press(int n, bool shift) {
  if (n < 2 || n > 12 || !handler_) return false;
  // Shift+F5 arrives as n = 5 and goes out as code 25.
  handler_(window_, shift ? 20 + n : n);
  return true;
}

void AddKeyLabels(std::vector<std::string>& labels, std::initializer_list<KeyLabel> keys) {
  // Keeps labels already set, adds blanks up to 24 and cuts off anything beyond.
  labels.resize(24);
  for (const KeyLabel& k : keys)
    labels[FunctionKeyGuide::LabelIndex(k.code)] = detail::SjisFromU8(k.text);
}

std::vector<std::string> KeyLabels(std::initializer_list<KeyLabel> keys) {
  std::vector<std::string> labels(24);
  AddKeyLabels(labels, keys);
  return labels;
}

}  // namespace zelq
