/*
 * Checks that a key keeps the first record inserted for it and that Reset empties the table.
 */
#include "store/first_index_table.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

TEST(FirstIndexTableTest, KeepsTheFirstRecordOfEachKeyAcrossGrowth) {
  FirstIndexTable t;
  EXPECT_EQ(t.Find(7), -1);  // never reset
  t.Reset(0);
  // 5000 inserts make 1000 distinct keys; key 999 * 4099 first comes with record 999.
  for (int32_t i = 0; i < 5000; ++i) t.InsertIfAbsent(static_cast<uint32_t>(i % 1000) * 4099u, i);
  t.InsertIfAbsent(0xFFFFFFFFu, 9);
  EXPECT_EQ(t.size(), 1001u);
  EXPECT_EQ(t.Find(0), 0);
  EXPECT_EQ(t.Find(999u * 4099u), 999);  // not 1999, 2999...
  EXPECT_EQ(t.Find(0xFFFFFFFFu), 9);
  EXPECT_EQ(t.Find(1), -1);
  t.Reset(10);
  EXPECT_EQ(t.Find(0), -1);
}

}  // namespace
}  // namespace zelq
