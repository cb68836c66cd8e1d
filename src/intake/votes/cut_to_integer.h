#pragma once

#include <cstdint>

namespace zelq {

// x cut toward zero to an integer, as a plain conversion of the long double
// would give. That conversion switches the FPU's rounding mode and back for
// every value, which stalls the processor: a race's thousands of estimated
// combinations spent most of their time there. The cut goes through a
// double instead (a plain SSE conversion) and is then set right against x
// itself; the comparisons are exact, as a long double holds every integer
// of this range.
inline int64_t CutToInteger(long double x) {
  constexpr long double kLimit = 9.0e18L;
  if (!(x > -kLimit && x < kLimit)) return static_cast<int64_t>(x);
  auto r = static_cast<int64_t>(static_cast<double>(x));
  if (x >= 0) {
    while (static_cast<long double>(r) > x) --r;
    while (static_cast<long double>(r + 1) <= x) ++r;
  } else {
    while (static_cast<long double>(r) < x) ++r;
    while (static_cast<long double>(r - 1) >= x) --r;
  }
  return r;
}

}  // namespace zelq
