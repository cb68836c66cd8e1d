#include "foundation/year_window.h"

#include "foundation/number_parse.h"
#include "foundation/shared_state.h"

namespace zelq {

int FullYear(std::string_view text) {
  const int yy = StrToIntZ(text.substr(0, 2));
  return yy + 2000 <= Shared().CurYear + 10 ? yy + 2000 : yy + 1900;
}

// FullYear is always of four digits (1900-2099): no formatting is needed,
// and the stores build file names with it for every line they touch.
std::string FullYearStr(std::string_view text) { return std::to_string(FullYear(text)); }

std::string Date6To8(std::string_view date6) {
  if (date6.empty()) return {};
  std::string out = FullYearStr(date6);
  if (date6.size() > 2) out.append(date6.substr(2, 4));
  return out;
}

std::string JoinRaceIdText(std::string_view yearText, std::string_view rest, int mode) {
  if (mode == 6) {
    std::string out(yearText.substr(0, 2));
    out.append(rest);
    if (out.size() > 12) out.resize(12);
    return out;
  }
  std::string out = FullYearStr(yearText);
  out.append(rest);
  return out;
}

std::string AnyDateTo8(std::string_view date) {
  return date.size() == 6 ? Date6To8(date) : std::string(date);
}

}  // namespace zelq
