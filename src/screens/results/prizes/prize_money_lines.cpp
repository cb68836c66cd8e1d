/*
 * Formats the five amounts as fixed-width lines, so that they align under each other in a
 * monospaced font.
 */
#include "screens/results/prizes/prize_money_lines.h"

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {

std::array<std::string, 5> PrizeMoneyLines(const std::array<int64_t, 5>& prize,
                                           const std::array<int64_t, 3>& added) {
  static const std::string kManYen = SJ(u8"万円");
  std::array<std::string, 5> lines;
  for (size_t i = 0; i < 5; ++i) {
    lines[i] = StrFormat("%7lld", static_cast<long long>(prize[i])) + kManYen;
    // The array `added` has three entries; 1234500 yen prints as 123.45.
    if (i < 3) lines[i] += StrFormat(" / %6.2f", static_cast<double>(added[i]) / 10000.0) + kManYen;
  }
  return lines;
}

}  // namespace zelq
