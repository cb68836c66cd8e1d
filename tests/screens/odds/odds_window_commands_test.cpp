// The mouse wheel over the odds grid: one row per notch in the time-series
// views, stopping at either end; other views scroll as usual.
#include "screens/odds/odds_window_commands.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

TEST(OddsWheelTopRow, OneRowPerNotchInTheTimeSeriesViews) {
  struct Case {
    int view, step, top, expected;
  };
  // 30 rows, 10 visible, 1 fixed row.
  const Case cases[] = {
      {20, 1, 5, 6},    {20, 1, 19, 20},  {20, 1, 20, 20},  // the last row is in sight
      {22, -1, 5, 4},   {19, -1, 2, 1},   {21, -1, 1, 1},   // the first row below the fixed one
      {1, 1, 5, -1},    {18, -1, 5, -1},  {23, 1, 5, -1},   // other views: the grid's own way
  };
  for (const Case& c : cases) {
    EXPECT_EQ(OddsWheelTopRow(c.view, c.step, c.top, 10, 30, 1), c.expected)
        << "view " << c.view << " step " << c.step << " top " << c.top;
  }
}

}  // namespace
}  // namespace zelq
