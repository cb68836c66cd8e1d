// The leg panel's columns: the default order, what the hide flags leave,
// and item 0 that no flag hides.
#include "screens/win5/list/win5_legs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/win5/list/win5_settings.h"
#include "support/sjis_text.h"

namespace zelq {
namespace win5_legs_test {
namespace {

std::vector<int> Shown(const std::array<int, kWin5LegItems>& columns) {
  std::vector<int> items;
  for (int c = 0; c < Win5LegColumnCount(columns); ++c)
    items.push_back(Win5LegColumnItem(columns, c));
  return items;
}

TEST(Win5LegColumnsTest, TheHideFlagsLeaveTheirColumns) {
  // The default hides the race marks and the comment: 19 columns.
  const std::array<int, kWin5LegItems> plain = BuildWin5LegColumns(kWin5RaceHideDefault);
  EXPECT_EQ(Shown(plain),
            (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18}));
  EXPECT_EQ(Win5LegColumnItem(plain, 19), kWin5NoLegItem);
  EXPECT_EQ(Win5LegColumnItem(plain, 40), kWin5NoLegItem);
  EXPECT_EQ(Win5LegColumnItem(plain, -1), -1);
  // Nothing hidden: the default order, marks after the field size.
  EXPECT_EQ(Shown(BuildWin5LegColumns(std::string(23, '0'))),
            (std::vector<int>{0, 1,  2,  3,  4,  5,  6,  19, 20, 21, 7, 8,
                              9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 22}));
  // Everything flagged, or a short string: item 0 stays.
  EXPECT_EQ(Shown(BuildWin5LegColumns(std::string(23, '1'))), std::vector<int>{0});
  EXPECT_EQ(Shown(BuildWin5LegColumns("01")).size(), 22u);
}

TEST(Win5LegColumnsTest, HeadersWidthsAndMenuEntries) {
  EXPECT_EQ(Win5LegItemHeader(0), test::S("R順"));
  EXPECT_EQ(Win5LegItemMenuText(0), test::S("レース発走順"));
  EXPECT_EQ(Win5LegItemHeader(14), test::S("推支率(推単)"));
  EXPECT_EQ(Win5LegItemWidth(14), 14);
  EXPECT_EQ(Win5LegItemMenuText(15), test::S("残り票数"));
  EXPECT_EQ(Win5LegItemWidth(22), 20);
  EXPECT_EQ(Win5LegItemHeader(23), "");
  EXPECT_EQ(Win5LegItemWidth(-1), 0);
}

}  // namespace
}  // namespace win5_legs_test
}  // namespace zelq
