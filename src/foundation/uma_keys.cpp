/*
 * Converts horse ids between their written forms. NormalizeUmaKey sends its result through
 * IsUmaKey, so it returns a valid key or nothing, while UmaKeyToKettoNum tests only the length.
 */
#include "foundation/uma_keys.h"

#include "foundation/number_parse.h"
#include "foundation/str_format.h"
#include "foundation/text_trim.h"
#include "foundation/year_window.h"

namespace zelq {

bool IsUmaKey(std::string_view text) {
  if (text.size() != 8) return false;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

std::string UmaKeyToKettoNum(std::string_view key) {
  if (key.size() != 8) return {};
  std::string out = StrFormat("%4.4d", FullYear(key));
  out.append(key.substr(2));
  return out;
}

std::string NormalizeUmaKey(std::string_view text) {
  std::string_view t = TrimView(text);
  if (t.size() >= 2 && (t[0] == 'U' || t[0] == 'u') && (t[1] == 'X' || t[1] == 'x')) {
    t = t.substr(2, 10);
  }
  // "UX2015104567" is first cut to "2015104567"; 20 is above 18, so "15104567" remains. Ten digits
  // starting with 18 or less are refused.
  if (t.size() == 10 && StrToIntZ(t.substr(0, 2)) > 18) {
    t.remove_prefix(2);
  } else if (t.size() != 8) {
    return {};
  }
  return IsUmaKey(t) ? std::string(t) : std::string();
}

}  // namespace zelq
