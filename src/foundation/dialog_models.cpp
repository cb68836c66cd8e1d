/*
 * Turns stored integers into dialog text and typed text back into integers, and checks and steps
 * them against the request's limits. Format picks the number form, and Text, Prompt and Decimal
 * rest on that choice. The free functions are small decisions for the other dialogs; of these,
 * PrepareFindOptions alone writes shared state.
 */
#include "foundation/dialog_models.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/number_parse.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"

namespace zelq {
namespace {

// "%[width][.precision]d" or "...f": the only forms a number is written in,
// so a format never reads an argument it was not given.
bool IsNumberFormat(std::string_view f) {
  if (f.size() < 2 || f[0] != '%') return false;
  size_t i = 1;
  while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i;
  if (i < f.size() && f[i] == '.') {
    ++i;
    while (i < f.size() && f[i] >= '0' && f[i] <= '9') ++i;
  }
  // The index must stand on the last character: "%3.1f" stops at 4 of 5 and passes, "%d%d" stops
  // at 1 of 4 and is refused.
  return i + 1 == f.size() && (f[i] == 'd' || f[i] == 'f');
}

}  // namespace

std::string RangeInputModel::Format() const {
  if (IsNumberFormat(r_.format)) return r_.format;
  if (r_.scale == 10) return "%3.1f";
  if (r_.scale == 100) return "%4.2f";
  return "%1d";
}

bool RangeInputModel::Decimal() const { return Format().back() == 'f'; }

std::string RangeInputModel::Text(int value) const {
  const std::string f = Format();
  if (!Decimal()) {
    // An integer form drops the remainder: at scale 10 with "%1d", 125 shows as 12.
    return StrFormat(f.c_str(), r_.scale > 1 ? value / r_.scale : value);
  }
  return StrFormat(f.c_str(), r_.scale > 0 ? static_cast<double>(value) / r_.scale : value * 1.0);
}

std::string RangeInputModel::Prompt() const {
  return Text(r_.minimum) + SJ(u8"～") + Text(r_.maximum) + SJ(u8"の範囲を指定して下さい");
}

int RangeInputModel::Parse(std::string_view text) const {
  const double v = StrToFloatZ(TrimView(text));
  // Held to the int range first, so a huge typed number stays out of the
  // range (and is refused) instead of wrapping to some small value.
  constexpr double kLimit = std::numeric_limits<int>::max();
  // At scale 10, "12.34" becomes 123.4 and is stored as 123.
  return static_cast<int>(std::lround(std::clamp(r_.scale > 1 ? v * r_.scale : v, -kLimit, kLimit)));
}

std::string RangeInputModel::Check(int low, int high) const {
  if (high < low) return SJ(u8"上限と下限が逆転しています");
  if (low < r_.minimum) return SJ(u8"下限が範囲外です");
  if (high > r_.maximum) return SJ(u8"上限が範囲外です");
  return {};
}

int RangeInputModel::Stepped(int value, int direction) const {
  // Computed in long long so that a step near the int limits cannot overflow; a step below 1
  // counts as 1.
  const long long next = static_cast<long long>(value) + static_cast<long long>(direction) * std::max(1, r_.step);
  // The value is not pulled to the limit: with a maximum of 10 and a step of 3, 9 stays 9.
  return next < r_.minimum || next > r_.maximum ? value : static_cast<int>(next);
}

int ProcessingChoiceFocus(int choice) {
  switch (choice) {
    case 1: case 2: case 4: case 5: return choice;
    case 6: return 0;
    default: return 3;
  }
}

std::string ProcessingChoiceMessage(const ProcessingChoiceRequest& request) {
  if (!request.message.empty()) return request.message;
  return SJ(u8"既にデータが登録されています.新しいデータの処理を選択して下さい.");
}

bool PrepareFindOptions(bool regexAvailable) {
  if (!regexAvailable) Shared().FindRegex = false;
  return regexAvailable;
}

WindowSize MessageWindowSize(WindowSize own, WindowSize text, WindowSize screen) {
  const int maxW = screen.width * 3 / 4, maxH = screen.height * 3 / 4;
  // On a screen 1000 wide the cap is 750, so text of 900 gives 750. The own size is applied last
  // and wins even over the cap.
  return {std::max(own.width, std::min(text.width, maxW)),
          std::max(own.height, std::min(text.height, maxH))};
}

}  // namespace zelq
