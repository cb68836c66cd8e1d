// The results grid's screen image as CSV, tab-separated and HTML lines:
// output codes, the head-count limit, the row orders, the race-data lines.
#include "screens/results/race/results_grid_image_writer.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/html_pieces.h"
#include "foundation/shared_state.h"
#include "foundation/sjis_literal.h"
#include "screens/results/race/results_grid_image_titles.h"
#include "screens/results/race/results_items.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A grid of five runners on rows 1..5 (horse numbers 3, 1, 5, 2, 4 in
// arrival order), columns items 2 (馬番), 13 (four fields) and 159 (timed
// odds). Finishing-order row k holds horse 6 - k; row 5 of it none.
class FakeGrid : public GridImageSource {
 public:
  // Tests overwrite these two tables to reshape the grid. Slot 0 of rows belongs to the header
  // row, so its 0 is a placeholder and runners start at index 1.
  std::vector<int> items{2, 13, 159};
  std::vector<int> rows{0, 3, 1, 5, 2, 4};
  // SelectTab writes this and CurrentTab reads it back, so a test can preset the tab or see which
  // one a code picked.
  int tab = 0, tabs = 21;
  int TabCount() override { return tabs; }
  void SelectTab(int t) override { tab = t; }
  int CurrentTab() override { return tab; }
  int RowCount() override { return static_cast<int>(rows.size()); }
  int ColCount() override { return static_cast<int>(items.size()); }
  int ItemOfColumn(int col) override { return items[static_cast<size_t>(col)]; }
  int RunnerOfRow(int row) override { return rows[static_cast<size_t>(row)]; }
  int RunnerOfFinishRow(int row) override { return row < 5 ? 6 - row : 0; }
  // Mode 0 gives the names and any other mode the values. The separator goes in as passed, which
  // lets the expected texts show which one the writer chose for a code.
  std::string RaceCsv(int mode, char sep) override {
    return mode == 0 ? std::string("R1") + sep + "R2" : std::string("v1") + sep + "v2";
  }
  std::string HeaderTitle(int item) override { return "T" + std::to_string(item); }
  std::string HeaderAttributes(int item) override { return item == 159 ? " COLSPAN=2 " : ""; }
  std::string HtmlCellOf(int item, int runner) override {
    return "<TD>" + std::to_string(item) + ":" + std::to_string(runner) + "</TD>";
  }
  // The number of fields must match the number of names the item has in the heading: four for item
  // 13, two for item 159, one otherwise. For runner 3 and a comma, item 13 gives "3,,," and item
  // 159 gives "3,p".
  std::string CsvFieldsOf(int item, int runner, char sep) override {
    std::string s = std::to_string(runner);
    // Starting from a std::string makes the additions append characters; adding plain chars would
    // sum their codes as integers.
    if (item == 13) s += std::string(1, sep) + sep + sep;
    if (item == 159) s += sep + std::string("p");
    return s;
  }
};

class GridImageTest : public test::VlmTest {
 protected:
  FakeGrid grid_;
  GridOutputOptions opt_;  // names on, everything else off
  // The range runs bottom, top, right, left, the far edge before the near one. The defaults take
  // the whole grid: a bottom of 0 means down to the last row, and -1 means no column bound.
  std::string Write(int code, int bottom = 0, int top = 0, int right = -1, int left = -1) {
    return WriteGridImage(grid_, opt_, code, bottom, top, right, left);
  }
};

// Code 700 writes the race data with commas and 900 the same data with tabs. The names option
// decides whether the line of names comes before the values.
TEST_F(GridImageTest, RaceDataOnlyIsOneOrTwoLines) {
  opt_.names = false;
  EXPECT_EQ(Write(700), "v1,v2\r\n");
  opt_.names = true;
  EXPECT_EQ(Write(700), "R1,R2\r\nv1,v2\r\n");
  EXPECT_EQ(Write(900), "R1\tR2\r\nv1\tv2\r\n");
}

// Seven names stand over seven fields. The first line joins "3" (item 2), "3,,," (item 13) and
// "3,p" (item 159) into "3,3,,,,3,p".
TEST_F(GridImageTest, ScreenImageCsvIsNamesAndOneLinePerRunner) {
  const std::string names =
      SJ(u8"馬番,通過1,通過2,通過3,通過4,指時系1・単勝,指時系1・人気") + "\r\n";
  EXPECT_EQ(Write(760), names +
                            "3,3,,,,3,p\r\n"
                            "1,1,,,,1,p\r\n"
                            "5,5,,,,5,p\r\n"
                            "2,2,,,,2,p\r\n"
                            "4,4,,,,4,p\r\n");
  opt_.names = false;
  // Right 1 and left 0 keep the first two columns, so each line has 1 + 4 fields.
  EXPECT_EQ(Write(760, 0, 0, 1, 0), "3,3,,,\r\n1,1,,,\r\n5,5,,,\r\n2,2,,,\r\n4,4,,,\r\n");
}

TEST_F(GridImageTest, TabSeparatedRangeCopy) {
  // Rows 1 to 2 and columns 1 to 2, both ends included. The heading is cut to the same columns, so
  // 馬番 is missing and six names stand over six fields.
  EXPECT_EQ(Write(960, 2, 1, 2, 1),
            SJ(u8"通過1\t通過2\t通過3\t通過4\t指時系1・単勝\t指時系1・人気") + "\r\n" +
                "3\t\t\t\t3\tp\r\n1\t\t\t\t1\tp\r\n");
}

TEST_F(GridImageTest, HeadCountLimitCutsOnlyFromTheFirstRow) {
  opt_.names = false;
  opt_.limit = 3;
  opt_.csvLimit = true;
  grid_.items = {2};
  EXPECT_EQ(Write(760), "3\r\n1\r\n5\r\n");
  // Starting at row 2 switches the limit off: all four rows from there are written although the
  // limit is still 3.
  EXPECT_EQ(Write(760, 0, 2), "1\r\n5\r\n2\r\n4\r\n");
  opt_.csvLimit = false;
  // The limit value is shared, but each format has its own switch; the HTML one alone leaves the
  // CSV uncut.
  opt_.htmlLimit = true;
  EXPECT_EQ(Write(760), "3\r\n1\r\n5\r\n2\r\n4\r\n");
}

TEST_F(GridImageTest, RowOrders) {
  opt_.names = false;
  grid_.items = {2};
  opt_.rowOrder = 1;  // finishing order; the row without a finisher writes nothing
  EXPECT_EQ(Write(760), "5\r\n4\r\n3\r\n2\r\n");
  opt_.rowOrder = 2;  // horse numbers
  EXPECT_EQ(Write(760), "1\r\n2\r\n3\r\n4\r\n5\r\n");
  // Row order 2 is still set here. Code 760 leaves the current tab alone, so the tab preset on the
  // grid is the one that overrides the order.
  grid_.tab = 4;  // the 上り tab keeps the grid's rows
  EXPECT_EQ(Write(760), "3\r\n1\r\n5\r\n2\r\n4\r\n");
  grid_.rows[2] = 0;  // a row without a runner
  EXPECT_EQ(Write(760), "3\r\n5\r\n2\r\n4\r\n");
}

// The three options add up. raceFirst writes the race data once as lines of its own, while
// raceHead and raceEnd repeat it on each line: names on the heading, values on the runner lines.
TEST_F(GridImageTest, RaceDataFirstAtTheHeadAndAtTheEnd) {
  grid_.items = {2};
  opt_.raceFirst = true;
  opt_.raceHead = true;
  opt_.raceEnd = true;
  EXPECT_EQ(Write(760, 2), "R1,R2\r\nv1,v2\r\n"
                           "R1,R2," + SJ(u8"馬番") + ",R1,R2\r\n"
                           "v1,v2,3,v1,v2\r\n"
                           "v1,v2,1,v1,v2\r\n");
}

// With one record the race values appear once for the whole line, before the first or after the
// last runner, and not once per runner.
TEST_F(GridImageTest, OneRecordPutsEveryRunnerOnOneLine) {
  grid_.items = {2};
  opt_.names = false;
  opt_.oneRecord = true;
  EXPECT_EQ(Write(760), "3,1,5,2,4\r\n");
  opt_.raceHead = true;
  EXPECT_EQ(Write(760), "v1,v2,3,1,5,2,4\r\n");
  opt_.raceHead = false;
  opt_.raceEnd = true;
  EXPECT_EQ(Write(760), "3,1,5,2,4,v1,v2\r\n");
}

// The heading has one TH per item, not one per CSV name, with the item's attributes placed inside
// the tag. The cells come from HtmlCellOf unchanged.
TEST_F(GridImageTest, HtmlTableWithSpanningTimedOddsHeader) {
  EXPECT_EQ(Write(360, 2),
            HtmlTableTag() + "\r\n" +
                "<TR BGCOLOR=\"silver\"><TH>T2</TH><TH>T13</TH><TH COLSPAN=2 >T159</TH></TR>\r\n"
                "<TR>\r\n<TD>2:3</TD><TD>13:3</TD><TD>159:3</TD>\r\n</TR>\r\n"
                "<TR>\r\n<TD>2:1</TD><TD>13:1</TD><TD>159:1</TD>\r\n</TR>\r\n"
                "</TABLE>\r\n");
  // The CSV options do not touch the HTML table.
  opt_.raceFirst = true;
  opt_.limit = 1;
  opt_.csvLimit = true;
  EXPECT_EQ(Write(460, 2), Write(360, 2));
}

// The last digit of the code, less one, is the tab: 765 selects tab 4 and 763 tab 2. With three
// tabs, 764 would need tab 3, so nothing is written and the earlier selection stays.
TEST_F(GridImageTest, CodeChoosesTheTab) {
  opt_.names = false;
  grid_.items = {2};
  Write(765);
  EXPECT_EQ(grid_.tab, 4);
  grid_.tabs = 3;
  EXPECT_EQ(Write(764), "");  // beyond the tab control: nothing at all
  EXPECT_EQ(grid_.tab, 4);
  EXPECT_NE(Write(763), "");
  EXPECT_EQ(grid_.tab, 2);
}

// An item with several CSV fields has a comma-separated name, and those commas must follow the
// output's separator or the heading would not line up with the tabbed fields. Item 220 has no
// name.
TEST(GridCsvNameTextTest, CommasBecomeTheSeparator) {
  EXPECT_EQ(GridCsvNameText(0, ','), SJ(u8"確定着順,異常コード"));
  EXPECT_EQ(GridCsvNameText(0, '\t'), SJ(u8"確定着順\t異常コード"));
  EXPECT_EQ(GridCsvNameText(219, ','), SJ(u8"次走補正"));
  EXPECT_EQ(GridCsvNameText(220, ','), "");
}

}  // namespace
}  // namespace zelq

namespace zelq {
namespace {

TEST_F(GridImageTest, HeaderTitlesOfJumpRacesAndTimedOdds) {
  S_SD sd;
  EXPECT_EQ(GridImageTitle(14, sd), ResultItemTitle(14));
  // The jump flag replaces the titles of items 14 and 15 only where they differ; item 3 keeps its
  // ordinary title.
  sd.TrackFlags = 2;
  EXPECT_EQ(GridImageTitle(14, sd), SJ(u8"平均3F"));
  EXPECT_EQ(GridImageTitle(15, sd), SJ(u8"平1F"));
  EXPECT_EQ(GridImageTitle(3, sd), ResultItemTitle(3));
  EXPECT_EQ(GridImageTitleAttributes(159), " COLSPAN=2 ");
  EXPECT_EQ(GridImageTitleAttributes(180), " COLSPAN=2 ");
  EXPECT_EQ(GridImageTitleAttributes(158), "");
  // The prefix is four single-byte characters, so cutting the Shift-JIS title by bytes cannot
  // split a character.
  EXPECT_EQ(GridImageTitle(160, sd).substr(0, 4), "[2] ");
  EXPECT_EQ(GridImageTitle(178, sd).substr(0, 4), "[2] ");
  Shared().OddsFile.JikeiCond[2] = "99";  // no method: no timing text
  EXPECT_EQ(GridImageTitle(160, sd), ResultItemTitle(160));
}

}  // namespace
}  // namespace zelq
