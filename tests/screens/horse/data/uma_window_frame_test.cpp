// The horse data window's frame: the tool bar's scaling and the header's
// splitter limits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/horse/data/uma_window_frame.h"

namespace zelq {
namespace {

// A sum of exactly 100 is not enough: 40 + 40 + 30 = 110 keeps all three buttons, 50 + 50 gives
// none. The 60 buttons of width 10 add up to 600, yet just the first 50 are kept, b0 to b49.
TEST(UmaToolBarTest, ButtonsCapturedOnlyWhenTheyAddUpToMoreThan100) {
  EXPECT_EQ(CaptureToolButtons({{"a", 40}, {"b", 40}, {"c", 30}}).size(), 3u);
  EXPECT_TRUE(CaptureToolButtons({{"a", 50}, {"b", 50}}).empty());
  std::vector<UmaToolButtonWidth> many;
  for (int i = 0; i < 60; ++i) many.push_back({"b" + std::to_string(i), 10});
  const std::vector<UmaToolButtonWidth> kept = CaptureToolButtons(many);
  ASSERT_EQ(kept.size(), 50u);
  EXPECT_EQ(kept.back().name, "b49");
}

TEST(UmaToolBarTest, SizesAtThePercent) {
  struct Case {
    int percent, height, tool, race;
  };
  // 25, 9 and 10 scaled, halves to the even neighbour; 24 or less counts as 100.
  const Case cases[] = {{100, 25, 9, 10}, {130, 32, 12, 13}, {150, 38, 14, 15}, {24, 25, 9, 10}, {0, 25, 9, 10}};
  for (const Case& c : cases) {
    const UmaToolBarScale s = ScaleToolBar(c.percent, 9, 10);
    EXPECT_EQ(s.buttonHeight, c.height) << c.percent;
    EXPECT_EQ(s.toolFontSize, c.tool) << c.percent;
    EXPECT_EQ(s.raceFontSize, c.race) << c.percent;
  }
  // 75 at 130 percent is 97.5, which goes to the even neighbour 98.
  EXPECT_EQ(ScaledToolButtonWidth(75, 130), 98);
  EXPECT_EQ(ScaledToolButtonWidth(75, 100), 75);
}

// The arguments are the height before the drag, the distance dragged, the largest and the smallest
// height. 200 + 80 = 280 is cut to 250, and 200 - 150 = 50 is raised to 80.
TEST(UmaHeaderSplitTest, HeightWithinTheHeader) {
  EXPECT_EQ(UmaHeaderHeightAfterDrag(200, 30, 250, 80), 230);
  EXPECT_EQ(UmaHeaderHeightAfterDrag(200, 80, 250, 80), 250);
  EXPECT_EQ(UmaHeaderHeightAfterDrag(200, -150, 250, 80), 80);
}

}  // namespace
}  // namespace zelq
