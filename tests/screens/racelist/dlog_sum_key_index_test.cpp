// The tally walks' flat key table: every key keeps its number through the
// table's growth, a missing key is not found, Set replaces a number.
#include "screens/racelist/dlog_sum_key_index.h"

#include <gtest/gtest.h>

#include <string>

namespace zelq {
namespace {

// Keys whose plain hashes all collide in their low bits still probe apart.
struct ClumpingHash {
  size_t operator()(int k) const { return static_cast<size_t>(k) << 20; }
};

TEST(SumKeyIndexTest, KeysKeepTheirNumbersThroughGrowth) {
  SumKeyIndex<std::string> texts(2);
  for (uint32_t n = 0; n < 5000; ++n) texts.Insert("key" + std::to_string(n), n * 3);
  EXPECT_EQ(texts.size(), 5000u);
  for (uint32_t n = 0; n < 5000; ++n) {
    const uint32_t* at = texts.Find("key" + std::to_string(n));
    ASSERT_NE(at, nullptr) << n;
    EXPECT_EQ(*at, n * 3);
  }
  EXPECT_EQ(texts.Find("key5000"), nullptr);
  EXPECT_EQ(texts.Find(""), nullptr);

  SumKeyIndex<int, ClumpingHash> numbers;
  for (int k = -200; k < 200; ++k) numbers.Set(k, static_cast<uint32_t>(k + 200));
  numbers.Set(7, 1);  // replaced, not added
  EXPECT_EQ(numbers.size(), 400u);
  EXPECT_EQ(*numbers.Find(7), 1u);
  EXPECT_EQ(*numbers.Find(-200), 0u);
  EXPECT_EQ(*numbers.Find(199), 399u);
  EXPECT_EQ(numbers.Find(200), nullptr);
}

}  // namespace
}  // namespace zelq
