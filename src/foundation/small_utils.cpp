/*
 * Byte-level text helpers without shared state, each returning a new value and leaving its input
 * alone. Counts and positions come in as int, so each routine that takes one rejects values below
 * 1 before converting to size_t, where a negative number would become huge.
 */
#include "foundation/small_utils.h"

#include <algorithm>

#include "foundation/cp932.h"

namespace zelq {

std::string DupeStr(std::string_view text, int count) {
  std::string out;
  if (count <= 0) return out;
  out.reserve(text.size() * static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.append(text);
  return out;
}

int CharCount(std::string_view text, char c) {
  return static_cast<int>(std::count(text.begin(), text.end(), c));
}

int PosFrom(std::string_view sought, std::string_view text, int start) {
  if (sought.empty() || start < 1 || static_cast<size_t>(start) > text.size()) return 0;
  // Start 3 searches from offset 2, and a hit at offset 4 is returned as 5.
  const size_t p = text.find(sought, static_cast<size_t>(start - 1));
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

std::string LeftBytes(std::string_view text, int n) {
  if (n <= 0) return {};
  return SjisCut(text, static_cast<size_t>(n));
}

std::string FillFromTemplate(std::string_view text, std::string_view tmpl) {
  std::string out(text);
  if (text.size() < tmpl.size()) out.append(tmpl.substr(text.size()));
  return out;
}

std::string DoubleAmpersands(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 4);
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    out.push_back(text[i]);
    // A trail byte of a double-byte character is never 0x26, so a byte
    // test finds exactly the "&" characters.
    if (text[i] == '&' && i > 0 && i + 1 < n && text[i - 1] != '&' && text[i + 1] != '&') {
      // Neighbours are read from the source text, not from the output, so an added "&" does not
      // affect later tests. "A&B" becomes "A&&B"; "A&&B" stays.
      out.push_back('&');
    }
  }
  return out;
}

}  // namespace zelq
