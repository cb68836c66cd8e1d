#pragma once
// Trimming as the system's routines mean it: control characters and
// half-width blanks (every byte up to 0x20) at either end. A trail byte of a
// double-byte character is never below 0x40, so a cut here never splits one.

#include <string_view>

namespace zelq {

inline std::string_view TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= 0x20) ++i;
  return s.substr(i);
}

inline std::string_view TrimRight(std::string_view s) {
  size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= 0x20) --n;
  return s.substr(0, n);
}

inline std::string_view Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

}  // namespace zelq
