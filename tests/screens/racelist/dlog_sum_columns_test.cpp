// The summary tabs' columns and the user layouts.
#include "screens/racelist/dlog_sum_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/item_strings.h"

namespace zelq {
namespace {

// Makes a context of the given kind with ten rows. The ten matters to the starting-race test,
// where the number of starting races is measured against it.
SumColumnContext Kind(int kind) {
  SumColumnContext c;
  c.kind = kind;
  c.rowCount = 10;
  return c;
}

bool Has(const std::vector<int>& columns, int item) {
  for (int c : columns) {
    if (c == item) return true;
  }
  return false;
}

TEST(SumColumns, RankOnlyForOpenKinds) {
  // 1 "騎手" names its groups; 7 "距離" is a fixed scale.
  for (int tab = 0; tab < 4; ++tab) {
    EXPECT_EQ(BuildSumColumns(tab, {}, Kind(1)).front(), 0) << tab;
    EXPECT_FALSE(Has(BuildSumColumns(tab, {}, Kind(7)), 0)) << tab;
  }
  EXPECT_EQ(BuildSumColumns(4, DefaultSumUserLayout(), Kind(1)).front(), 0);
  EXPECT_FALSE(Has(BuildSumColumns(4, DefaultSumUserLayout(), Kind(7)), 0));
  // "シェア" of kind 1: 11 items less the starting race.
  EXPECT_EQ(BuildSumColumns(1, {}, Kind(1)), (std::vector<int>{0, 1, 29, 11, 12, 19, 9, 13, 14, 2}));
}

TEST(SumColumns, TheStartingRaceOnTheFixedTabsNeedsTheIntervalListsStartingRaces) {
  const struct {
    bool interval, useStart;
    size_t starts;
    bool shown;
  } cases[] = {
      {false, false, 0, false}, {true, false, 10, false}, {false, true, 10, false},
      {true, true, 9, false},   {true, true, 10, true},   {true, true, 11, true},
  };
  for (const auto& c : cases) {
    SumColumnContext ctx = Kind(1);
    ctx.intervalMode = c.interval;
    ctx.useStartRace = c.useStart;
    ctx.startRaceCount = c.starts;
    const std::vector<int> seiseki = BuildSumColumns(0, {}, ctx);
    EXPECT_EQ(Has(seiseki, 33), c.shown) << c.interval << c.useStart << c.starts;
    EXPECT_EQ(Has(BuildSumColumns(2, {}, ctx), 33), c.shown);
    // "全て" and the user tabs always show them.
    const std::vector<int> all = BuildSumColumns(3, {}, ctx);
    EXPECT_TRUE(Has(all, 33) && Has(all, 34));
    EXPECT_TRUE(Has(BuildSumColumns(11, DefaultSumUserLayout(), ctx), 34));
  }
  EXPECT_EQ(BuildSumColumns(3, {}, Kind(1)).size(), 54u);
  EXPECT_EQ(BuildSumColumns(0, {}, Kind(1)).size(), 21u);
}

TEST(SumColumns, UserTabsShowTheirShownEntriesInOrder) {
  // Each entry is three digits, a shown flag and a two-digit item code. "103001129102" splits into
  // 103, 001, 129 and 102; 001 is hidden, which leaves 3, 29, 2 in the order of the layout.
  EXPECT_EQ(BuildSumColumns(4, "103001129102", Kind(1)), (std::vector<int>{3, 29, 2}));
  // An item code beyond 53 and a layout with nothing shown give no column.
  EXPECT_EQ(BuildSumColumns(5, "199103", Kind(1)), (std::vector<int>{3}));
  EXPECT_TRUE(BuildSumColumns(5, "003029", Kind(1)).empty());
  // Only the first 255 entries count.
  std::string longLayout;
  // 255 hidden entries push the shown "103" to place 256, where it is ignored.
  for (int i = 0; i < 255; ++i) longLayout += "002";
  longLayout += "103";
  EXPECT_TRUE(BuildSumColumns(4, longLayout, Kind(1)).empty());
  const std::vector<int> cols = BuildSumColumns(4, "103129", Kind(1));
  // The two failures give different values: -1 for a negative index and 255 for one past the last
  // column, here index 2 of two columns.
  EXPECT_EQ(SumColumnItem(cols, -1), -1);
  EXPECT_EQ(SumColumnItem(cols, 1), 29);
  EXPECT_EQ(SumColumnItem(cols, 2), 255);
}

TEST(SumColumns, StoredLayoutsAreCompletedWithHiddenItems) {
  std::string fifty;
  // Fifty entries in falling code order, the even ones shown. Order and flags have to survive; the
  // missing codes 50 to 53 are added hidden at the end.
  for (int i = 49; i >= 0; --i) fifty += (i % 2 == 0 ? "1" : "0") + std::string(i < 10 ? "0" : "") + std::to_string(i);
  const std::string done = CompleteSumUserLayout(fifty);
  EXPECT_EQ(done, fifty + "050051052053");
  EXPECT_EQ(CompleteSumUserLayout(""), DefaultSumUserLayout());
  EXPECT_EQ(DefaultSumUserLayout().substr(0, 15), "100148101102103");
  // 54 items of three characters make 162.
  EXPECT_EQ(DefaultSumUserLayout().size(), 162u);
  // A whole layout stays as it is.
  EXPECT_EQ(CompleteSumUserLayout(DefaultSumUserLayout()), DefaultSumUserLayout());
}

TEST(SumColumns, CopyingSeisekiToAUserTab) {
  const std::vector<int> columns = BuildSumColumns(0, {}, Kind(1));
  const std::string layout = CopySumUserLayout(columns);
  ASSERT_EQ(layout.size(), 54u * 3);
  EXPECT_EQ(layout.substr(0, 36), "100101102103104105106107130115116131");
  // 21 shown entries (item 0 and the 20 other columns), then the hidden ones in code order.
  EXPECT_EQ(layout.substr(21 * 3, 21), "008009010011012019022");
  // Reading the layout back must give the same columns in the same order, so the copied tab looks
  // like its source.
  EXPECT_EQ(ItemsOn(layout, 255), columns);
}

TEST(SumColumns, ResettingAUserTabKeepsItsShownItemsInTheOrderOfAll) {
  // Items 3, 29 and 48 are shown, in that order. The reset keeps them shown but puts the entries
  // back in the default order, which begins 0, 48, 1, so they come out as 48, 3, 29. Items the
  // layout did not list are added, which brings it to 54 entries.
  const std::string reset = ResetSumUserLayout("103001129000148");
  ASSERT_EQ(reset.size(), 162u);
  const std::vector<ItemEntry> e = ParseItemString(reset);
  ASSERT_EQ(e.size(), 54u);
  EXPECT_EQ(e[0], (ItemEntry{'0', 0}));
  EXPECT_EQ(e[1], (ItemEntry{'1', 48}));
  EXPECT_EQ(e[2], (ItemEntry{'0', 1}));
  EXPECT_EQ(ItemsOn(reset, 255), (std::vector<int>{48, 3, 29}));
}

TEST(SumColumns, TabOfTheStoredFlag) {
  // 11 is the highest tab number; a stored value on either side of the range falls back to tab 0.
  EXPECT_EQ(SumTabOfFlag(11), 11);
  EXPECT_EQ(SumTabOfFlag(12), 0);
  EXPECT_EQ(SumTabOfFlag(-1), 0);
}

}  // namespace
}  // namespace zelq
