/*
 * Small text helpers for building paths: a digit check, an upper-case fold, a join and four-digit
 * years, where the two-digit form is widened first and then padded like a number.
 */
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

std::string JoinedPath(std::initializer_list<std::string_view> parts) {
  size_t size = 0;
  for (const std::string_view part : parts) size += part.size();
  std::string path;
  path.reserve(size);
  for (const std::string_view part : parts) path.append(part);
  return path;
}

std::string Year4(std::string_view twoDigitYearText) {
  return Pad4(FullYear(twoDigitYearText));
}

std::string Pad4(int value) {
  // Years, nearly always: formatted without the formatter, asked for by
  // every store path a record's writers build.
  if (value >= 0 && value <= 9999) {
    // Digits are filled in from the right: 905 writes 5, 0, 9, 0 and gives "0905".
    std::string text(4, '0');
    for (int i = 3; i >= 0; --i, value /= 10) text[static_cast<size_t>(i)] = static_cast<char>('0' + value % 10);
    return text;
  }
  // Reached by negative or longer values: -5 gives "-0005" and 12345 keeps its five digits.
  char text[16];
  std::snprintf(text, sizeof text, "%4.4d", value);
  return text;
}

}  // namespace zelq::paths
