#pragma once
// Key texts of the tally kinds written per row: a number zero-padded as
// "%W.Wd" puts it, without the format's parse, for walks over millions of
// rows.

#include <charconv>
#include <string>

#include "foundation/str_format.h"

namespace zelq {

// Appends `value` as StrFormat("%W.Wd") would (W = `digits`, 1 to 9).
inline void AppendZeroPadded(std::string& out, int value, int digits) {
  if (value < 0) {
    out += StrFormat("%*.*d", digits, digits, value);
    return;
  }
  char text[16];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  const int n = static_cast<int>(end - text);
  if (n < digits) out.append(static_cast<size_t>(digits - n), '0');
  out.append(text, static_cast<size_t>(n));
}

inline std::string ZeroPadded(int value, int digits) {
  std::string out;
  AppendZeroPadded(out, value, digits);
  return out;
}

}  // namespace zelq
