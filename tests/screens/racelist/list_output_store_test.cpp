// The list output over the three-day fixture store on a user tab: the first
// three rows of 2024-06-01 東京 R2 in each mode. Written by hand from the
// stored runners (horse n: "タリー" + n, time 1:34.5 + n/10 s, popularity n; the
// names come padded with full-width blanks, as the data service writes them, and
// the blank-removal option of the settings takes them away).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/output/list_output.h"
#include "sum_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

class ListOutputStoreTest : public ::testing::Test {
 protected:
  ListOutputStoreTest() {
    rows_ = test::StoreSumFixtureRows();
    std::array<std::string, kListUserTabCount> layouts;
    // 日付, 開催, Ｒ, 馬番, 馬名, 着順, 走破タイム, 人気.
    layouts[0] = "101102103111105115120114";
    columns_ = BuildListColumns(kListFirstUserTab, layouts, ListColumnState{});
    grid_.rows = &rows_;
    grid_.columns = &columns_;
    view_.grid = &grid_;
    view_.tab = kListFirstUserTab;
    view_.state = &state_;
    view_.source = &source_;
    view_.caption = SJ(u8"戦歴");
    view_.title = SJ(u8"全出走馬");
    view_.sumHeaderLine = SJ(u8"集計期間：20240224 ～ 20240601");
  }
  std::string Write(int mode, int c0 = -1, int c1 = -1) {
    StringListSink sink;
    EXPECT_TRUE(WriteListOutput(view_, settings_, sink, mode, c0, c1, 1, 3));
    return sink.bytes;
  }
  test::TestVlm env_;
  std::vector<OS_UD> rows_;
  ListColumns columns_;
  ListGridData grid_;
  ListItemState state_;
  ListItemSource source_;
  ListOutputView view_;
  ListOutputSettings settings_;
};

TEST_F(ListOutputStoreTest, FormattedTextAndCsvOfAUserTab) {
  ASSERT_GE(rows_.size(), 3u);
  settings_.ruleLines = true;
  EXPECT_EQ(Write(kListOutText),
            SJ(u8"+------+----+---+--+-------------------+--+----+--+\r\n"
               u8"|日付  |開催|Ｒ |番| 馬名              |着|ﾀｲﾑ |人|\r\n"
               u8"+------+----+---+--+-------------------+--+----+--+\r\n"
               u8"|240601|3東1| 2R| 1| タリー１          |１|1346| 1|\r\n"
               u8"|240601|3東1| 2R| 2| タリー２          |２|1347| 2|\r\n"
               u8"|240601|3東1| 2R| 3| タリー３          |３|1348| 3|\r\n"
               u8"+------+----+---+--+-------------------+--+----+--+\r\n"));
  EXPECT_EQ(Write(kListOutBare),
            SJ(u8"240601 3東1  2R  1  タリー１           １ 1346  1 \r\n"
               u8"240601 3東1  2R  2  タリー２           ２ 1347  2 \r\n"
               u8"240601 3東1  2R  3  タリー３           ３ 1348  3 \r\n"));
  settings_.csvTitle = true;
  EXPECT_EQ(Write(kListOutCsv), SJ(u8"日付,開催,Ｒ,馬番,馬名,着順,走破タイム,人気\r\n"
                                   u8"240601,3東1,2,1,タリー１,１,1346,1\r\n"
                                   u8"240601,3東1,2,2,タリー２,２,1347,2\r\n"
                                   u8"240601,3東1,2,3,タリー３,３,1348,3\r\n"));
  EXPECT_EQ(Write(kListOutTab), SJ(u8"日付\t開催\tＲ\t馬番\t馬名\t着順\t走破タイム\t人気\r\n"
                                   u8"240601\t3東1\t2\t1\tタリー１\t１\t1346\t1\r\n"
                                   u8"240601\t3東1\t2\t2\tタリー２\t２\t1347\t2\r\n"
                                   u8"240601\t3東1\t2\t3\tタリー３\t３\t1348\t3\r\n"));
  // The work-copy lines of the horse-name column.
  EXPECT_EQ(Write(kListOutWorkCopy, 4, 4), SJ(u8"0524310201,\" タリー１           \"\r\n"
                                              u8"0524310202,\" タリー２           \"\r\n"
                                              u8"0524310203,\" タリー３           \"\r\n"));
}

TEST_F(ListOutputStoreTest, HtmlOfAUserTab) {
  const std::string head = HtmlHeader(SJ(u8"戦歴")) + SJ(u8"\r\n<TT><H3>全出走馬</H3>\r\n") + HtmlTableTag() + "\r\n";
  const std::string foot = SJ(u8"</TABLE>\r\n集計期間：20240224 ～ 20240601<BR>\r\n</TT>") + HtmlFooter() + "\r\n";
  const struct {
    const char8_t* place;  // 着順 in full width, with its background
    const char* back;
  } kRows[] = {{u8"１", "yellow"}, {u8"２", "aqua"}, {u8"３", "lime"}};
  std::string rows;
  for (int n = 1; n <= 3; ++n) {
    const std::string place = detail::SjisFromU8(kRows[n - 1].place);
    const std::string half = std::to_string(n);
    rows += "<TR>\r\n<TD>240601</TD>" + SJ(u8"<TD NOWRAP >3東1</TD>") + "<TD NOWRAP  ALIGN=\"right\">2R</TD>" +
            "<TD ALIGN=\"right\">" + half + "</TD>" + SJ(u8"<TD NOWRAP >タリー") + place + "</TD>" +
            "<TD ALIGN=\"center\" BGCOLOR=\"" + kRows[n - 1].back + "\">" + place + "</TD>" +
            "<TD ALIGN=\"center\">134" + std::to_string(5 + n) + "</TD>" + "<TD ALIGN=\"right\">" + half +
            "</TD>\r\n</TR>\r\n";
  }
  EXPECT_EQ(Write(kListOutHtml),
            head +
                SJ(u8"<TR BGCOLOR=\"silver\"><TH>日付</TH><TH>開催</TH><TH>Ｒ</TH><TH>馬番</TH><TH>馬名</TH>"
                   u8"<TH>着順</TH><TH>走破タイム</TH><TH>人気</TH></TR>\r\n") +
                rows + foot);
}

// "基本" with previous runs: each row's previous run is the horse's next
// older row of the list (2024-06-01 東京 R1's horses 1-8 ran in 2024-02-24
// 東京 R1; horses 9-12 have an entry without a run).
TEST_F(ListOutputStoreTest, PreviousRunGridOfTheFirstTab) {
  std::vector<OS_UD> zen(rows_.size());
  for (size_t i = 0; i < rows_.size(); ++i) {
    for (size_t j = i + 1; j < rows_.size(); ++j) {
      if (rows_[j].OSUma.UXCode.view() == rows_[i].OSUma.UXCode.view()) {
        zen[i] = rows_[j];
        break;
      }
    }
  }
  grid_.zenRows = &zen;
  state_.zenLoaded = 1;
  ListColumnState cs;
  cs.zenLoaded = true;
  columns_ = BuildListColumns(0, {}, cs);
  view_.tab = 0;
  const std::vector<int> items = ListOutputColumns(columns_, 0, 1);
  const int first = static_cast<int>(columns_.left.size() + columns_.main.size());
  ASSERT_EQ(items[static_cast<size_t>(first)], 35);
  settings_.ruleLines = true;
  // Grid rows 22 and 23: horses 8 and 9 of 2024-06-01 東京 R1; columns 前日付, 開催, Ｒ.
  StringListSink text;
  ASSERT_TRUE(WriteListOutput(view_, settings_, text, kListOutText, first + 1, first + 3, 22, 23));
  EXPECT_EQ(text.bytes, SJ(u8"+------+----+---+\r\n"
                           u8"|前日付|開催|Ｒ |\r\n"
                           u8"+------+----+---+\r\n"
                           u8"|240224|1東1| 1R|\r\n"
                           u8"|      |    |   |\r\n"
                           u8"+------+----+---+\r\n"));
  StringListSink html;
  ASSERT_TRUE(WriteListOutput(view_, settings_, html, kListOutHtml, first + 1, first + 3, 22, 23));
  EXPECT_NE(html.bytes.find(SJ(u8"<TR BGCOLOR=\"silver\"><TH BGCOLOR=\"#FF8080\" >前走日付</FONT></TH>"
                               u8"<TH BGCOLOR=\"#FF8080\" >前走開催</FONT></TH>"
                               u8"<TH BGCOLOR=\"#FF8080\" >前走Ｒ</FONT></TH></TR>\r\n"
                               u8"<TR>\r\n<TD>240224</TD><TD BGCOLOR=\"yellow\">1東1</TD>"
                               u8"<TD NOWRAP  ALIGN=\"right\">1R</TD>\r\n</TR>\r\n"
                               u8"<TR>\r\n<TD>　</TD><TD>　</TD><TD>　</TD>\r\n</TR>\r\n")),
            std::string::npos)
      << html.bytes;
}

}  // namespace
}  // namespace zelq
