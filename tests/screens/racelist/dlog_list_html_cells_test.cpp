// The HTML cells of single list items: their colour and text rules, written
// by hand from the cell rules with the default output settings.
#include <gtest/gtest.h>

#include <string>

#include "foundation/sjis_literal.h"
#include "screens/racelist/output/dlog_list_item_output.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// A loaded run with just enough fields for the cells under test. The ids of the neighbouring runs
// are 18 blanks, meaning none. Tests change single fields on their own copy.
OS_UD CellRow() {
  OS_UD r;
  r.OSJyoCD = "05";
  r.OSYear = "24";
  r.OSKai = '2';
  r.OSNichi = '1';
  r.OSRaceNum = "11";
  r.OSUmaban = "03";
  r.OSMonth = "06";
  r.OSDay = "01";
  r.OSStatus = kRunLoaded;
  r.OSPrevRaceId = std::string(18, ' ');
  r.OSNextRaceId = std::string(18, ' ');
  return r;
}

class ListHtmlCellsTest : public ::testing::Test {
 protected:
  // Each call starts a fresh output row, so cells do not pile up in the result. state_ is passed
  // by address, so a test's changes to it count from the next call on. Only the row's line is
  // returned, not the separate comment line.
  std::string Html(int item, OS_UD& row, const OS_UD* prev = nullptr, bool separate = false) {
    ListHtmlRow out;
    out.separateComments = separate;
    AppendListItemHtml(ListItemOut{item, &row, prev, 0, &state_, &source_}, out);
    return out.line.bytes();
  }
  test::TestVlm env_;
  ListItemState state_;
  ListItemSource source_;
};

TEST_F(ListHtmlCellsTest, MarkPositionAndTime) {
  OS_UD r = CellRow();
  EXPECT_EQ(Html(0, r), SJ(u8"<TD>　</TD>"));
  r.OSRowFlag = kRowFlagMarked;
  EXPECT_EQ(Html(0, r), SJ(u8"<TD ALIGN=\"center\"><FONT COLOR=\"red\">★</FONT></TD>"));

  const struct {
    int place;
    const char8_t* cell;
  } kPlaces[] = {
      {1, u8"<TD ALIGN=\"center\" BGCOLOR=\"yellow\">１</TD>"},
      {2, u8"<TD ALIGN=\"center\" BGCOLOR=\"aqua\">２</TD>"},
      {3, u8"<TD ALIGN=\"center\" BGCOLOR=\"lime\">３</TD>"},
      {5, u8"<TD ALIGN=\"center\" BGCOLOR=\"silver\">５</TD>"},
  };
  // The same row is used for all places. First to third have their own background colours, and
  // fifth stands for the places behind them.
  for (const auto& c : kPlaces) {
    r.OSKakutei = static_cast<uint8_t>(c.place);
    EXPECT_EQ(Html(15, r), detail::SjisFromU8(c.cell)) << c.place;
  }

  // The time is in tenths of a second: 1234 is 123.4 seconds, or 2:03.4, written without
  // separators as 2034.
  r.OSTime = 1234;  // 2:03.4
  EXPECT_EQ(Html(20, r), "<TD ALIGN=\"center\">2034</TD>");
  r.OSBaba = 3;
  EXPECT_EQ(Html(20, r), "<TD ALIGN=\"center\"><FONT COLOR=\"blue\">2034</FONT></TD>");
  r.OSRecordKubun = 1;
  r.OSFukaTime = 5;
  // The changes add up on one row. OSBaba is still 3 here, so the red of this case takes
  // precedence over the blue.
  EXPECT_EQ(Html(20, r), "<TD ALIGN=\"center\" BGCOLOR=\"#00ff00\"><FONT COLOR=\"red\"><B>2034</B></FONT></TD>");
}

TEST_F(ListHtmlCellsTest, OpenersWithAndWithoutAValue) {
  OS_UD r = CellRow();
  r.OSTorokuTosu = 16;
  // The strings are compared byte for byte, so the two blanks after NOWRAP belong to the expected
  // output.
  EXPECT_EQ(Html(3, r), "<TD NOWRAP  ALIGN=\"right\">11R</TD>");
  EXPECT_EQ(Html(10, r), "<TD ALIGN=\"right\">16</TD>");
  // The date cell is year, month and day in two digits each: 24, 06, 01.
  EXPECT_EQ(Html(1, r), "<TD>240601</TD>");
  // No horse symbols: the symbol cell keeps its opener around a full-width blank.
  EXPECT_EQ(Html(86, r), SJ(u8"<TD NOWRAP >　</TD>"));
}

TEST_F(ListHtmlCellsTest, CornersWithFullWidthBlanks) {
  OS_UD r = CellRow();
  const struct {
    int c2, c3, c4, style;
    const char8_t* cell;
  } kCases[] = {
      {5, 4, 3, 0, u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"red\">　05-04-03</FONT></TD>"},
      {0, 0, 3, 1, u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"blue\">　 　 　03</FONT></TD>"},
      {0, 0, 0, 2, u8"<TD NOWRAP  ALIGN=\"right\">　</TD>"},
  };
  // A corner of 0 becomes blanks and not 00, so that the last corner keeps its place at the right.
  // When all three are 0 a single full-width blank is left, without a colour.
  for (const auto& c : kCases) {
    r.OSCorner2 = static_cast<uint8_t>(c.c2);
    r.OSCorner3 = static_cast<uint8_t>(c.c3);
    r.OSCorner4 = static_cast<uint8_t>(c.c4);
    r.OSKyakusitu = static_cast<uint8_t>(c.style);
    EXPECT_EQ(Html(22, r), detail::SjisFromU8(c.cell)) << c.c2 << c.c3 << c.c4;
  }
}

TEST_F(ListHtmlCellsTest, IntervalColoursByTheLayoffThresholds) {
  OS_UD r = CellRow();
  const OS_UD prev = CellRow();
  // Thresholds for the cases above and below: 5 stays plain, 12 passes 10 and turns lime, and 30
  // passes 26 and turns red. The sign does not matter for the colour, and -991 shows as blank, not
  // as a long layoff.
  state_.layoffWeeks = 10;
  state_.longLayoffWeeks = 26;
  const struct {
    int weeks;
    const char8_t* cell;
  } kCases[] = {
      {5, u8"<TD ALIGN=\"right\">5</TD>"},
      {12, u8"<TD ALIGN=\"right\" BGCOLOR=\"lime\">12</TD>"},
      {-30, u8"<TD ALIGN=\"right\" BGCOLOR=\"red\">-30</TD>"},
      {0, u8"<TD ALIGN=\"right\">　</TD>"},
      {-991, u8"<TD ALIGN=\"right\">　</TD>"},
  };
  for (const auto& c : kCases) {
    r.OSKankaku = c.weeks;
    EXPECT_EQ(Html(35, r, &prev), detail::SjisFromU8(c.cell)) << c.weeks;
  }
  state_.listMode = 6;  // the interval analysis leaves the colours off
  // 30 weeks lies above the threshold of 26 and would be red in the ordinary list.
  r.OSKankaku = 30;
  EXPECT_EQ(Html(35, r, &prev), "<TD ALIGN=\"right\">30</TD>");
}

TEST_F(ListHtmlCellsTest, PreviousRaceNameExplainsAMissingRun) {
  OS_UD r = CellRow();
  OS_UD none;  // an entry that holds no run
  // No previous entry at all gives a plain blank cell. An entry that holds no run gives an
  // explanation instead.
  EXPECT_EQ(Html(39, r), SJ(u8"<TD>　</TD>"));
  EXPECT_EQ(Html(39, r, &none), SJ(u8"<TD NOWRAP ><FONT COLOR=\"blue\">(初出走他)</FONT></TD>"));
  // The id is the date, course, meeting, day, race and horse number: 20240601, 05, 02, 01, 11, 03.
  // With an id present, the missing run is unknown and no longer a first start.
  r.OSPrevRaceId = "202406010502011103";
  EXPECT_EQ(Html(39, r, &none), SJ(u8"<TD NOWRAP ><FONT COLOR=\"silver\">(不明)</FONT></TD>"));
  state_.zenLoaded = 2;
  EXPECT_EQ(Html(39, r, &none), SJ(u8"<TD NOWRAP ><FONT COLOR=\"blue\">(未走)</FONT></TD>"));
  // The earlier settings are still in force, so this interval value takes precedence over both the
  // id and zenLoaded.
  r.OSKankaku = -992;
  EXPECT_EQ(Html(39, r, &none), SJ(u8"<TD NOWRAP ><FONT COLOR=\"red\">(未更新？)</FONT></TD>"));
  // Any other previous-run item stays blank.
  EXPECT_EQ(Html(45, r, &none), SJ(u8"<TD>　</TD>"));
}

TEST_F(ListHtmlCellsTest, TimeSeriesOddsWithoutValuesWriteTwoSilverCells) {
  OS_UD r = CellRow();
  // One item writes two table cells, the odds and a second one. Both must come out even without
  // values, or the cells after them would shift to the left.
  EXPECT_EQ(Html(216, r), SJ(u8"<TD NOWRAP  ALIGN=\"right\"><FONT COLOR=\"silver\">0.0</FONT></TD>"
                            u8"<TD ALIGN=\"right\"><FONT COLOR=\"silver\">　</FONT></TD>"));
  EXPECT_EQ(Html(224, r), SJ(u8"<TD NOWRAP  ALIGN=\"center\"><FONT COLOR=\"silver\">0.0-0.0</FONT></TD>"
                            u8"<TD ALIGN=\"right\"><FONT COLOR=\"silver\">　</FONT></TD>"));
}

TEST_F(ListHtmlCellsTest, CommentCellsByLengthAndInSeparateRows) {
  class Comments : public ListItemSource {
   public:
    // Answers for item 74 only, so a cell that asked for the wrong item would come out blank.
    std::string CommentItemText(int item, size_t) override { return item == 74 ? text : std::string(); }
    std::string text;
  } comments;
  OS_UD r = CellRow();
  // Takes an output row from the caller when the test needs to see its comment line as well.
  // Otherwise a fresh one is used for each call.
  const auto html = [&](bool separate, ListHtmlRow* row = nullptr) {
    ListHtmlRow own;
    ListHtmlRow& out = row != nullptr ? *row : own;
    out.separateComments = separate;
    AppendListItemHtml(ListItemOut{74, &r, nullptr, 0, &state_, &comments}, out);
    return out.line.bytes();
  };
  comments.text = "ab";
  EXPECT_EQ(html(false), "<TD>ab</TD>");
  comments.text = "a<b";
  // A comment of three characters gets NOWRAP, while those of two and of 37 do not. The < is
  // written as an entity, so a user's text cannot open a tag in the page.
  EXPECT_EQ(html(false), "<TD NOWRAP >a&lt;b</TD>");
  comments.text = std::string(37, 'x');
  EXPECT_EQ(html(false), "<TD>" + std::string(37, 'x') + "</TD>");
  comments.text = "";
  EXPECT_EQ(html(false), SJ(u8"<TD>　</TD>"));
  // In separate rows the comment leaves the row for the comment line.
  comments.text = "<i>";
  ListHtmlRow row;
  // Not even an empty cell is left in the row: the heading and the escaped text go to the comment
  // line alone.
  EXPECT_EQ(html(true, &row), "");
  EXPECT_EQ(row.commentLine.bytes(), SJ(u8"<B>[結果コメント]</B>　&lt;i&gt;"));
}

}  // namespace
}  // namespace zelq
