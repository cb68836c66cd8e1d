// The summary output over hand-made groups: headings, rule lines, row
// colours, empty cells, units, the modes' separators and the group
// captions of single kinds. Every expected text is written from the rules
// of the output, not taken from it.
#include "screens/racelist/output/dlog_sum_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/output/dlog_sum_group_captions.h"
#include "screens/racelist/output/dlog_sum_output_items.h"
#include "screens/racelist/dlog_sum_row_colours.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

TDLDosu Group(std::string key, Dosu place, int64_t prize = 0) {
  TDLDosu g;
  g.key = std::move(key);
  g.place = place;
  g.prize = prize;
  return g;
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  size_t from = 0;
  while (from < bytes.size()) {
    const size_t end = bytes.find("\r\n", from);
    lines.push_back(bytes.substr(from, end - from));
    from = end + 2;
  }
  return lines;
}

class SumOutputTest : public ::testing::Test {
 protected:
  SumOutputTest() {
    e_.period = {1, "240224", "240601"};
    view_.engine = &e_;
    view_.columns = &columns_;
    view_.caption = SJ(u8"戦歴");
    view_.title = SJ(u8"全出走馬");
    view_.kindPanel = SJ(u8"月");
  }
  std::string Write(int mode, int firstRow = 0, int lastRow = 0) {
    StringListSink sink;
    EXPECT_TRUE(WriteSummaryOutput(view_, settings_, sink, mode, -1, -1, firstRow, lastRow));
    return sink.bytes;
  }
  test::TestVlm env_;
  SumEngine e_;
  std::vector<int> columns_;
  SumOutputView view_;
  SumOutputSettings settings_;
};

// The month kind: rows 12 to 14, where the band of rows 13-16 begins.
TEST_F(SumOutputTest, MonthKindRulesFollowTheBandsAndHtmlRowsTakeTheirColour) {
  e_.kind = 4;
  for (int i = 1; i <= 14; ++i) e_.groups.push_back(Group("M" + std::to_string(i), {1, 0, 0, 0, 0, i - 1}));
  columns_ = {1, 29};
  settings_.ruleLines = true;
  EXPECT_EQ(Write(kListOutText, 12, 14), SJ(u8"◆月別集計\r\n"
                                            u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
                                            u8"+--------+------+\r\n"
                                            u8"|月      |  総数|\r\n"
                                            u8"+--------+------+\r\n"
                                            u8"|M12     |    12|\r\n"
                                            u8"+--------+------+\r\n"
                                            u8"|M13     |    13|\r\n"
                                            u8"|M14     |    14|\r\n"
                                            u8"+--------+------+\r\n"));
  // Without rules: blanks between the cells and a plain rule.
  settings_.ruleLines = false;
  EXPECT_EQ(Write(kListOutText, 12, 13), SJ(u8"◆月別集計\r\n"
                                            u8"  集計期間：2024. 2.24 ～ 2024. 6. 1\r\n"
                                            u8"----------------\r\n"
                                            u8"月         総数 \r\n"
                                            u8"----------------\r\n"
                                            u8"M12          12 \r\n"
                                            u8"M13          13 \r\n"
                                            u8"----------------\r\n"));
  // Row 13 is light green (#80FF80): its row tag is followed at once by the first cell.
  EXPECT_EQ(Write(kListOutHtml, 12, 13),
            HtmlHeader(SJ(u8"戦歴")) + "\r\n" + SJ(u8"<TT><H3>全出走馬　　月別集計</H3>\r\n") + HtmlTableTag() +
                "\r\n" + SJ(u8"<TR BGCOLOR=\"silver\"><TH>月</TH><TH>  総数</TH></TR>\r\n"
                            u8"<TR>\r\n<TD NOWRAP  ALIGN=\"center\">M12</TD><TD ALIGN=\"right\">12</TD>\r\n</TR>\r\n"
                            u8"<TR BGCOLOR=\"#80ff80\"><TD NOWRAP  ALIGN=\"center\">M13</TD>"
                            u8"<TD ALIGN=\"right\">13</TD>\r\n</TR>\r\n"
                            u8"</TABLE>\r\n"
                            u8"集計期間：2024. 2.24 ～ 2024. 6. 1<BR>\r\n"
                            u8"</TT>") +
                HtmlFooter() + "\r\n");
}

TEST_F(SumOutputTest, JockeyKindRulesEveryTenRowsOfTheWrittenRange) {
  e_.kind = 1;
  for (int i = 0; i < 30; ++i) e_.groups.push_back(Group("99999", {0, 0, 0, 0, 0, 1}));
  columns_ = {29};
  settings_.ruleLines = true;
  const std::vector<std::string> lines = Lines(Write(kListOutText, 3, 27));
  // Heading (2 lines), rule, column heading, rule; then 25 rows and two rules.
  ASSERT_EQ(lines.size(), 2u + 3u + 25u + 2u + 1u);
  std::vector<int> rulesBefore;
  int written = 0;
  for (size_t i = 5; i + 1 < lines.size(); ++i) {
    if (lines[i][0] == '+') rulesBefore.push_back(written + 1);
    else ++written;
  }
  EXPECT_EQ(rulesBefore, (std::vector<int>{11, 21}));
}

TEST_F(SumOutputTest, AGroupWithoutRunsWritesEmptyMeasuresAndZeroCounts) {
  e_.kind = 4;
  e_.groups = {Group("M1", {0, 0, 0, 0, 0, 0})};
  e_.totals = {10, 2, 5, 100};
  // 勝率, データ数シェア, 平均着順, １着, 総数, １人気率.
  columns_ = {3, 11, 15, 22, 29, 43};
  EXPECT_EQ(Lines(Write(kListOutBare)), (std::vector<std::string>{"                        0      0   0.0  "}));
  EXPECT_EQ(Write(kListOutCsv), ",,,0,0,0.0\r\n");
  EXPECT_NE(Write(kListOutHtml).find(SJ(u8"\r\n<TR>\r\n<TD>　</TD><TD>　</TD><TD>　</TD><TD ALIGN=\"right\">0</TD>"
                                        u8"<TD ALIGN=\"right\">0</TD><TD>　</TD>\r\n</TR>\r\n</TABLE>")),
            std::string::npos);
}

TEST_F(SumOutputTest, UnitsFollowTheNumbersOnlyWhenChecked) {
  e_.kind = 4;
  e_.groups = {Group("M1", {1, 0, 0, 0, 0, 7}, 1234)};
  columns_ = {3, 8};
  EXPECT_EQ(Write(kListOutCsv), "12.5,1234\r\n");
  settings_.units = true;
  EXPECT_EQ(Write(kListOutCsv), SJ(u8"12.5%,1234万円\r\n"));
  // The prize total is cut to its ten bytes at a character boundary.
  EXPECT_EQ(Write(kListOutBare), SJ(u8" 12.5%    1234万  \r\n"));
}

TEST_F(SumOutputTest, TabTextKeepsTheCommaOfATwoPartTitleAndModeFourHasNoRules) {
  e_.kind = 45;
  e_.groups = {Group("0100100501", {1, 0, 0, 0, 0, 0})};
  columns_ = {29};
  settings_.csvTitle = true;
  EXPECT_EQ(Write(kListOutTab), SJ(u8"総データ数\r\n1\r\n"));
  columns_ = {29, 1};
  EXPECT_EQ(Lines(Write(kListOutTab))[0], SJ(u8"総データ数\t騎手,調教師"));
  settings_.ruleLines = true;
  columns_ = {29};
  EXPECT_EQ(Write(kListOutBare), "     1 \r\n");
}

// The lines the drill-down's work-data copy takes: one per selected row,
// no heading and no rule even where the ruled text would put one (before
// the eleventh row of a jockey range).
TEST_F(SumOutputTest, DataLinesAreOnePerRowWithoutRules) {
  e_.kind = 1;
  for (int n = 1; n <= 14; ++n) e_.groups.push_back(Group("0100" + std::to_string(n), {0, 0, 0, 0, 0, n}));
  columns_ = {29};
  settings_.ruleLines = true;
  std::vector<std::string> expected;
  for (int n = 2; n <= 13; ++n) expected.push_back(std::string(n < 10 ? "     " : "    ") + std::to_string(n) + " ");
  EXPECT_EQ(SummaryDataLines(view_, settings_, 0, 0, 2, 13), expected);
  EXPECT_EQ(SummaryDataLines(view_, settings_, 0, 0, 5, 5), std::vector<std::string>{"     5 "});
  // Rows past the grid are cut off, not padded.
  EXPECT_EQ(SummaryDataLines(view_, settings_, 0, 0, 13, 20).size(), 2u);
}

TEST_F(SumOutputTest, TheRectangleIsClampedToTheGrid) {
  e_.kind = 4;
  for (int i = 1; i <= 6; ++i) e_.groups.push_back(Group("M" + std::to_string(i), {i, 0, 0, 0, 0, 0}));
  columns_ = {1, 22, 29};
  const auto write = [&](int c0, int c1, int r0, int r1) {
    StringListSink sink;
    EXPECT_TRUE(WriteSummaryOutput(view_, settings_, sink, kListOutCsv, c0, c1, r0, r1));
    return sink.bytes;
  };
  // Rows beyond the grid are cut to its last row; the columns picked are 1..1.
  EXPECT_EQ(write(1, 1, 5, 99), "5\r\n6\r\n");
  // A negative last column is the last one, a first row below 1 the first.
  EXPECT_EQ(write(2, -1, 0, 2), "1\r\n2\r\n");
  // A last row below 1 is the last row; a first column beyond the grid the last column.
  EXPECT_EQ(write(7, 9, 6, 0), "6\r\n");
  // The whole grid.
  StringListSink sink;
  EXPECT_TRUE(WriteWholeSummary(view_, settings_, sink, kListOutCsv));
  EXPECT_EQ(sink.bytes, "M1,1,1\r\nM2,2,2\r\nM3,3,3\r\nM4,4,4\r\nM5,5,5\r\nM6,6,6\r\n");
}

// A sink that fails at its n-th line.
struct FailingSink : ListOutputSink {
  explicit FailingSink(int n) : left(n) {}
  bool WriteLine(std::string_view) override { return --left > 0; }
  int left;
};

TEST_F(SumOutputTest, AFailedWriteEndsTheOutput) {
  e_.kind = 4;
  for (int i = 1; i <= 3; ++i) e_.groups.push_back(Group("M", {1, 0, 0, 0, 0, 0}));
  columns_ = {1, 29};
  for (const int mode : {kListOutText, kListOutCsv, kListOutHtml}) {
    FailingSink sink(3);
    EXPECT_FALSE(WriteWholeSummary(view_, settings_, sink, mode)) << mode;
    EXPECT_EQ(sink.left, 0) << mode;  // nothing written after the failure
  }
}

TEST_F(SumOutputTest, TheHorseKindEndsWithItsSixTotalLines) {
  e_.kind = 3;
  e_.groups = {Group(SJ(u8" タリー１"), {1, 0, 0, 0, 0, 0})};
  columns_ = {29};
  view_.horseTotals = {"3", "1", " 33.3%", SJ(u8"50万円"), "1600.0", "1700.0"};
  const std::vector<std::string> lines = Lines(Write(kListOutText));
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 6, lines.end()),
            (std::vector<std::string>{"-------", SJ(u8"出走頭数  3 頭"), SJ(u8"勝馬頭数  1 頭"), SJ(u8"勝馬率    33.3%"),
                                      SJ(u8"1頭当賞金  50万円"), SJ(u8"平均勝利距離  1600.0"),
                                      SJ(u8"平均連対距離  1700.0")}));
  // Other kinds close with the rule alone.
  e_.kind = 4;
  EXPECT_EQ(Lines(Write(kListOutText)).back(), "-------");
}

TEST_F(SumOutputTest, ACaptionLongerThanItsColumnIsCutAtACharacterBoundary) {
  e_.kind = 13;  // 13 bytes
  e_.groups = {Group(SJ(u8"あいうえおかき"), {1, 0, 0, 0, 0, 0})};
  columns_ = {1};
  EXPECT_EQ(Write(kListOutBare), SJ(u8"あいうえおか  \r\n"));
}

struct CaptionCase {
  int kind;
  const char8_t* key;
  int keyNum;
  const char8_t* text;
  const char8_t* csv;
};

TEST_F(SumOutputTest, CaptionsOfSingleKinds) {
  const CaptionCase cases[] = {
      {56, u8"999005", 0, u8"(チェック無し)    xType[06]", u8"(チェック無し),Type[06]"},
      {76, u8"z-----z-----", 0, u8" ﾁｪｯｸ無 x ﾁｪｯｸ無 ", u8"チェック無し,チェック無し"},
      {81, u8"0003", 0, u8"Type無しxType[03]", u8"Type無し,Type[03]"},
      {92, u8"", 0, u8"(不明)", u8"(不明)"},
      {92, u8"20240601", 0, u8"2024. 6. 1 週", u8"2024. 6. 1週"},
      {93, u8"", 0, u8"(不明)", u8"(不明)"},
      {147, u8";@SD ,ゼルク", 0, u8"ゼルク", u8"ゼルク"},
      {147, u8";@sd一番,二番", 0, u8"一番", u8"一番"},
      {148, u8";@SD , ", 0, u8",", u8"\",\""},
      {61, u8"(無し)", 0, u8"(無し)", u8"(無し)"},
      {61, u8"%3◎本命", 0, u8"◎本", u8"◎本"},
      {22, u8"<i>&", 0, u8"<i>&", u8"<i>&"},
      {7, u8"1600m", 0, u8"1600m", u8"1600m"},
  };
  for (const CaptionCase& k : cases) {
    SumCaptionContext c;
    c.kind = k.kind;
    TDLDosu g = Group(detail::SjisFromU8(k.key), {});
    g.keyNum = k.keyNum;
    EXPECT_EQ(SumCaptionText(g, c), detail::SjisFromU8(k.text)) << k.kind << " " << detail::SjisFromU8(k.key);
    EXPECT_EQ(SumCaptionCsv(g, c), detail::SjisFromU8(k.csv)) << k.kind << " " << detail::SjisFromU8(k.key);
  }
}

TEST_F(SumOutputTest, HtmlCaptionsEscapeTheKeyAndKeepTheirColours) {
  SumCaptionContext c;
  c.kind = 22;
  EXPECT_EQ(SumCaptionHtml(Group("<i>&", {}), 1, c).bytes(), "<TD NOWRAP >&lt;i&gt;&amp;</TD>");
  c.kind = 89;
  EXPECT_EQ(SumCaptionHtml(Group("<b>", {}), 1, c).bytes(), "<TD NOWRAP >&lt;b&gt;</TD>");
  // A key of the other kinds is data as well.
  c.kind = 7;
  EXPECT_EQ(SumCaptionHtml(Group("a<b", {}), 1, c).bytes(), "<TD NOWRAP >a&lt;b</TD>");
  // Kind 76: the code is a colour value ($BBGGRR), written #RRGGBB.
  c.kind = 76;
  EXPECT_EQ(SumCaptionHtml(Group("0000ffz-----", {}), 1, c).bytes(),
            SJ(u8"<TD NOWRAP  BGCOLOR=\"#ff0000\">[0000ff]</TD><TD>×</TD><TD NOWRAP >チェック無し</TD>"));
  // Kind 117 without a four-character code: one cell over both columns.
  c.kind = 117;
  EXPECT_EQ(SumCaptionHtml(Group("x&y", {}), 1, c).bytes(),
            "<TD COLSPAN=\"2\" NOWRAP  BGCOLOR=\"#ffff80\">x&amp;y</TD>");
  // An empty caption writes no cell.
  c.kind = 7;
  EXPECT_EQ(SumCaptionHtml(Group("", {}), 1, c).bytes(), "");
}

struct HtmlCase {
  int kind;
  const char8_t* key;
  int row;
  const char8_t* html;
};

TEST_F(SumOutputTest, HtmlCaptionColoursByKind) {
  const HtmlCase cases[] = {
      {35, u8"ゼルクG1記念", 1, u8"<TD NOWRAP ><FONT COLOR=\"red\">ゼルクG1記念</FONT></TD>"},
      {46, u8"ゼルク不明杯", 1, u8"<TD NOWRAP ><FONT COLOR=\"maroon\">ゼルク不明杯</FONT></TD>"},
      {12, u8"東京　芝1600", 1, u8"<TD NOWRAP ><FONT COLOR=\"blue\">東京　芝1600</FONT></TD>"},
      {37, u8"中山　障3000", 1, u8"<TD NOWRAP ><FONT COLOR=\"green\">中山　障3000</FONT></TD>"},
      {92, u8"20240601", 1, u8"<TD NOWRAP ><FONT COLOR=\"red\">2024. 6. 1 週</FONT></TD>"},
      {99, u8"20240504", 1, u8"<TD NOWRAP ><FONT COLOR=\"blue\">2024. 5. 4 週</FONT></TD>"},
      {93, u8"20240601", 1, u8"<TD NOWRAP ><FONT COLOR=\"blue\">2024. 6. 1</FONT></TD>"},
      {100, u8"20240602", 1, u8"<TD NOWRAP ><FONT COLOR=\"red\">2024. 6. 2</FONT></TD>"},
      {11, u8"良", 3, u8"<TD ALIGN=\"center\" BGCOLOR=\"aqua\">良</TD>"},
      {11, u8"良", 2, u8"<TD NOWRAP  ALIGN=\"center\">良</TD>"},
      {147, u8";@SD ,ゼルク", 1, u8"<TD NOWRAP ><FONT COLOR=\"blue\">ゼルク</FONT></TD>"},
      {149, u8"ゼルク", 1, u8"<TD NOWRAP >ゼルク</TD>"},
      {22, u8"不明", 1, u8"<TD NOWRAP ><FONT COLOR=\"red\">不明</FONT></TD>"},
      {36, u8"00000", 1, u8"<TD NOWRAP ><FONT COLOR=\"green\">地方・他</FONT></TD>"},
      {36, u8"◆乗替り", 1, u8"<TD NOWRAP >◆乗替り</TD>"},
      {61, u8"(無し)", 1, u8"<TD NOWRAP >(無し)</TD>"},
      {138, u8"1→1", 1, u8"<TD NOWRAP  ALIGN=\"right\">1→1</TD>"},
  };
  for (const HtmlCase& k : cases) {
    SumCaptionContext c;
    c.kind = k.kind;
    EXPECT_EQ(SumCaptionHtml(Group(detail::SjisFromU8(k.key), {}), k.row, c).bytes(), detail::SjisFromU8(k.html))
        << k.kind << " " << k.row;
  }
}

TEST_F(SumOutputTest, WidthsTitlesAndBands) {
  EXPECT_EQ(SumCaptionWidth(1), 8);
  EXPECT_EQ(SumCaptionWidth(3), 21);
  EXPECT_EQ(SumCaptionWidth(56), 38);
  EXPECT_EQ(SumCaptionWidth(68), 33);
  EXPECT_EQ(SumCaptionWidth(101), 4);
  EXPECT_EQ(SumCaptionWidth(155), 10);
  EXPECT_EQ(SumCsvGroupTitle(45), SJ(u8"騎手,調教師"));
  EXPECT_EQ(SumCsvGroupTitle(1), "");
  EXPECT_EQ(SumOutputItemWidth(2, 4, 3), 20);
  EXPECT_EQ(SumOutputItemWidth(10, 4, 3), 9);
  EXPECT_EQ(SumOutputCsvTitle(34), SJ(u8"起走レースID(16桁)"));
  // Kind 9: row 40 light orange amid the light green of 31 and above.
  Color c = 0;
  SumCellStyle(9, 40, c, {});
  EXPECT_EQ(c, ColorFromRgb(0xFFC080));
  c = 0;
  SumCellStyle(9, 41, c, {});
  EXPECT_EQ(c, ColorFromRgb(0x80FF80));
  // Kind 36: a text neither of the two nor with "→" keeps its colour.
  c = 7;
  SumCellStyle(36, 1, c, SJ(u8"騎手1001"));
  EXPECT_EQ(c, 7u);
  SumCellStyle(36, 1, c, SJ(u8"◆乗替り"));
  EXPECT_EQ(c, ColorFromRgb(0x80FFFF));
  // Kinds banded by text are one band for the rule lines.
  EXPECT_TRUE(SameStyleAsPrevRow(36, 5));
  EXPECT_FALSE(SameStyleAsPrevRow(4, 13));
  EXPECT_TRUE(SameStyleAsPrevRow(4, 14));
}

}  // namespace
}  // namespace zelq
