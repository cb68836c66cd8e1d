#include "foundation/running_style.h"

#include <algorithm>

#include "foundation/text_cell.h"

namespace zelq {

KyakusituCode CalcKyakusitu(int a, int b, int c, int runners) {
  // A third of the field, rounded (n / 3 never ends in one half, so no tie).
  const int t = runners > 0 ? (runners + 1) / 3 : 0;
  const int back = 2 * t + 1;         // L: from here on the runner was far back
  const int middle = std::min(t, 5);  // e: from here on it came from behind

  if (a == 0 && b == 0 && c == 0) return kKyakusituUnknown;
  if (a == 1 || (b == 0 && c == 1) || (a == 0 && b == 1)) return kKyakusituNige;
  if (c >= back || (c == 0 && b >= back) || (b == 0 && a >= back)) return kKyakusituOikomi;
  if ((c == 0 || c >= 5) && (c >= middle || b >= middle || (b == 0 && a >= middle))) {
    return kKyakusituSashi;
  }
  if (c == 0) {
    if (b == 1) return kKyakusituNige;
    if (a < back || b == 0 || a - b < 3) return kKyakusituSenko;
    return kKyakusituMakuri;
  }
  if ((a < back && b < back) || (b - c < 3 && a - c < 3)) {
    const bool leading = c <= 2 && a < middle && b < middle && b == 1;
    return leading ? kKyakusituNige : kKyakusituSenko;
  }
  return kKyakusituMakuri;
}

const std::array<std::string, 6>& RunStyleNames() {
  static const auto kNames = SjisTable({u8"逃げ", u8"先行", u8"差し", u8"追込", u8"ﾏｸﾘ", u8"不明"});
  return kNames;
}

const std::array<std::string, 6>& RunStyleNames2() {
  static const auto kNames = SjisTable({u8"逃げ", u8"先行", u8"中団", u8"後方", u8"ﾏｸﾘ", u8"不明"});
  return kNames;
}

const std::array<std::string, 6>& KyakusituMark() {
  static const auto kMarks = SjisTable({u8"逃", u8"先", u8"差", u8"追", u8"マ", u8"　"});
  return kMarks;
}

}  // namespace zelq
