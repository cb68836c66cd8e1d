#pragma once
// Trimming without a copy: the view without the bytes up to 0x20 (blanks and
// control characters) at either end, as the system trims texts everywhere.

#include <string_view>

namespace zelq {

constexpr std::string_view TrimView(std::string_view s) {
  while (!s.empty() && static_cast<unsigned char>(s.front()) <= 0x20) s.remove_prefix(1);
  while (!s.empty() && static_cast<unsigned char>(s.back()) <= 0x20) s.remove_suffix(1);
  return s;
}

}  // namespace zelq
