#include "intake/votes/cut_to_integer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace zelq {
namespace {

// The cut must equal the long double's own conversion, also where the value
// lies within a long double's step of an integer that a double cannot tell
// apart from it.
TEST(CutToIntegerTest, EqualsTheLongDoublesOwnConversion) {
  const long double step = 1.0L / (1ULL << 62);
  const long double cases[] = {0.0L,
                               -0.0L,
                               0.999999L,
                               1.0L,
                               10.0L,
                               10.0L - step * 8,
                               10.0L + step * 8,
                               -10.0L,
                               -10.0L + step * 8,
                               -10.0L - step * 8,
                               std::nextafter(3.0L, 0.0L),
                               std::nextafter(3.0L, 4.0L),
                               std::nextafter(-3.0L, 0.0L),
                               std::nextafter(-3.0L, -4.0L),
                               std::nextafter(9007199254740993.0L, 0.0L),  // 2^53 + 1
                               9007199254740993.0L,
                               std::nextafter(1e15L, 0.0L),
                               123456789.987654321L,
                               8.0e18L,
                               -8.0e18L};
  for (const long double x : cases) {
    EXPECT_EQ(CutToInteger(x), static_cast<int64_t>(x)) << static_cast<double>(x);
  }
}

// Odds terms as the estimates make them: net * rate / votes over a spread of
// pools and votes.
TEST(CutToIntegerTest, EqualsTheConversionOverOddsTerms) {
  std::mt19937_64 random(115);
  std::uniform_int_distribution<int64_t> pool(0, 50'000'000'000LL);
  std::uniform_int_distribution<int32_t> votes(1, 5'000'000);
  const long double rates[] = {8.0L, 7.75L, 7.5L, 7.25L, 7.88L, 7.38L, 0.5L};
  for (int i = 0; i < 200'000; ++i) {
    const auto net = static_cast<long double>(pool(random));
    const auto v = static_cast<long double>(votes(random));
    const long double x = net * rates[i % 7] / v;
    ASSERT_EQ(CutToInteger(x), static_cast<int64_t>(x)) << static_cast<double>(x);
    ASSERT_EQ(CutToInteger(-x), static_cast<int64_t>(-x)) << static_cast<double>(x);
  }
}

}  // namespace
}  // namespace zelq
