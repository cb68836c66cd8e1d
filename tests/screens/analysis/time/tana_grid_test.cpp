// The time analysis window's two grids as the one grid model shows them:
// the titles' colours, the fixed columns' grey, the row background a cell
// without its own takes, and nothing while the rows are gathered.
#include "screens/analysis/time/tana_grid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/tana_meeting_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Titles white on green, the sorted one black on lime ($BBGGRR).
constexpr Color kTitleGreen = 0x008000, kSortLime = 0x00FF00, kTitleWhite = 0xFFFFFF,
                kTextBlack = 0x000000;

class TanaGridTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreTanaMeeting();
    ASSERT_TRUE(rows.LoadMeeting(test::kTanaMeetingDay));
    rows.FillDistanceChooser();
    ASSERT_TRUE(rows.SelectDistance(1600, 0));
    list.Tab = 0;
    list.BuildColumns();
    list.Resort();
  }

  TanaRows rows;
  TanaList list{rows};
  TanaGridState state;
};

TEST_F(TanaGridTest, RaceListTitlesCountsAndCells) {
  const TanaListGrid grid(rows, list, state);
  EXPECT_EQ(grid.RowCount(), 11);
  EXPECT_EQ(grid.ColumnCount(), static_cast<int>(list.Columns.items.size()));
  list.SortSet = true;
  list.SortItem = list.Columns.ItemOf(1);
  const GridCell sorted = *grid.TitleCell(1), other = *grid.TitleCell(2);
  EXPECT_EQ(sorted.font, kTextBlack);
  EXPECT_EQ(sorted.back, kSortLime);
  EXPECT_EQ(other.font, kTitleWhite);
  EXPECT_EQ(other.back, kTitleGreen);
  EXPECT_FALSE(other.text.empty());
  list.SortSet = false;
  EXPECT_EQ(grid.TitleCell(1)->back, kTitleGreen);
  // Past the columns: an empty title, not the view's number.
  ASSERT_TRUE(grid.TitleCell(99).has_value());
  EXPECT_EQ(grid.TitleCell(99)->text, "");

  // The rank column is grey where it has no colour of its own; the date
  // takes the row's background.
  for (int row = 0; row < grid.RowCount(); ++row) {
    const TanaCell own = list.Cell(row + 1, 0, state.Context(row + 1));
    EXPECT_EQ(grid.Cell(row, 0).back, own.back.value_or(kTanaFixedBack)) << row;
  }
  const GridCell rank = grid.Cell(0, 0), date = grid.Cell(0, 1);
  EXPECT_EQ(rank.text, "  1");
  EXPECT_EQ(date.text, "240803");
  EXPECT_EQ(date.back, state.Context(1).rowBack);
  EXPECT_EQ(date.font, kTextBlack);
  // A lap cell shows its pieces' texts one after another.
  const TanaCell laps = grid.CellAt(0, 19);
  ASSERT_EQ(laps.kind, TanaCellKind::kPieces);
  std::string joined;
  for (const TanaPiece& p : laps.pieces) joined += p.text;
  EXPECT_EQ(grid.Cell(0, 19).text, joined);
  // Past the rows, and while the rows are gathered: nothing at all.
  EXPECT_FALSE(grid.Cell(11, 1).back.has_value());
  state.drawLock = true;
  const GridCell locked = grid.Cell(0, 1);
  EXPECT_EQ(locked.text, "");
  EXPECT_FALSE(locked.font.has_value());
  EXPECT_FALSE(locked.back.has_value());
}

TEST_F(TanaGridTest, ClassAverageTitlesAndFixedColumns) {
  const TanaClassTable table = ResetTanaClasses();
  const std::vector<int> columns = {0, 1, 2};
  const TanaClassGrid grid(table, columns, list, state);
  EXPECT_EQ(grid.RowCount(), kTanaClassRecords);
  EXPECT_EQ(grid.ColumnCount(), 3);
  EXPECT_EQ(grid.TitleCell(0)->text, TanaClassItemTitle(0));
  EXPECT_EQ(grid.TitleCell(0)->font, kTitleWhite);
  EXPECT_EQ(grid.TitleCell(0)->back, kTitleGreen);
  EXPECT_EQ(grid.TitleCell(3)->text, "");
  for (int column = 0; column < 3; ++column) {
    const TanaClassCell c = grid.CellAt(0, column);
    const GridCell g = grid.Cell(0, column);
    EXPECT_EQ(g.back, c.back.value_or(state.Context(1).rowBack)) << column;
    if (column < 2) {
      EXPECT_TRUE(c.back.has_value()) << column;  // grey unless the cell has its own
    }
  }
  state.drawLock = true;
  EXPECT_FALSE(grid.Cell(0, 0).back.has_value());
}

}  // namespace
}  // namespace zelq
