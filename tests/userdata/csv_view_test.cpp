/*
 * Checks how a CSV view turns source lines into a grid. The tests set the lines, options and
 * labels, call RebuildRows, and then read cells and counts. Row 0 holds the titles and column 0
 * the row numbers or labels, so data starts at row 1, column 1. The dump texts work from the
 * source lines instead, and CsvGrid adds colours and alignment to the view's cells.
 */
#include "userdata/csv_view.h"

#include <gtest/gtest.h>

#include "foundation/sjis_literal.h"
#include "userdata/csv_grid.h"

namespace zelq {
namespace {

// The options are set before RebuildRows because they decide which lines become rows and whether
// the first one becomes the titles.
CsvView Rebuilt(std::vector<std::string> lines, bool useOnlyCR = true, bool addTitle = false) {
  CsvView v;
  v.SourceLines = std::move(lines);
  v.useOnlyCR = useOnlyCR;
  v.addTitle = addTitle;
  v.RebuildRows();
  return v;
}

TEST(CsvViewTest, SeparatorsSplitTheFields) {
  struct Case {
    CsvSeparator separator;
    std::vector<std::string> lines;
    int fields;
    std::string cell;  // row 1, column 2
  } cases[] = {
      {CsvSeparator::kAuto, {"a,b\tc,d"}, 2, "c,d"},  // commas and tabs: tabs win
      {CsvSeparator::kAuto, {"a,b,c"}, 3, "b"},         {CsvSeparator::kComma, {"a;b,c"}, 2, "c"},
      {CsvSeparator::kTab, {"a,b,c"}, 1, ""},           {CsvSeparator::kNone, {"a,b\tc"}, 1, ""},
      {CsvSeparator::kAuto, {"1,\"x,y\",z"}, 3, "x,y"},  // a quoted separator stays
  };
  // A named separator is the sole one in force: with kComma "a;b,c" splits into "a;b" and "c".
  // kNone keeps the line whole, which leaves column 2 empty.
  for (const Case& c : cases) {
    CsvView v;
    v.SourceLines = c.lines;
    v.separator = c.separator;
    v.RebuildRows();
    EXPECT_EQ(v.FieldCount(), c.fields) << c.lines[0];
    EXPECT_EQ(v.CellText(1, 2), c.cell) << c.lines[0];
  }
  CsvView tabs = Rebuilt({"a,b\tc"});
  EXPECT_EQ(tabs.AutoHint(), SJ(u8"現在：タブ区切り"));
  EXPECT_EQ(Rebuilt({"a,b"}).AutoHint(), SJ(u8"現在：カンマ区切り"));
}

TEST(CsvViewTest, BlankAndCommentLinesLeaveTheGridOnlyWhenNotAllowed) {
  const std::vector<std::string> lines = {"a,b", "", "  ;note", "   ", "c,d,e"};
  CsvView all = Rebuilt(lines);
  EXPECT_EQ(all.CountText(), SJ(u8"データ数 5 件 / 項目数 3"));
  CsvView kept = Rebuilt(lines, false);
  EXPECT_EQ(kept.CountText(), SJ(u8"データ数 2 件 / 項目数 3"));
  // Two data lines and the title row make 3 rows; three fields and the number column make 4
  // columns.
  EXPECT_EQ(kept.GridRows(), 3);
  EXPECT_EQ(kept.GridColumns(), 4);
  EXPECT_EQ(kept.CellText(2, 1), "c");
  EXPECT_EQ(kept.CellText(1, 3), "");  // a short line leaves its last cells empty
  // The dump still shows the lines left out of the grid, and its title counts all 5.
  EXPECT_EQ(kept.DumpText(0), "a,b\r\n\r\n  ;note\r\n   \r\nc,d,e\r\n");
  EXPECT_EQ(kept.DumpTitle(), SJ(u8"全 5 件"));
  CsvView none = Rebuilt({"", ";x"}, false);
  EXPECT_FALSE(none.HasData());
  EXPECT_EQ(none.CountText(), "");
}

TEST(CsvViewTest, TitlesComeFromTheFirstDataLine) {
  CsvView one = Rebuilt({" No , name ,age"}, true, true);
  // The single line is used up as titles, so no data remains, though its three fields still count.
  EXPECT_EQ(one.CountText(), SJ(u8"データ数 0 件 / 項目数 3"));
  EXPECT_EQ(one.GridRows(), 1);
  EXPECT_EQ(one.CellText(0, 0), "No.");
  // Titles start at column 1 and lose their outer blanks, so the second one, " name ", stands in
  // column 2.
  EXPECT_EQ(one.CellText(0, 2), "name");
  CsvView two = Rebuilt({"x,y", "1,2,3"}, true, true);
  EXPECT_EQ(two.CellText(0, 3), "");  // fewer titles than fields
  EXPECT_EQ(two.CellText(1, 3), "3");
  CsvView plain = Rebuilt({"x,y"});
  EXPECT_EQ(plain.CellText(0, 2), "2");
  EXPECT_EQ(plain.CellText(1, 0), "1");
}

TEST(CsvViewTest, RowLabelsNameRowsAndTheSecondView) {
  CsvView v;
  v.SourceLines = {"first", "second"};
  EXPECT_EQ(v.DumpText(1), SJ(u8"----【1件目】") + std::string(30, '-') + "\r\nfirst\r\n\r\n" +
                               SJ(u8"----【2件目】") + std::string(30, '-') + "\r\nsecond\r\n\r\n");
  v.RowLabels = {SJ(u8"１枠 1番 アカ")};
  v.RebuildRows();
  // Row numbers are padded to two places. Once labels are set, a row without one still gets its
  // number and colon.
  EXPECT_EQ(v.CellText(1, 0), SJ(u8" 1:１枠 1番 アカ"));
  EXPECT_EQ(v.CellText(2, 0), " 2:");
  // A line beyond the labels takes the unlabelled heading.
  EXPECT_EQ(v.DumpText(1), SJ(u8"◆ 1件目【１枠 1番 アカ】") + "\r\nfirst\r\n\r\n" +
                               SJ(u8"----【2件目】") + std::string(30, '-') + "\r\nsecond\r\n\r\n");
}

// The titles white on navy, column 0 black on silver, the data black on the
// grid colour; the titles and unlabelled row numbers centred.
TEST(CsvViewTest, GridCellsTakeTheirRowsColours) {
  CsvView v = Rebuilt({"a,b"});
  CsvGrid grid(v);
  // Colours put blue in the high byte: 0x800000 is navy and 0x00FFFF yellow.
  grid.back = 0x00FFFF;
  struct Case {
    int row, column;
    Color font, back;
    GridAlign align;
  } cases[] = {
      {0, 1, 0xFFFFFF, 0x800000, GridAlign::kCenter},
      {1, 0, 0x000000, 0xC0C0C0, GridAlign::kCenter},
      {1, 2, 0x000000, 0x00FFFF, GridAlign::kLeft},
  };
  for (const Case& c : cases) {
    const GridCell cell = grid.Cell(c.row, c.column);
    EXPECT_EQ(cell.text, v.CellText(c.row, c.column));
    EXPECT_EQ(cell.font, c.font) << c.row << "," << c.column;
    EXPECT_EQ(cell.back, c.back) << c.row << "," << c.column;
    EXPECT_EQ(cell.align, c.align) << c.row << "," << c.column;
  }
  // The grid reads from the view it was built on, so it picks up this change without being
  // rebuilt. The view must therefore outlive the grid.
  v.RowLabels = {"x"};
  v.RebuildRows();
  EXPECT_EQ(grid.Cell(1, 0).align, GridAlign::kLeft);  // a labelled row sits left
}

}  // namespace
}  // namespace zelq
