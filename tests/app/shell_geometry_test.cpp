/*
 * Checks the shell's window arithmetic on plain numbers, with no window made. Bar and panel sizes
 * go in as a ShellFrame, and the limits worked out from it also bound the size and place of child
 * windows. The main window's place and the tiled and cascaded layouts are computed from rectangles
 * and area sizes alone. The frame tests start from the same baseline and change their own copy of
 * it, so no state passes from one test to another.
 */
#include "app/shell_geometry.h"

#include <gtest/gtest.h>

namespace zelq {
namespace {

// A client area of 1000 x 700 with a tool bar of 40, a status bar of 20 and
// a key bar of 30 shown, no scroll-bar panel and no history panel.
ShellFrame Frame() {
  ShellFrame f;
  f.clientWidth = 1000;
  f.clientHeight = 700;
  f.scrollPanelWidth = 50;
  f.historyPanelWidth = 200;
  f.functionKeysVisible = true;
  f.functionKeysHeight = 30;
  f.toolBarVisible = true;
  f.toolBarHeight = 40;
  f.statusBarVisible = true;
  f.statusBarHeight = 20;
  return f;
}

TEST(ShellGeometry, ClientLimitsTakeTheShownBarsAndPanels) {
  struct Case {
    bool scroll, history, keys, tools, status;
    int width, height;
  } cases[] = {
      {false, false, true, true, true, 970, 580},   // 700 - (30 + 30) - 40 - 20
      {true, false, true, true, true, 920, 580},    // 1000 - (50 + 30)
      {false, true, true, true, true, 764, 580},    // 1000 - 30 - (200 + 6)
      {true, true, false, false, false, 714, 670},  // 700 - 30
      {false, false, false, true, false, 970, 630},
  };
  // A margin of 30 comes off both directions even with every bar hidden. The fourth row shows it:
  // 1000 - 30 - 50 - 206 = 714 wide and 700 - 30 = 670 high. Each bar or panel takes its size off
  // only while its flag is set, though Frame() gives a size to all of them.
  for (const Case& c : cases) {
    ShellFrame f = Frame();
    f.scrollPanelVisible = c.scroll;
    f.historyPanelVisible = c.history;
    f.functionKeysVisible = c.keys;
    f.toolBarVisible = c.tools;
    f.statusBarVisible = c.status;
    EXPECT_EQ(ClientWidthLimit(f), c.width) << c.scroll << c.history;
    EXPECT_EQ(ClientHeightLimit(f), c.height) << c.keys << c.tools << c.status;
  }
}

// A size is cut to the limit, but a position past the limit goes back to 0 and not to the nearest
// edge: left 971 against 970 becomes 0. Left and top are judged separately, so {10, 581} keeps its
// 10. The limit itself still counts as inside, and a maximized child keeps its place whatever it
// is.
TEST(ShellGeometry, ChildrenAreClampedAndLostOnesComeBack) {
  const ShellFrame f = Frame();  // limits 970 x 580
  EXPECT_EQ(ClampChildWidth(500, f), 500);
  EXPECT_EQ(ClampChildWidth(2000, f), 970);
  EXPECT_EQ(ClampChildHeight(580, f), 580);
  EXPECT_EQ(ClampChildHeight(581, f), 580);

  struct Case {
    ChildPlace in;
    bool maximized;
    ChildPlace out;
  } cases[] = {
      {{-5, 10}, false, {0, 10}},     {{971, 10}, false, {0, 10}},
      {{970, 580}, false, {970, 580}}, {{10, -1}, false, {10, 0}},
      {{10, 581}, false, {10, 0}},     {{-50, 900}, false, {0, 0}},
      {{-50, 900}, true, {-50, 900}},  {{0, 0}, false, {0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChildActivationPlace(c.in, c.maximized, f), c.out)
        << c.in.left << "," << c.in.top << (c.maximized ? " maximized" : "");
  }
  EXPECT_EQ(ChildLeftDefault(), 0);
  EXPECT_EQ(ChildTopDefault(), 0);
}

TEST(ShellGeometry, GridUnitAndFontSizeFollowTheStep) {
  const int widths96[] = {6, 7, 8, 9, 10, 11};
  const int points[] = {8, 10, 12, 13, 14, 16};
  for (int step = 0; step < 6; ++step) {
    EXPECT_EQ(GridCharWidth(step, 96), widths96[step]) << step;
    // The higher resolution adds a fixed 4 to each width and does not scale it: step 0 goes from 6
    // to 10, where a factor of 1.5 would give 9.
    EXPECT_EQ(GridCharWidth(step, 144), widths96[step] + 4) << step;
    EXPECT_EQ(GridPointSize(step), points[step]) << step;
  }
  // Any other step counts as 1.
  for (int step : {6, 9, -1}) {
    EXPECT_EQ(GridCharWidth(step, 96), 7) << step;
    EXPECT_EQ(GridPointSize(step), 10) << step;
  }
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

// The size is cut to the screen first and the place is moved afterwards, so a window that fits
// keeps its full size. A left of 900 with a width of 1000 would end at 1900, so it moves back to
// 600. With -99 in all fields the default is centred: (1600 - 1024) / 2 = 288 and (1000 - 720) / 2
// = 140.
TEST(ShellGeometry, TheMainWindowStartsWhereItWasAndWithinTheScreen) {
  const ScreenRect screen{0, 0, 1600, 1000};
  const struct {
    const char* what;
    ScreenRect saved, place;
  } cases[] = {
      {"none kept: the default size in the middle", {-99, -99, -99, -99}, {288, 140, 1024, 720}},
      {"kept", {100, 50, 1200, 800}, {100, 50, 1200, 800}},
      {"larger than the screen", {0, 0, 6000, 1400}, {0, 0, 1600, 1000}},
      {"partly off the right and bottom", {900, 700, 1000, 500}, {600, 500, 1000, 500}},
      {"off the left and top", {-300, -40, 800, 600}, {0, 0, 800, 600}},
  };
  for (const auto& c : cases) EXPECT_EQ(MainWindowPlace(c.saved, screen, 1024, 720), c.place) << c.what;
  // A small screen: the default size is cut to it.
  EXPECT_EQ(MainWindowPlace({}, {0, 24, 800, 576}, 1024, 720), (ScreenRect{0, 24, 800, 576}));
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST(ShellGeometry, TiledWindowsFillTheClientAreaAndStayInIt) {
  EXPECT_TRUE(TileCells(0, 1000, 600).empty());
  EXPECT_EQ(TileCells(1, 1000, 600), (std::vector<ScreenRect>{{0, 0, 1000, 600}}));
  EXPECT_EQ(TileCells(2, 1000, 600), (std::vector<ScreenRect>{{0, 0, 500, 600}, {500, 0, 500, 600}}));
  // Three: two above, one below as wide as the area.
  EXPECT_EQ(TileCells(3, 1000, 600),
            (std::vector<ScreenRect>{{0, 0, 500, 300}, {500, 0, 500, 300}, {0, 300, 1000, 300}}));
  // Both sizes are odd, so halves that were each rounded up would overrun the area: 501 + 501 =
  // 1002 against 1001.
  for (int n = 1; n <= 12; ++n) {
    for (const ScreenRect& r : TileCells(n, 1001, 677)) {
      EXPECT_GE(r.left, 0) << n;
      EXPECT_GE(r.top, 0) << n;
      EXPECT_LE(r.left + r.width, 1001) << n;
      EXPECT_LE(r.top + r.height, 677) << n;
    }
  }
}

// Each window starts 30 further right and down than the one before, and its size is cut to the
// room left from there: the second asks for 2000 and gets 1000 - 30 = 970.
TEST(ShellGeometry, CascadedWindowsStepAndStayInTheClientArea) {
  const std::vector<ScreenRect> wanted = {{0, 0, 700, 500}, {0, 0, 2000, 300}, {0, 0, 400, 400}};
  EXPECT_EQ(CascadePlaces(wanted, 1000, 600, 30),
            (std::vector<ScreenRect>{{0, 0, 700, 500}, {30, 30, 970, 300}, {60, 60, 400, 400}}));
  // A small area starts again at its corner.
  const std::vector<ScreenRect> small = CascadePlaces(wanted, 100, 80, 30);
  EXPECT_EQ(small[1], (ScreenRect{30, 30, 70, 50}));
  // A third step to {60, 60} would leave only 40 x 20 of this area, so the window returns to the
  // corner and gets the whole 100 x 80.
  EXPECT_EQ(small[2], (ScreenRect{0, 0, 100, 80}));
}

}  // namespace
}  // namespace zelq
