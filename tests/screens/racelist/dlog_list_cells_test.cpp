// The frame of the race list's cells over small hand-made rows: stripes,
// the previous-run pink, the aggregation period's silver, separating rules
// in display order, the selection, the cursor underline, titles and the
// cell texts of copies and hints.
#include "screens/racelist/dlog_list_cells.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/sjis_literal.h"
#include "screens/racelist/dlog_grid_cells.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// The base background and the selection's font colour are both white, so a check against one
// cannot tell it from the other; the tests compare backgrounds and fonts separately.
constexpr Color kBase = ColorFromRgb(0xFFFFFF);
constexpr Color kAlt = ColorFromRgb(0xE0FFE0);
constexpr Color kBlack = ColorFromRgb(0x000000);
constexpr Color kSilver = ColorFromRgb(0xC0C0C0);
constexpr Color kYellow = ColorFromRgb(0xFFFF00);
constexpr Color kNavy = ColorFromRgb(0x000080);
constexpr Color kWhite = ColorFromRgb(0xFFFFFF);
constexpr Color kGreen = ColorFromRgb(0x008000);

// Cuts race8 by position: place (2), year (2), meeting (1), day of meeting (1), race (2).
// "05242111" is place 05, year 24, meeting 2, day 1, race 11. Day 1 falls on June 1 and any other
// day on June 2, so rows of different days also differ by date but not by month.
OS_UD CellRun(const char* race8, int horse, int place) {
  OS_UD r;
  const std::string k(race8);
  r.OSJyoCD = k.substr(0, 2);
  r.OSYear = k.substr(2, 2);
  r.OSKai = k[4];
  r.OSNichi = k[5];
  r.OSRaceNum = k.substr(6, 2);
  r.OSUmaban = std::string(horse < 10 ? "0" : "") + std::to_string(horse);
  r.OSMonth = "06";
  r.OSDay = k[5] == '1' ? "01" : "02";
  r.OSKakutei = static_cast<uint8_t>(place);
  r.OSNyusen = static_cast<uint8_t>(place);
  r.OSStatus = kRunLoaded;
  r.OSUma.UXName = "HORSE" + std::to_string(horse);
  r.OSKisi.KCName = "JOCKEY";
  return r;
}

class Source : public ListItemSource {
 public:
  // The blanks around the text are deliberate: the hint tests expect "good run", which shows that
  // the hint is trimmed.
  std::string CommentItemText(int item, size_t) override { return item == 74 ? " good run " : ""; }
};

class ListCellsTest : public ::testing::Test {
 protected:
  ListCellsTest() {
    // Race 11 of day 1 (two rows), then race 12 of day 2.
    rows_ = {CellRun("05242111", 1, 1), CellRun("05242111", 2, 2), CellRun("05242212", 3, 5)};
    // The tests address columns by position, not by these item numbers: column 0 is item 15, whose
    // winner cell is yellow, column 1 is previous-run item 36, column 2 is comment item 74 and
    // column 3 is badge item 6.
    cols_.main = {15, 36, 74, 6};
    // The grid data points at the fixture's own members, so later changes to the rows or columns
    // show in the next cell drawn.
    data_.rows = &rows_;
    data_.columns = &cols_;
    options_.base = kBase;
    options_.alternate = kAlt;
  }
  // Asks for one main-grid cell with the fixture's current settings, so a test changes a member
  // and calls again. Columns count from 0, but grid rows count from 1 because row 0 is the title.
  ListFrameCell Cell(int column, int gridRow, int fixed = 0, bool multi = false) {
    return ListDataCell(data_, options_, state_, source_, kListGridMain, column, gridRow, fixed, multi);
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_, zen_;
  ListColumns cols_;
  ListGridData data_;
  ListFrameOptions options_;
  ListItemState state_;
  Source source_;
};

TEST_F(ListCellsTest, BackgroundsOfStripesFixedColumnsAndPreviousRuns) {
  struct Case {
    const char* what;
    bool stripes, zenLoaded, zenColor;
    int column, gridRow, fixed;
    Color back;
  };
  // Column 1 holds a previous-run item and column 3 a current-run one. Pink needs the loaded rows,
  // the option and a previous-run item together. In the fixed case column 1 lies inside the first
  // two columns, and grey wins over the stripe.
  const Case cases[] = {
      {"odd row plain", true, false, false, 1, 1, 0, kBase},
      {"even row striped", true, false, false, 1, 2, 0, kAlt},
      {"even row without stripes", false, false, false, 1, 2, 0, kBase},
      {"fixed column grey", true, false, false, 1, 2, 2, kListFixedGrey},
      {"previous runs not loaded: no pink", false, false, true, 1, 1, 0, kBase},
      {"previous runs loaded: pink", false, true, true, 1, 1, 0, kListZenPink},
      {"loaded without the option", false, true, false, 1, 1, 0, kBase},
      {"a current-run item keeps its base", false, true, true, 3, 1, 0, kBase},
  };
  for (const Case& c : cases) {
    options_.stripes = c.stripes;
    options_.zenColor = c.zenColor;
    zen_ = rows_;
    // A null pointer is how the grid knows that previous runs are not loaded; the copied rows only
    // have to exist and match in number.
    data_.zenRows = c.zenLoaded ? &zen_ : nullptr;
    const ListFrameCell f = Cell(c.column, c.gridRow, c.fixed);
    EXPECT_TRUE(f.paint) << c.what;
    EXPECT_EQ(f.cell.back, c.back) << c.what;
  }
  data_.zenRows = nullptr;
  // Without previous runs loaded, a previous-run item is painted but has no text. Rows outside the
  // data, such as 4 of 3 or title row 0, are not painted at all.
  EXPECT_EQ(Cell(1, 1).cell.text, "");
  EXPECT_FALSE(Cell(0, 4).paint);
  EXPECT_FALSE(Cell(0, 0).paint);
}

TEST_F(ListCellsTest, OutsideTheAggregationPeriodSilverOnTheBase) {
  EXPECT_EQ(Cell(0, 1).cell.back, kYellow);  // the winner's yellow
  // The test receives the date as yymmdd, and just 240602 is inside. Rows 1 and 2 are from June 1
  // and fall outside; row 3 is inside.
  data_.inSumPeriod = [](std::string_view date6) { return date6 == "240602"; };
  const ListFrameCell out = Cell(0, 1);
  // The period takes priority over the winner's yellow seen above: the cell returns to the base
  // background with silver text.
  EXPECT_EQ(out.cell.back, kBase);
  EXPECT_EQ(out.cell.font, kSilver);
  EXPECT_NE(Cell(0, 3).cell.font, kSilver);
}

TEST_F(ListCellsTest, SeparatingRulesFollowTheDisplayOrder) {
  struct Case {
    const char* what;
    int border;
    bool ascending, lineCursor;
    int gridRow;
    bool rule;
    Color colour;
  };
  // A rule goes under a row when the next displayed row has another key, which is the race for
  // option 1, the day for 3 and the month for 4. Newest first, race 11 fills grid rows 1 and 2 and
  // race 12 row 3, so the rule is under row 2. Ascending starts with race 12 and moves the rule
  // under row 1. The colour is not checked where no rule is expected.
  const Case cases[] = {
      {"inside a race", 1, false, false, 1, false, 0},
      {"a race's last row", 1, false, false, 2, true, kBlack},
      {"green with the cursor line", 1, false, true, 2, true, kGreen},
      {"always under the last grid row", 1, false, false, 3, true, kBlack},
      {"no rule without the option", 0, false, false, 2, false, 0},
      {"ascending: the other race first", 1, true, false, 1, true, kBlack},
      {"ascending: inside the race", 1, true, false, 2, false, 0},
      {"by day", 3, false, false, 1, false, 0},
      {"by day, the day's last row", 3, false, false, 2, true, kBlack},
      {"by month: one month", 4, false, false, 2, false, 0},
  };
  for (const Case& c : cases) {
    options_.borderLine = c.border;
    options_.lineCursor = c.lineCursor;
    data_.dateAscending = c.ascending;
    const ListFrameCell f = Cell(2, c.gridRow);
    EXPECT_EQ(f.bottomRule, c.rule) << c.what;
    if (c.rule) {
      EXPECT_EQ(f.ruleColor, c.colour) << c.what;
    }
  }
  // The key belongs to the row below: row 2 is still race 11, so its full place-to-race key comes
  // back. The last row has no successor and option 7 has no key, and both give an empty string.
  EXPECT_EQ(NextRowKey(data_, 1, 1), "05242111");
  EXPECT_EQ(NextRowKey(data_, 3, 1), "");
  EXPECT_EQ(NextRowKey(data_, 1, 7), "");
}

TEST_F(ListCellsTest, SelectionUnderlineAndRules) {
  EXPECT_EQ(Cell(0, 1, 0, false).cell.back, kYellow);
  // A multi-selected cell turns navy with white text even where the winner's yellow would show.
  const ListFrameCell multi = Cell(0, 1, 0, true);
  EXPECT_EQ(multi.cell.back, kNavy);
  EXPECT_EQ(multi.cell.font, kWhite);
  options_.lineCursor = true;
  // The cursor row is a grid row counted from 1, and the underline appears on that row alone.
  options_.curRow = 2;
  EXPECT_TRUE(Cell(0, 2).underline);
  EXPECT_FALSE(Cell(0, 1).underline);
  // Rules are looked up by column position, not item number: index 2 puts a left rule on column 2
  // and leaves column 1 without one.
  cols_.rules[2] = true;
  EXPECT_TRUE(Cell(2, 1).leftRule);
  EXPECT_FALSE(Cell(1, 1).leftRule);
  // The badge column: a check horse gets its type, the text stays empty.
  data_.checkHorseType = [](std::string_view) { return 4; };
  const ListFrameCell badge = Cell(3, 1);
  EXPECT_EQ(badge.checkType, 4);
  EXPECT_EQ(badge.cell.text, "");
}

TEST_F(ListCellsTest, TitlesOnRedOrBlue) {
  // Item 36 is a previous-run item and gets a red title; item 14 gets a blue one. The last two
  // arguments pick the wording, so the same item is titled as previous, next or starting run.
  const ListFrameCell prev = ListTitleCell(36, false, 0, 4);
  EXPECT_EQ(prev.cell.back, ColorFromRgb(0xFF0000));
  EXPECT_EQ(prev.cell.font, kWhite);
  EXPECT_EQ(prev.cell.text, SJ(u8"前日付"));
  EXPECT_EQ(ListTitleCell(14, true, 0, 4).cell.back, ColorFromRgb(0x0000FF));
  EXPECT_TRUE(ListTitleCell(14, true, 0, 4).leftRule);
  EXPECT_EQ(ListTitleCell(36, false, 2, 4).cell.text, SJ(u8"次日付"));
  EXPECT_EQ(ListTitleCell(36, false, 1, 6).cell.text, SJ(u8"起日付"));
  // The relabelling replaces the previous-run prefix and keeps the rest of the title, here the
  // jockey.
  EXPECT_EQ(RelabelPrevRunText(SJ(u8"前走騎手"), 1, 6), SJ(u8"起Ｒ騎手"));
}

TEST_F(ListCellsTest, CellTextsOfCopiesAndHints) {
  cols_.main = {5, 74, 8, 15};
  const std::string hint = SJ(u8"コメント");
  // With an empty hint argument the call gives the cell's copy text, and with the comment hint it
  // gives the comment. So the horse name column is empty for the hint, and the comment column is
  // empty for a copy.
  EXPECT_EQ(ListCellText(data_, source_, kListGridMain, 0, 1, ""), "HORSE1");
  EXPECT_EQ(ListCellText(data_, source_, kListGridMain, 0, 1, hint), "");
  EXPECT_EQ(ListCellText(data_, source_, kListGridMain, 1, 1, ""), "");
  EXPECT_EQ(ListCellText(data_, source_, kListGridMain, 1, 1, hint), "good run");
  EXPECT_EQ(ListCellText(data_, source_, kListGridMain, 2, 2, ""), "JOCKEY");
  EXPECT_EQ(ListCellText(data_, source_, kListGridMain, 3, 1, ""), "");
  EXPECT_EQ(ListCellText(data_, source_, kListGridMain, 0, 0, ""), "");
  data_.dateAscending = true;
  // Oldest first, grid row 1 reads the last stored row, so the horse changes from HORSE1 to
  // HORSE3.
  EXPECT_EQ(ListCellText(data_, source_, kListGridMain, 0, 1, ""), "HORSE3");
}

// A grid's source over the same rows: its counts and titles, the texts of
// the cells the frame paints, and the comment hint (none without a source).
TEST_F(ListCellsTest, GridSourceShowsTitlesTextsAndHints) {
  cols_.main = {5, 74, 8, 15};
  DlogGridShared shared;
  // Copying the data copies its pointers, so both sides read the same rows and columns. The cells
  // object sees later changes to shared, and the source set further down reaches it without
  // building it again.
  shared.data = data_;
  shared.options = options_;
  DlogGridCells cells(shared, kListGridMain);
  EXPECT_EQ(cells.RowCount(), 3);
  EXPECT_EQ(cells.ColumnCount(), 4);
  EXPECT_EQ(cells.ItemAt(1), 74);
  EXPECT_EQ(cells.Cell(0, 0).text, "");  // no source yet
  // No value means there is no source to ask; once a source is set, a column without a comment
  // gives an empty string instead.
  EXPECT_FALSE(cells.CommentHint(0, 1).has_value());
  EXPECT_EQ(cells.GetEditText(0, 1, ""), "");

  shared.source = &source_;
  const ListFrameCell title = ListTitleCell(74, false, 0, shared.options.listMode);
  EXPECT_EQ(cells.TitleCell(1)->text, title.cell.text);
  EXPECT_EQ(cells.TitleCell(1)->font, title.cell.font);
  EXPECT_EQ(cells.TitleCell(1)->back, title.cell.back);
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 4; ++column) {
      // The two calls count differently: the frame takes column first and grid rows from 1, while
      // the grid source takes row first and rows from 0, hence row + 1.
      const ListFrameCell f = Cell(column, row + 1);
      const GridCell c = cells.Cell(row, column);
      EXPECT_EQ(c.text, f.paint ? f.cell.text : "") << row << " " << column;
      EXPECT_FALSE(c.font.has_value());  // the window's delegate paints the frame
      EXPECT_FALSE(c.back.has_value());
    }
  }
  // GetEditText takes column then row, with the title as row 0, so this is column 0 of the first
  // run. CommentHint takes row then column from 0, so the same arguments there mean the comment
  // column of that run.
  EXPECT_EQ(cells.GetEditText(0, 1, ""), "HORSE1");
  EXPECT_EQ(cells.CommentHint(0, 1), "good run");
  EXPECT_EQ(cells.CommentHint(0, 0), "");
}

}  // namespace
}  // namespace zelq
