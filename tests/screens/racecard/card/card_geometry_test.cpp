// Where a race card opens and how ArrangeGrids lays its two grids out.
#include <gtest/gtest.h>

#include "screens/racecard/card/card_settings.h"
#include "screens/racecard/card/card_race_card_geometry.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TEST(CardStartBoundsTest, SavedPlaceOrTheDefaults) {
  struct Case {
    int left, top, width, height;  // saved
    CardBounds want;
  };
  // Defaults: child left 0 and top 0, width limit 1200, own height 700,
  // height limit 600.
  const Case cases[] = {
      {0, 0, 0, 0, {0, 0, 1200, 600}},          // nothing saved: the whole width
      {10, 20, 800, 500, {10, 20, 800, 500}},   // a saved place
      {-5, -1, -3, 0, {0, 0, 1200, 600}},       // not positive: the defaults
      {30, 0, 900, 0, {30, 0, 900, 600}},
  };
  for (const Case& c : cases) {
    RaceCardState saved;
    saved.WindowLeft = c.left;
    saved.WindowTop = c.top;
    saved.WindowWidth = c.width;
    saved.WindowHeight = c.height;
    const CardBounds b = CardStartBounds(saved, 0, 0, 1200, 700, 600);
    EXPECT_EQ(b.left, c.want.left) << c.left;
    EXPECT_EQ(b.top, c.want.top);
    EXPECT_EQ(b.width, c.want.width);
    EXPECT_EQ(b.height, c.want.height);
  }
  RaceCardState none;
  EXPECT_EQ(CardStartBounds(none, 0, 0, 1200, 400, 600).height, 400);  // own height fits
}

TEST(CardColumnWidthTest, UserWidthOrCharactersTimesTheUnit) {
  struct Case {
    CardGridColumn column;
    bool entryList;
    int want;
  };
  // h = 10, cell margin 3: h x characters + 3 + 4.
  const Case cases[] = {
      {{0, 2, 0}, false, 27},   // frame number, 2 characters
      {{0, 2, 0}, true, 37},    // one character more on an entry-list card
      {{1, 2, 0}, true, 27},    // only the frame number widens
      {{5, 18, 0}, false, 187},
      {{5, 18, 150}, false, 150},  // the user's width
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CardColumnWidth(c.column, 10, 3, c.entryList), c.want) << c.column.item;
  }
}

CardGridInputs Columns(int fixed) {
  CardGridInputs in;
  in.unit = 10;
  in.cellMargin = 0;
  // Widths 24, 24, 184, 44 (h x chars + 4).
  in.columns = {{0, 2, 0}, {1, 2, 0}, {7, 18, 0}, {9, 4, 0}};
  in.fixedColumns = fixed;
  in.clientWidth = 1000;
  return in;
}

TEST(ArrangeCardGridsTest, OneGridOrAFixedLeftPartAndTheRest) {
  // No fixed columns: one grid of every column and a filler.
  CardGridGeometry g = ArrangeCardGrids(Columns(0));
  EXPECT_EQ(g.leftWidths, (std::vector<int>{24, 24, 184, 44, 10}));
  EXPECT_TRUE(g.rightWidths.empty());
  EXPECT_FALSE(g.splitShown);
  EXPECT_EQ(g.leftPanelWidth, -1);
  EXPECT_FALSE(g.leftHorizontalOnly);
  EXPECT_EQ(g.rowHeight, 22);
  EXPECT_EQ(g.leftFixedCols, 1);

  // Three fixed columns: the left panel is their widths + 1 each.
  g = ArrangeCardGrids(Columns(3));
  EXPECT_EQ(g.leftWidths, (std::vector<int>{24, 24, 184}));
  EXPECT_EQ(g.rightWidths, (std::vector<int>{44}));
  EXPECT_TRUE(g.splitShown);
  EXPECT_EQ(g.leftPanelWidth, 235);
  EXPECT_TRUE(g.leftHorizontalOnly);

  // Leaving less than 101 pixels: the left panel is the client width - 300.
  CardGridInputs narrow = Columns(3);
  narrow.clientWidth = 335;
  EXPECT_EQ(ArrangeCardGrids(narrow).leftPanelWidth, 35);
  narrow.clientWidth = 336;  // exactly 101 left
  EXPECT_EQ(ArrangeCardGrids(narrow).leftPanelWidth, 235);

  // Every column fixed: no right part, the left panel fills the area.
  g = ArrangeCardGrids(Columns(4));
  EXPECT_FALSE(g.splitShown);
  EXPECT_EQ(g.leftPanelWidth, -1);
  EXPECT_EQ(g.leftWidths.size(), 4u);

  // The fixed first column: items 0 and 1 only, and not in the full mode.
  CardGridInputs other = Columns(0);
  other.columns[0].item = 7;
  EXPECT_EQ(ArrangeCardGrids(other).leftFixedCols, 0);
  CardGridInputs full = Columns(0);
  full.tempFullMode = true;
  EXPECT_EQ(ArrangeCardGrids(full).leftFixedCols, 0);
}

TEST(ArrangeCardGridsTest, HeightByTheRunnerCount) {
  struct Case {
    const char* name;
    bool adjust, maximized, tousuAdjust, header, lines;
    int runners, top, percent;
    int want;
  };
  // h = 10: a row is 23 pixels; panels 200, extra 5, frame 30, limit 700.
  // Height = scaled 12 + 200 + rows x 23 + 5 (+1 with lines) + 30.
  const Case cases[] = {
      {"sixteen runners", true, false, true, true, false, 16, 0, 100, 12 + 200 + 17 * 23 + 5 + 30},
      {"with lines", true, false, true, true, true, 16, 0, 100, 12 + 200 + 17 * 23 + 6 + 30},
      {"enlarged", true, false, true, true, false, 16, 0, 150, 18 + 200 + 17 * 23 + 5 + 30},
      {"no header: 17 rows", true, false, true, false, false, 5, 0, 100, 12 + 200 + 17 * 23 + 5 + 30},
      {"switch off: 17 rows, clamped", true, false, false, true, false, 5, 0, 100, 638},
      {"two rows keep the height", true, false, true, true, false, 1, 0, 100, -1},
      {"too high: kept", true, false, true, true, false, 16, -4, 100, -1},
      {"top -3 still adjusts", true, false, true, true, false, 3, -3, 100, 12 + 200 + 4 * 23 + 5 + 30},
      {"maximized", true, true, true, true, false, 16, 0, 100, -1},
      {"not asked", false, false, true, true, false, 16, 0, 100, -1},
      {"beyond the limit + 30: clamped", true, false, true, true, false, 22, 0, 100, 700},
  };
  for (const Case& c : cases) {
    CardGridInputs in = Columns(0);
    in.adjustHeight = c.adjust;
    in.maximized = c.maximized;
    in.tousuAdjust = c.tousuAdjust;
    in.hasHeader = c.header;
    in.horizontalLines = c.lines;
    in.runnerCount = c.runners;
    in.windowTop = c.top;
    in.scalePercent = c.percent;
    in.panelsHeight = 200;
    in.extraHeight = 5;
    in.frameHeight = 30;
    in.clientHeightLimit = c.name[0] == 's' ? 638 : 700;
    EXPECT_EQ(ArrangeCardGrids(in).windowHeight, c.want) << c.name;
  }
  // Just within the limit + 30 the height stays above the limit.
  CardGridInputs in = Columns(0);
  in.adjustHeight = in.hasHeader = true;
  in.runnerCount = 16;
  in.clientHeightLimit = 12 + 17 * 23 - 30;
  EXPECT_EQ(ArrangeCardGrids(in).windowHeight, 12 + 17 * 23);
}

}  // namespace
}  // namespace zelq
