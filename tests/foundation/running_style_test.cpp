#include "foundation/running_style.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

TEST(RunningStyle, FromCornerPositions) {
  struct Case {
    int a, b, c, runners;
    KyakusituCode expected;
  } cases[] = {
      {1, 1, 1, 16, kKyakusituNige},
      {0, 0, 0, 16, kKyakusituUnknown},
      {12, 12, 12, 16, kKyakusituOikomi},   // L = 11
      {5, 3, 2, 16, kKyakusituSenko},
      {0, 0, 1, 16, kKyakusituNige},        // only the 4th corner, first
      {0, 1, 0, 16, kKyakusituNige},
      {0, 12, 0, 16, kKyakusituOikomi},     // no 4th corner, far back at the 3rd
      {8, 8, 8, 16, kKyakusituSashi},       // e = 5
      {10, 9, 3, 16, kKyakusituSenko},
      {12, 10, 4, 16, kKyakusituMakuri},    // moved up from far back
      {4, 2, 0, 16, kKyakusituSenko},
      {4, 1, 0, 16, kKyakusituNige},
      {11, 4, 0, 16, kKyakusituMakuri},
      {2, 1, 1, 16, kKyakusituNige},
      {2, 2, 2, 2, kKyakusituSenko},        // t = 1, L = 3, e = 1
      {3, 3, 3, 0, kKyakusituOikomi},       // no field size: L = 1
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalcKyakusitu(c.a, c.b, c.c, c.runners), c.expected)
        << c.a << "," << c.b << "," << c.c << " of " << c.runners;
  }
}

}  // namespace
}  // namespace zelq
