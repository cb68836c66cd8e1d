#include "foundation/amount_texts.h"

#include <cinttypes>
#include <cmath>

#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"

namespace zelq {
namespace {

constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;

// a / b rounded to the nearest whole number, a tie going to the even one.
// REQUIRES: b > 0.
int64_t RoundDiv(int64_t a, int64_t b) {
  int64_t q = a / b;
  int64_t r = a % b;
  if (r < 0) {  // floor division
    q -= 1;
    r += b;
  }
  if (2 * r > b || (2 * r == b && (q & 1) != 0)) q += 1;
  return q;
}

// "%2d<big>%1d<small>": the tens and the ones of a number of tenths.
std::string TwoUnits(int64_t tenths, const std::string& big, const std::string& small) {
  return StrFormat("%2" PRId64, tenths / 10) + big + StrFormat("%1" PRId64, tenths % 10) + small;
}

}  // namespace

std::string AmountToUnitText(int64_t yen) {
  const std::string& man = SJ(u8"万");
  const std::string& sen = SJ(u8"千");
  const std::string& oku = SJ(u8"億");
  const std::string& cho = SJ(u8"兆");
  const int64_t m = RoundDiv(yen, 10000);
  if (m < 100) {
    if (yen <= 9999) return StrFormat("%9" PRId64, yen);
    const int64_t t = RoundDiv(yen, 1000);
    if (t % 10 != 0) return "  " + TwoUnits(t, man, sen);
    return StrFormat("%7" PRId64, m) + man;
  }
  if (m <= 999999) {
    if (m <= 9999) return StrFormat("%7" PRId64, m) + man;
    const int64_t t = RoundDiv(m, 1000);
    if (t % 10 != 0) return TwoUnits(t, oku, sen + man);
    return StrFormat("%7" PRId64, RoundDiv(m, 10000)) + oku;
  }
  const int64_t o = RoundDiv(yen, 100000000);
  if (o <= 9999) return StrFormat("%7" PRId64, o) + oku;
  const int64_t t = RoundDiv(o, 1000);
  if (t % 10 != 0) return TwoUnits(t, cho, sen + oku);
  return StrFormat("%7" PRId64, RoundDiv(o, 10000)) + cho;
}

std::string AmountToManText(std::string_view suffix, uint32_t& colour, double hundredYen) {
  colour = 0;
  if (!(hundredYen > 0.5)) return {};
  // Amounts beyond the 64-bit range are held at its end rather than wrapped.
  constexpr double kLimit = 9.0e18;
  const double man = std::trunc(hundredYen / 100);
  const int64_t b = man < kLimit ? static_cast<int64_t>(man) : static_cast<int64_t>(kLimit);
  if (b < 10) {
    colour = kRed;
    return StrFormat("%6" PRId64, static_cast<int64_t>(std::trunc(hundredYen * 100))) +
           std::string(suffix);
  }
  if (b < 100000) {
    colour = kBlue;
    return StrFormat("%6" PRId64, b) + SJ(u8"万");
  }
  if (b < 1000000000) return StrFormat("%6" PRId64, b / 10000) + SJ(u8"億");
  return StrFormat("%6" PRId64, b / 100000000) + SJ(u8"兆");
}

}  // namespace zelq
