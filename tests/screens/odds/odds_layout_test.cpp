// The frame of each odds view: what it needs of the loaded odds, its size,
// its panels, and the column items of the list views.
#include "screens/odds/odds_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/sjis_literal.h"
#include "screens/odds/odds_views.h"

namespace zelq {
namespace {

// Builds the inputs of a view by hand and checks the frame that LayoutOddsView computes from them,
// without any window. The loaded odds are a bit set: 1 is win, and 3 adds the quinella that view 1
// needs. A view whose bits are missing gets no grid unless an estimate replaces them. List views
// take a further input, the column items from BuildListItems, which must be built first and placed
// in the inputs before the layout is asked for.
constexpr uint8_t kWinOnly = 1;

// Fields not set here keep their defaults, so a test that depends on estimates, results mode, the
// bar setting or a list sets them afterwards.
OddsLayoutInputs Inputs(int view, int runners, uint8_t loaded) {
  OddsLayoutInputs in;
  in.view = view;
  in.runners = runners;
  in.loaded = loaded;
  return in;
}

TEST(OddsLayoutTest, GridSizesAndWhatEachViewNeeds) {
  struct Case {
    int view, runners;
    uint8_t loaded;
    bool grid;
    int columns, rows, fixedRows, fixedColumns;
  };
  // In view 0 the rows have a floor: 5 and 10 runners both give 13, while 18 runners give 19. View
  // 28 needs the bit 32, so 31 hides its grid and 63 shows it.
  const Case cases[] = {
      {0, 10, kWinOnly, true, 21, 13, 1, 0},
      {0, 18, kWinOnly, true, 21, 19, 1, 0},
      {0, 5, kWinOnly, true, 21, 13, 1, 0},
      {0, 10, 0, false, 0, 0, 0, 0},      // nothing loaded
      {1, 16, kWinOnly, false, 0, 0, 0, 0},  // no quinella
      {1, 16, 3, true, 20, 18, 0, 0},
      {2, 16, 3, false, 0, 0, 0, 0},      // no wide, no estimate
      {2, 16, 7, true, 18, 20, 0, 0},
      {3, 12, 9, true, 13, 16, 2, 1},
      {4, 12, 17, true, 12, 15, 2, 1},
      {5, 12, 16, false, 0, 0, 0, 0},     // trifecta tables need the win odds too
      {5, 12, 17, true, 12, 14, 2, 1},
      {7, 12, kWinOnly, true, 16, 13, 1, 0},
      {8, 12, 3, true, 14, 1, 1, 1},      // the list is still empty
      {10, 12, 63, false, 0, 0, 0, 0},    // an empty exacta list
      {16, 12, kWinOnly, false, 0, 0, 0, 0},
      {28, 12, 31, false, 0, 0, 0, 0},
      {28, 12, 63, true, 13, 16, 2, 1},
      {29, 12, 63, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const OddsFrame f = LayoutOddsView(Inputs(c.view, c.runners, c.loaded));
    SCOPED_TRACE("view " + std::to_string(c.view) + " loaded " + std::to_string(c.loaded));
    EXPECT_EQ(f.gridVisible, c.grid);
    EXPECT_EQ(f.mainCaption, SJ(u8"オッズデータが見つかりません"));
    // A hidden grid has no size to check, so the zeros in those cases are never compared.
    if (!c.grid) continue;
    EXPECT_EQ(f.columns, c.columns);
    EXPECT_EQ(f.rows, c.rows);
    EXPECT_EQ(f.fixedRows, c.fixedRows);
    EXPECT_EQ(f.fixedColumns, c.fixedColumns);
    EXPECT_EQ(static_cast<int>(f.widths.size()), c.columns);
  }
}

// The value 3 holds win and quinella only. Each estimate opens its own view: with the wide
// estimate still set, view 3 stays hidden until the exacta estimate is set as well.
TEST(OddsLayoutTest, EstimatesLetQuinellaStandInForWideAndExacta) {
  OddsLayoutInputs in = Inputs(2, 14, 3);
  in.wideEstimate = true;
  EXPECT_TRUE(LayoutOddsView(in).gridVisible);
  in.view = 3;
  EXPECT_FALSE(LayoutOddsView(in).gridVisible);
  in.umatanEstimate = true;
  EXPECT_TRUE(LayoutOddsView(in).gridVisible);
}

TEST(OddsLayoutTest, View0Widths) {
  const OddsFrame f = LayoutOddsView(Inputs(0, 8, kWinOnly));
  const std::vector<int> widths = {2, 2, 2, 15, 2, 4, 8, 1, 2, 7, 2, 12, 2, 3, 7, 3, 7, 3, 7, 3, 7};
  EXPECT_EQ(f.widths, widths);
  EXPECT_TRUE(f.panels.hensa);
  EXPECT_FALSE(f.verticalLines);
  EXPECT_EQ(f.helpContext, 20901);
}

TEST(OddsLayoutTest, TheTimeSeriesBarFollowsItsSetting) {
  struct Case {
    int setting, view;
    bool series, shown;
  };
  // Setting 2 shows the bar even without a time series, 1 hides it even with one, and 0 follows
  // whether a series exists. View 2 has no bar under settings 2 and 0, whatever the series.
  const Case cases[] = {{2, 6, false, true}, {2, 2, false, false}, {1, 6, true, false},
                        {0, 6, false, false}, {0, 6, true, true},  {0, 2, true, false}};
  for (const Case& c : cases) {
    // All six bits are set, so missing odds cannot be what hides the bar.
    OddsLayoutInputs in = Inputs(c.view, 10, 63);
    in.barSetting = c.setting;
    in.hasTimeSeries = c.series;
    EXPECT_EQ(LayoutOddsView(in).panels.jikeiBar, c.shown) << c.setting << " " << c.view;
  }
}

TEST(OddsLayoutTest, BuilderViewsNeedNoOdds) {
  // With nothing loaded the grid still appears, and the caption asks for horses instead of
  // reporting missing odds.
  const OddsFrame f = LayoutOddsView(Inputs(24, 10, 0));
  EXPECT_TRUE(f.gridVisible);
  EXPECT_EQ(f.columns, 11);
  EXPECT_TRUE(f.panels.builder);
  EXPECT_EQ(f.mainCaption, SJ(u8"　　　　　　　　　　　　　　馬を選択して下さい"));
}

TEST(OddsLayoutTest, JvOddsIsOnlyForTheTimeSeriesInResultsMode) {
  OddsLayoutInputs in = Inputs(0, 10, 63);
  in.fromResults = true;
  EXPECT_FALSE(LayoutOddsView(in).panels.jvOdds);
  in.view = 20;
  EXPECT_TRUE(LayoutOddsView(in).panels.jvOdds);
  in.fromResults = false;
  in.view = 0;
  EXPECT_TRUE(LayoutOddsView(in).panels.jvOdds);
}

// The flags are indexed by the set number itself, so entry 5 belongs to set 5.
std::array<bool, 9> AllSetsOn() {
  std::array<bool, 9> on{};
  on.fill(true);
  return on;
}

bool HasItem(const ListItems& l, int item) {
  return std::find(l.items.begin(), l.items.end(), item) != l.items.end();
}

TEST(OddsLayoutTest, ListItemsDropZIInResultsModeAndMarksOfSetsSwitchedOff) {
  const std::array<std::string, 5> sets{};
  for (const int view : {6, 27, 30}) {
    EXPECT_TRUE(HasItem(BuildListItems(view, sets, false, AllSetsOn()), kOddsItemZI)) << view;
    EXPECT_FALSE(HasItem(BuildListItems(view, sets, true, AllSetsOn()), kOddsItemZI)) << view;
  }
  std::array<bool, 9> set5Off = AllSetsOn();
  set5Off[5] = false;
  const ListItems l = BuildListItems(6, sets, false, set5Off);
  // Switching off set 5 removes its item 36 and leaves the neighbouring 35 in place.
  EXPECT_FALSE(HasItem(l, 36));
  EXPECT_TRUE(HasItem(l, 35));
  std::array<bool, 9> set1Off = AllSetsOn();
  set1Off[1] = false;  // set 1 is always shown
  EXPECT_TRUE(HasItem(BuildListItems(6, sets, false, set1Off), 3));
}

TEST(OddsLayoutTest, BordersMarkTheNextColumn) {
  // View 6: 0, 1, 2, |, 3 ...: the fourth column carries the border.
  const ListItems l = BuildListItems(6, {}, false, AllSetsOn());
  // The checks below index up to the fourth entry, so a shorter list must end the test here.
  ASSERT_GE(l.items.size(), 4u);
  EXPECT_EQ(l.items[3], 3);
  EXPECT_FALSE(l.borders[2]);
  EXPECT_TRUE(l.borders[3]);
  // The border code is not a column: it is taken out of the items and survives only as a flag on
  // the item after it. Items and borders therefore share one index.
  EXPECT_FALSE(HasItem(l, kOddsItemBorder));
  // The list view's grid: one column per item, widths from the catalogue.
  OddsLayoutInputs in = Inputs(6, 12, kWinOnly);
  // The layout takes its columns from this list, so its widths line up with the items by position.
  in.list = l;
  const OddsFrame f = LayoutOddsView(in);
  EXPECT_EQ(f.columns, static_cast<int>(l.items.size()));
  // Twelve runners and one heading row.
  EXPECT_EQ(f.rows, 13);
  const size_t name = static_cast<size_t>(std::find(l.items.begin(), l.items.end(), 6) - l.items.begin());
  // Item 6 is found by its position after the border codes are gone, and that same position
  // selects its width.
  EXPECT_EQ(name, 11u);
  EXPECT_EQ(f.widths[name], 15);
}

TEST(OddsLayoutTest, UserViewsTakeTheirStoredOrBuiltInSets) {
  std::array<std::string, 5> sets{};
  // An empty ★３ takes its built-in set.
  const ListItems builtIn = BuildListItems(32, sets, false, AllSetsOn());
  EXPECT_EQ(builtIn.items.front(), 0);
  EXPECT_TRUE(HasItem(builtIn, 41));
  // Only entries marked "1" are shown; codes are two characters.
  sets[2] = "110002106123";
  // The string is read in groups of three, a flag and a two-digit code: 1-10, 0-02, 1-06, 1-23.
  // The second group is dropped and 06 becomes 6, leaving 10, 6, 23 in stored order. View 32 reads
  // the entry at index 2.
  const ListItems stored = BuildListItems(32, sets, false, AllSetsOn());
  EXPECT_EQ(stored.items, (std::vector<int>{10, 6, 23}));
}

}  // namespace
}  // namespace zelq
