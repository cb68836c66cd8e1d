/*
 * Checks the mapping between betting combinations and their slots in flat odds tables, in both
 * directions. Slots run in ascending order of the numbers, the first number changing slowest.
 * WakuPairIndex works on frames 1 to 8, the others on horse numbers 1 to 18. Known slots and
 * refused input come first; the last test then walks whole tables and inverts them.
 */
#include "foundation/combination_index.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace zelq {
namespace {

TEST(CombinationIndexTest, KnownSlots) {
  struct Case {
    const char* what;
    // The waku table allows equal numbers: 1-1 to 1-8 fill slots 0 to 7, so 2-2 is 8. In umaren,
    // 1-2 to 1-18 fill 0 to 16, so 2-3 is 17. Umatan and trifecta keep the order of finish, so 2>1
    // has its own slot; the other tables ignore it. After 1>2 come 16 possible thirds, so 1>3>2 is
    // 16.
    int got, want;
  } cases[] = {
      {"waku 1-1", WakuPairIndex(1, 1), 0},   {"waku 1-8", WakuPairIndex(1, 8), 7},
      {"waku 8-1", WakuPairIndex(8, 1), 7},   {"waku 2-2", WakuPairIndex(2, 2), 8},
      {"waku 8-8", WakuPairIndex(8, 8), 35},  {"umaren 1-2", UmarenPairIndex(1, 2), 0},
      {"umaren 2-1", UmarenPairIndex(2, 1), 0}, {"umaren 1-18", UmarenPairIndex(1, 18), 16},
      {"umaren 2-3", UmarenPairIndex(2, 3), 17}, {"umaren 17-18", UmarenPairIndex(17, 18), 152},
      {"umatan 1>2", UmatanPairIndex(1, 2), 0}, {"umatan 2>1", UmatanPairIndex(2, 1), 17},
      {"umatan 18>17", UmatanPairIndex(18, 17), 305},
      {"trio 3-1-2", SanrenpukuIndex(3, 1, 2), 0},
      {"trio 1-2-4", SanrenpukuIndex(1, 2, 4), 1},
      {"trio 16-17-18", SanrenpukuIndex(16, 17, 18), 815},
      {"trifecta 1>2>3", SanrentanIndex(1, 2, 3), 0},
      {"trifecta 1>2>4", SanrentanIndex(1, 2, 4), 1},
      {"trifecta 1>3>2", SanrentanIndex(1, 3, 2), 16},
      {"trifecta 18>17>16", SanrentanIndex(18, 17, 16), 4895},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want) << c.what;
}

TEST(CombinationIndexTest, InvalidInputGivesMinusOne) {
  // Equal numbers are refused here except for waku, where they are a valid pair.
  const int got[] = {
      WakuPairIndex(0, 1),        WakuPairIndex(1, 9),         UmarenPairIndex(3, 3),
      UmarenPairIndex(0, 5),      UmarenPairIndex(5, 19),      UmatanPairIndex(4, 4),
      UmatanPairIndex(-1, 2),     SanrenpukuIndex(1, 1, 2),    SanrenpukuIndex(1, 2, 19),
      SanrentanIndex(1, 2, 1),    SanrentanIndex(0, 1, 2),     SanrentanIndex(5, 5, 6),
  };
  for (int g : got) EXPECT_EQ(g, -1);
}

// Every slot of a table is reached by exactly one combination, in table
// order, and the inverse gives that combination back.
TEST(CombinationIndexTest, EverySlotOnceInTableOrder) {
  std::vector<int> waku, umaren, umatan, trio, trifecta;
  for (int a = 1; a <= 8; ++a) {
    for (int b = a; b <= 8; ++b) waku.push_back(WakuPairIndex(a, b));
  }
  for (int a = 1; a <= 18; ++a) {
    for (int b = 1; b <= 18; ++b) {
      if (a == b) continue;
      umatan.push_back(UmatanPairIndex(a, b));
      // The ordered loops also supply the unordered tables: keeping only ascending numbers takes
      // each set once, still in table order.
      if (a < b) umaren.push_back(UmarenPairIndex(a, b));
      for (int c = 1; c <= 18; ++c) {
        if (c == a || c == b) continue;
        trifecta.push_back(SanrentanIndex(a, b, c));
        if (a < b && b < c) trio.push_back(SanrenpukuIndex(a, b, c));
      }
    }
  }
  const std::vector<int>* tables[] = {&waku, &umaren, &umatan, &trio, &trifecta};
  const int sizes[] = {kWakuPairCount, kUmarenPairCount, kUmatanPairCount, kSanrenpukuCount,
                       kSanrentanCount};
  for (int t = 0; t < 5; ++t) {
    // The sizes are 8 * 9 / 2 = 36, 18 * 17 / 2 = 153, 18 * 17 = 306, 816 and 4896. A wrong size
    // must stop the test before the indexing below.
    ASSERT_EQ(static_cast<int>(tables[t]->size()), sizes[t]) << t;
    // Slot i at position i proves both the order and that no slot is used twice.
    for (int i = 0; i < sizes[t]; ++i) EXPECT_EQ((*tables[t])[i], i) << t;
  }
  for (int i = 0; i < kSanrentanCount; ++i) {
    int a, b, c;
    ASSERT_TRUE(SanrentanOf(i, a, b, c));
    EXPECT_EQ(SanrentanIndex(a, b, c), i);
  }
  for (int i = 0; i < kSanrenpukuCount; ++i) {
    int a, b, c;
    ASSERT_TRUE(SanrenpukuOf(i, a, b, c));
    EXPECT_TRUE(a < b && b < c);
    // The numbers go in shuffled, since the trio index must not depend on their order.
    EXPECT_EQ(SanrenpukuIndex(c, a, b), i);
  }
  int a, b;
  ASSERT_TRUE(UmatanPairOf(17, a, b));
  // Packs the pair into one number, so 2>1 reads as 201.
  EXPECT_EQ(a * 100 + b, 201);
  ASSERT_TRUE(WakuPairOf(35, a, b));
  EXPECT_EQ(a * 10 + b, 88);
  ASSERT_TRUE(UmarenPairOf(152, a, b));
  EXPECT_EQ(a * 100 + b, 1718);
  // 153 is one past the last slot, as the first slot is 0.
  EXPECT_FALSE(UmarenPairOf(153, a, b));
  EXPECT_FALSE(WakuPairOf(-1, a, b));
}

}  // namespace
}  // namespace zelq
