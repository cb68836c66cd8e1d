#include "foundation/date_checks.h"

#include "foundation/number_parse.h"
#include "foundation/text_trim.h"

namespace zelq {

bool IsDate6(std::string_view text) {
  if (text.empty() || text.front() == ' ') return false;
  const std::string_view t = TrimView(text);
  if (t.size() != 6 || (t[2] != '0' && t[2] != '1')) return false;
  const int month = StrToIntZ(t.substr(2, 2));
  return month >= 1 && month <= 12;
}

bool IsDate8(std::string_view text) {
  if (text.size() != 8) return false;
  const int year = StrToIntZ(text.substr(0, 4));
  const int month = StrToIntZ(text.substr(4, 2));
  // The day is held to 1-31 only: every real date passes, "00" and "99" do not.
  const int day = StrToIntZ(text.substr(6, 2));
  return year >= 1800 && year <= 3000 && month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

}  // namespace zelq
