#pragma once
// Private stand-ins for shared routines that other tasks are building. Each
// follows the routine it stands for and goes away when that routine lands.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/cp932.h"
#include "foundation/number_parse.h"
#include "foundation/sjis_literal.h"

namespace zelq::standin {

// TODO(i5): replace with StripSpaces when it lands.
inline std::string StripSpaces(std::string_view s, size_t limit) {
  std::string out;
  size_t i = 0;
  while (i < s.size() && out.size() < limit) {
    if (i + 1 < s.size() && static_cast<unsigned char>(s[i]) == 0x81 &&
        static_cast<unsigned char>(s[i + 1]) == 0x40) {
      i += 2;
      continue;
    }
    if (s[i] != ' ') out.push_back(s[i]);
    ++i;
  }
  return out;
}

// TODO(i5): replace with FitBytes when it lands.
inline std::string FitBytes(std::string_view s, size_t n) {
  if (s.size() <= n) return std::string(s);
  const size_t cut = SjisBoundary(s, n);
  std::string out(s.substr(0, cut));
  if (cut < n) out.push_back(' ');
  return out;
}

}  // namespace zelq::standin

namespace zelq::standin {

// TODO(i8): replace with PlaceCodeName when it lands (numeric codes only here).
inline std::string PlaceCodeName(std::string_view code) {
  int n = StrToIntZ(code.substr(0, 2));
  if (n < 0 || n > 61) n = 0;
  const std::string& table =
      SJ(u8"不明札幌函館福島新潟東京中山中京京都阪神小倉"
         u8"----------------------------------------------------------------------------"
         u8"門別北見岩見帯広旭川盛岡水沢上山三条足利宇都高崎浦和船橋大井川崎金沢笠松名古----"
         u8"園田姫路益田福山高知佐賀荒尾中津札幌函館新潟中京");
  return table.substr(static_cast<size_t>(n) * 4, 4);
}

}  // namespace zelq::standin
