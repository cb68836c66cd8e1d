// The list written as laid out on screen, over small hand-made rows. The
// expected outputs are written by hand from the layout rules of each mode.
#include "screens/racelist/output/dlog_list_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/csv_fields.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/output/dlog_list_item_output.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

OS_UD OutRun(const char* race, int horse, int place) {
  OS_UD r;
  const std::string k(race);  // place, year, meeting, day, race number
  r.OSJyoCD = k.substr(0, 2);
  r.OSYear = k.substr(2, 2);
  r.OSKai = k[4];
  r.OSNichi = k[5];
  r.OSRaceNum = k.substr(6, 2);
  r.OSUmaban = std::string(horse < 10 ? "0" : "") + std::to_string(horse);
  r.OSMonth = "06";
  r.OSDay = "01";
  r.OSKakutei = static_cast<uint8_t>(place);
  r.OSNyusen = static_cast<uint8_t>(place);
  r.OSTorokuTosu = 16;
  r.OSKyori = 2000;
  r.OSStatus = kRunLoaded;
  r.OSUma.UXName = "HORSE" + std::to_string(horse);
  r.OSKisi.KCName = "JOCKEY";
  return r;
}

class CommentSource : public ListItemSource {
 public:
  std::string CommentItemText(int item, size_t row) override {
    if (row >= comments.size()) return {};
    return item == 74 || item == 79 ? comments[row] : std::string();
  }
  std::vector<std::string> comments;
};

class ListOutputTest : public ::testing::Test {
 protected:
  ListOutputTest() {
    rows_ = {OutRun("05242111", 3, 1), OutRun("05242102", 12, 5)};
    grid_.rows = &rows_;
    grid_.columns = &cols_;
    view_.grid = &grid_;
    view_.tab = 1;
    view_.state = &state_;
    view_.source = &source_;
    view_.caption = "LIST";
    view_.title = "T<1>";
    view_.sumHeaderLine = "PERIOD";
  }
  std::string Write(int mode, int c0 = -1, int c1 = -1, int r0 = 0, int r1 = 0) {
    StringListSink sink;
    EXPECT_TRUE(WriteListOutput(view_, settings_, sink, mode, c0, c1, r0, r1));
    return sink.bytes;
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_, zen_;
  ListColumns cols_;
  ListGridData grid_;
  ListItemState state_;
  CommentSource source_;
  ListOutputView view_;
  ListOutputSettings settings_;
};

TEST_F(ListOutputTest, FormattedTextWithAndWithoutRulesAndDataOnly) {
  cols_.main = {1, 3, 11};  // 日付 (6), Ｒ (3), 番 (2)
  settings_.ruleLines = true;
  EXPECT_EQ(Write(kListOutText), SJ(u8"+------+---+--+\r\n"
                                    u8"|日付  |Ｒ |番|\r\n"
                                    u8"+------+---+--+\r\n"
                                    u8"|240601|11R| 3|\r\n"
                                    u8"|240601| 2R|12|\r\n"
                                    u8"+------+---+--+\r\n"));
  // Mode 4: data lines only, blank dividers, even with rule lines on.
  EXPECT_EQ(Write(kListOutBare), "240601 11R  3 \r\n240601  2R 12 \r\n");
  settings_.ruleLines = false;
  EXPECT_EQ(Write(kListOutText), SJ(u8"--------------\r\n"
                                    u8"日付   Ｒ  番 \r\n"
                                    u8"--------------\r\n"
                                    u8"240601 11R  3 \r\n"
                                    u8"240601  2R 12 \r\n"
                                    u8"--------------\r\n"));
}

TEST_F(ListOutputTest, RulesFallBeforeThe11thAnd21stRow) {
  rows_.assign(25, OutRun("05242111", 1, 1));
  cols_.main = {11};
  settings_.ruleLines = true;
  const std::string out = Write(kListOutText);
  std::vector<std::string> lines;
  for (size_t at = 0, end; (end = out.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(out.substr(at, end - at));
  }
  ASSERT_EQ(lines.size(), 3u + 25u + 2u + 1u);
  std::vector<size_t> rules;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] == "+--+") rules.push_back(i);
  }
  // Head rules at 0 and 2, data from line 3: rows 1-10, rule, rows 11-20, rule, 21-25, closing.
  EXPECT_EQ(rules, (std::vector<size_t>{0, 2, 13, 24, 30}));
}

TEST_F(ListOutputTest, CsvAndTabTitlesAndFields) {
  cols_.main = {1, 3, 11, 16};
  settings_.csvTitle = true;
  EXPECT_EQ(Write(kListOutCsv), SJ(u8"日付,Ｒ,馬番,芝・ダ,距離,コース区分\r\n"
                                   u8"240601,11,3,芝,2000,\r\n"
                                   u8"240601,2,12,芝,2000,\r\n"));
  EXPECT_EQ(Write(kListOutTab), SJ(u8"日付\tＲ\t馬番\t芝・ダ\t距離\tコース区分\r\n"
                                   u8"240601\t11\t3\t芝\t2000\t\r\n"
                                   u8"240601\t2\t12\t芝\t2000\t\r\n"));
  // A comma inside a value stays in the tab mode.
  cols_.main = {79};
  source_.comments = {"a,b", ""};
  settings_.csvTitle = false;
  EXPECT_EQ(Write(kListOutTab), "\"a,b\"\r\n\r\n");
}

TEST_F(ListOutputTest, TooWideTextIsCutInTextAndWholeInWorkCopy) {
  cols_.main = {79};  // 結果コメントS, 11 bytes
  source_.comments = {SJ(u8"ＡＢＣＤＥＦＧ"), "x"};
  EXPECT_EQ(Write(kListOutBare), SJ(u8"ＡＢＣＤＥ  \r\nx           \r\n"));
  // The work-copy line: runner key, comma, the padded text and its blank
  // quoted (EnvFlag character 16 quotes texts with blanks).
  EXPECT_EQ(Write(kListOutWorkCopy), SJ(u8"0524211103,\"ＡＢＣＤＥＦＧ \"\r\n"
                                        u8"0524210212,\"x           \"\r\n"));
}

TEST_F(ListOutputTest, HtmlEscapesDataAndKeepsItsOwnMarkup) {
  cols_.main = {0, 1, 74};
  rows_[0].OSRowFlag = kRowFlagMarked;
  source_.comments = {"<b>&x", ""};
  const std::string head = HtmlHeader("LIST") + "\r\n<TT><H3>T&lt;1&gt;</H3>\r\n" + HtmlTableTag() + "\r\n";
  const std::string foot = "</TABLE>\r\nPERIOD<BR>\r\n</TT>" + HtmlFooter() + "\r\n";
  EXPECT_EQ(Write(kListOutHtml),
            head + SJ(u8"<TR BGCOLOR=\"silver\"><TH>Ｍ</TH><TH>日付</TH><TH>結果コメント</TH></TR>\r\n"
                      u8"<TR>\r\n<TD ALIGN=\"center\"><FONT COLOR=\"red\">★</FONT></TD><TD>240601</TD>"
                      u8"<TD NOWRAP >&lt;b&gt;&amp;x</TD>\r\n</TR>\r\n"
                      u8"<TR>\r\n<TD>　</TD><TD>240601</TD><TD>　</TD>\r\n</TR>\r\n") +
                foot);
  // Separate comment rows: the date and mark cells span the comment row.
  settings_.separateComments = true;
  EXPECT_EQ(Write(kListOutHtml),
            head + SJ(u8"<TR BGCOLOR=\"silver\"><TH>Ｍ</TH><TH>日付</TH></TR>\r\n"
                      u8"<TR>\r\n<TD ROWSPAN=\"2\"  ALIGN=\"center\"><FONT COLOR=\"red\">★</FONT></TD >"
                      u8"<TD ROWSPAN=\"2\" >240601</TD>\r\n</TR>\r\n"
                      u8"<TR><TD COLSPAN=\"2\"><B>[結果コメント]</B>　&lt;b&gt;&amp;x</TD></TR>\r\n"
                      u8"<TR>\r\n<TD>　</TD><TD>240601</TD>\r\n</TR>\r\n") +
                foot);
}

TEST_F(ListOutputTest, HtmlHeaderCellsOfPreviousRunAndTimeSeriesItems) {
  cols_.main = {1, 74, 39, 216};
  rows_.resize(1);
  settings_.separateComments = true;
  source_.comments = {"c"};
  const std::string out = Write(kListOutHtml);
  // The comment item has no header cell; the previous-run item is pink, the
  // time-series item spans its two cells (the default condition 1 has a
  // timing text).
  EXPECT_NE(out.find(SJ(u8"<TR BGCOLOR=\"silver\"><TH>日付</TH><TH BGCOLOR=\"#FF8080\" >前走レース名</FONT></TH>"
                        u8"<TH COLSPAN=2 >[1] ")),
            std::string::npos)
      << out;
  // "日付" first: its cell spans the comment row, which spans the three header cells.
  EXPECT_NE(out.find("<TR>\r\n<TD ROWSPAN=\"2\" >240601</TD>"), std::string::npos) << out;
  EXPECT_NE(out.find(SJ(u8"<TR><TD COLSPAN=\"3\"><B>[結果コメント]</B>　c</TD></TR>")), std::string::npos) << out;
}

TEST_F(ListOutputTest, ColumnsOfTheTabsAndTheRectangle) {
  cols_.left = {1};
  cols_.main = {3, 11};
  cols_.zen = {38};
  zen_ = rows_;
  zen_[0].OSRaceNum = "07";
  grid_.zenRows = &zen_;
  // Another tab: the main grid alone.
  EXPECT_EQ(Write(kListOutBare), "11R  3 \r\n 2R 12 \r\n");
  // Tab 0 with previous runs: left, main, then the previous-run grid.
  view_.tab = 0;
  state_.zenLoaded = 1;
  EXPECT_EQ(ListOutputColumns(cols_, 0, 1), (std::vector<int>{1, 3, 11, 38}));
  EXPECT_EQ(ListOutputColumns(cols_, 0, 0), (std::vector<int>{1, 3, 11}));
  // Column 3 is the first previous-run column.
  EXPECT_EQ(Write(kListOutBare, 3, 3, 1, 1), " 7R \r\n");
  // A first column below 0 and a last row beyond the grid are clamped.
  EXPECT_EQ(Write(kListOutBare, -5, 1, 2, 99), "240601  2R \r\n");
  // Last row before the first: no data line.
  EXPECT_EQ(Write(kListOutBare, 0, 0, 2, 1), "");
}

TEST_F(ListOutputTest, RowsGoInTheDisplayedOrderWithTheirGridRowNumbers) {
  cols_.main = {97, 3};  // row number, race
  EXPECT_EQ(Write(kListOutCsv), "1,11\r\n2,2\r\n");
  grid_.dateAscending = true;  // newest last
  EXPECT_EQ(Write(kListOutCsv), "1,2\r\n2,11\r\n");
}

TEST_F(ListOutputTest, AFailedWriteStopsTheOutput) {
  struct FailingSink : ListOutputSink {
    bool WriteLine(std::string_view) override { return ++lines < 4; }
    int lines = 0;
  } sink;
  cols_.main = {11};
  rows_.assign(20, OutRun("05242111", 1, 1));
  EXPECT_FALSE(WriteListOutput(view_, settings_, sink, kListOutText, -1, -1, 0, 0));
  EXPECT_EQ(sink.lines, 4);  // three heading lines, then the failed first row
}

TEST_F(ListOutputTest, NameItemsAreFourBytesWider) {
  for (int item : {57, 58, 59, 60, 66, 84, 85, 86, 151, 245}) {
    EXPECT_EQ(ListOutputWidth(item), ListItemWidth(item) + 4) << item;
  }
  EXPECT_EQ(ListOutputWidth(5), ListItemWidth(5));
}

// Every item writes as many CSV fields as its title names, with a previous
// run, without an entry and with an entry that holds no run.
TEST_F(ListOutputTest, EveryItemKeepsItsCsvFieldCount) {
  OS_UD row = OutRun("05242111", 3, 1);
  OS_UD prev = OutRun("05241909", 3, 4);
  OS_UD empty;
  const struct {
    const char* what;
    const OS_UD* prev;
  } kCases[] = {{"with a previous run", &prev}, {"without an entry", nullptr}, {"entry without run", &empty}};
  for (const auto& c : kCases) {
    for (int item = 0; item < kListItemCount; ++item) {
      ListItemOut in{item, &row, c.prev, 0, &state_, &source_};
      const std::string text = ListItemCsvText(in, "\t");
      std::vector<std::string> fields;
      SplitCsvLine(text, fields, true);
      EXPECT_EQ(static_cast<int>(fields.size()), ListItemCsvFieldCount(item)) << c.what << " item " << item
                                                                              << " [" << text << "]";
    }
  }
  EXPECT_EQ(ListItemCsvFieldCount(16), 3);
  EXPECT_EQ(ListItemCsvText(ListItemOut{50, &row, nullptr, 0, &state_, &source_}, ","), ",,");
  row.OSPci = 0;
  EXPECT_EQ(ListItemCsvText(ListItemOut{24, &row, nullptr, 0, &state_, &source_}, ","), ",");
  row.OSPci = 512;
  EXPECT_EQ(ListItemCsvText(ListItemOut{24, &row, nullptr, 0, &state_, &source_}, ",").substr(0, 5), "51.2,");
}

}  // namespace
}  // namespace zelq
