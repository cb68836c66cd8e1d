/*
 * Follows header clicks into a PlogOrder and from there into the list of row pointers that
 * PlogDisplayOrder returns. A click on a new column takes that column's own starting direction,
 * and a further click on the same column turns it round. Results are compared by race key.
 */
#include "bets/plsearch/plog_sort.h"

#include <gtest/gtest.h>

#include "bets/bets_test_env.h"

namespace zelq {
namespace {

// The sort text widens the key's year through the program's services.
class PlogSortTest : public test::BetsTest {
 protected:
  static TPlogData Row(const char* key, const char* mmdd, int64_t stake, int64_t pay) {
    TPlogData row;
    row.RaceKey8 = key;
    row.Month = std::string(mmdd, 2);
    row.Day = std::string(mmdd + 2, 2);
    row.StakeAll = stake;
    row.PayAll = pay;
    return row;
  }
  static std::vector<std::string> Keys(const std::vector<TPlogData*>& shown) {
    std::vector<std::string> keys;
    for (const TPlogData* r : shown) keys.push_back(r->RaceKey8);
    return keys;
  }
};

TEST_F(PlogSortTest, ProfitColumnTurnsOnTheSecondClick) {
  // Held newest first, as a load leaves them.
  std::vector<TPlogData> rows = {Row("05243812", "0526", 1000, 5000),
                                 Row("06241101", "0106", 3000, 0),
                                 Row("05241105", "0106", 500, 600)};
  // The default order runs by date. The two races of 0106 come in key order, 05 before 06, though
  // they are held the other way round.
  PlogOrder order;
  EXPECT_EQ(Keys(PlogDisplayOrder(rows, order, kPlogAllTypes)),
            (std::vector<std::string>{"05241105", "06241101", "05243812"}));
  // Profits are 4000, -3000 and 100 yen in held order, and the first click puts the largest on
  // top.
  ASSERT_TRUE(SortBy(order, 14));
  EXPECT_TRUE(order.Descending);
  EXPECT_EQ(Keys(PlogDisplayOrder(rows, order, kPlogAllTypes)),
            (std::vector<std::string>{"05243812", "05241105", "06241101"}));
  ASSERT_TRUE(SortBy(order, 14));
  EXPECT_EQ(Keys(PlogDisplayOrder(rows, order, kPlogAllTypes)),
            (std::vector<std::string>{"06241101", "05241105", "05243812"}));
}

TEST_F(PlogSortTest, NewColumnsStartingDirection) {
  const struct {
    int column;
    bool changes, descending;
  } cases[] = {{1, true, false},   {3, true, false}, {8, true, false},   {9, true, true},
               {12, true, true},   {14, true, true}, {15, true, true},   {16, true, false},
               {17, false, false}, {18, true, true}, {19, false, false}, {-1, false, false}};
  for (const auto& c : cases) {
    PlogOrder order;
    // Column 15 is already the sort column here, ascending, so its own case shows a turn to
    // descending and not a starting direction.
    order.Column = 15;
    order.Descending = false;
    EXPECT_EQ(SortBy(order, c.column), c.changes) << c.column;
    if (c.changes) {
      EXPECT_EQ(order.Column, c.column);
      EXPECT_EQ(order.Descending, c.descending) << c.column;
    }
  }
}

TEST_F(PlogSortTest, LossesBeyond32BitsSortBelowProfits) {
  std::vector<TPlogData> rows = {Row("05243812", "0526", 3000000000LL, 0),
                                 Row("05243811", "0526", 100, 200),
                                 Row("05243810", "0526", 100, 0)};
  PlogOrder order;
  // The first row loses 3,000,000,000 yen, which in 32 bits would wrap to a gain of 1,294,967,296
  // and sort first.
  SortBy(order, 14);
  EXPECT_EQ(Keys(PlogDisplayOrder(rows, order, kPlogAllTypes)),
            (std::vector<std::string>{"05243811", "05243810", "05243812"}));
}

}  // namespace
}  // namespace zelq
