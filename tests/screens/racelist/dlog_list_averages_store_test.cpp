// The averages over the three-day fixture store's list (dlog_sum_fixture.h): all
// 60 rows, three marked rows (東京 R2 horse 2, the local race's horse 8 and
// 中山 R1's scratched horse 10) and a block of eleven grid rows (東京 R2
// horses 10-14 and 東京 R1 horses 1-6), against a text written by hand from
// the line formats (UTF-8 with LF, compared as code page 932 with CR LF).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/cp932.h"
#include "screens/racelist/dlog_list_averages.h"
#include "store/os_ud.h"
#include "dlog_sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(ListAveragesStoreTest, ThreeBlocksOfTheThreeDayList) {
  test::TestVlm env;
  std::vector<OS_UD> rows = test::StoreSumFixtureRows();
  ASSERT_EQ(rows.size(), 60u);
  for (const size_t marked : {1u, 26u, 51u}) rows[marked].OSRowFlag |= kRowFlagMarked;
  ListAverageInput in;
  in.rows = &rows;
  in.blockFrom = 19;  // either order
  in.blockTo = 9;
  EXPECT_EQ(SjisToUtf8(AveragesText(in)), SjisToUtf8(test::FixtureReference("list_averages_store.txt")));
}

}  // namespace
}  // namespace zelq
