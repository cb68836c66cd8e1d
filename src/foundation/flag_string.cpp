/*
 * Reads and writes runs of 1-based switch characters, with At and Set handling positions outside
 * the text.
 */
#include "foundation/flag_string.h"

namespace zelq {

int FlagString::Number(int n, int len) const {
  int value = 0;
  for (int i = 0; i < len; ++i) {
    // Positions past the end count as zeros, not as a stop: Number(1, 3) on "12" gives 120.
    const char c = At(n + i);
    if (c < '0' || c > '9') return 0;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::string FlagString::Slice(int n, int len) const {
  if (n < 1 || static_cast<size_t>(n) > text_.size() || len <= 0) return {};
  return text_.substr(static_cast<size_t>(n - 1), static_cast<size_t>(len));
}

void FlagString::Set(int n, char c) {
  if (n < 1) return;
  // The gap is filled with "0", so Set(4, '1') on "1" leaves "1001".
  if (text_.size() < static_cast<size_t>(n)) text_.resize(static_cast<size_t>(n), '0');
  text_[static_cast<size_t>(n - 1)] = c;
}

void FlagString::SetSlice(int n, std::string_view digits) {
  for (size_t i = 0; i < digits.size(); ++i) Set(n + static_cast<int>(i), digits[i]);
}

}  // namespace zelq
