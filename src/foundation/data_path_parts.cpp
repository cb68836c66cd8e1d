#include "foundation/data_path_parts.h"

#include <cstdio>

#include "foundation/year_window.h"

namespace zelq::paths {

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

char UpperKind(char kind) {
  return (kind >= 'a' && kind <= 'z') ? static_cast<char>(kind - 'a' + 'A') : kind;
}

std::string Year4(std::string_view twoDigitYearText) {
  return Pad4(FullYear(twoDigitYearText));
}

std::string Pad4(int value) {
  char text[16];
  std::snprintf(text, sizeof text, "%4.4d", value);
  return text;
}

}  // namespace zelq::paths
