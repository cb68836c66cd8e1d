// The trade-price list's screen images: the CSV title line of a tab, rows
// in the grid's order and direction with their "No.", the 10,000-yen unit,
// a check horse's comment quoted in CSV and escaped in HTML, and a stopped
// HTML output that still closes its page.
#include "screens/extras/trade_prices/seri_outputs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "foundation/html_pieces.h"
#include "seri_fixture.h"
#include "support/sjis_text.h"
#include "support/stop_at_keep_alive.h"
#include "userdata/check_horses.h"
#include "userdata/check_lists_state.h"

namespace zelq {
namespace {

using test::S;

constexpr int kCommentTab = 3;
constexpr int kResultsTab = 2;

class SeriOutputsTest : public test::SeriFixture {
 protected:
  // Stores three trades but only two horse records, so 22100002 has no name to show. By price the
  // grid order is 22100001, 22100003, 22100002, which the expected lines of all tests follow.
  void SetUp() override {
    test::SeriHorse a;
    a.key = "22100001";
    a.name = S("ゼルクホース");
    AddHorse(a);
    test::SeriHorse c;
    c.key = "22100003";
    c.name = S("ニドウリ");
    AddHorse(c);
    Add(Trade("22100001", 30000000));
    Add(Trade("22100002", 10000000));
    Add(Trade("22100003", 20000000));
    // A check horse whose comment holds a comma, a quote, "<" and "&".
    std::filesystem::create_directories(env_.dir() / "config");
    // The line has no separators: eight characters of key, six of date, one of type, then the
    // comment up to the line end. The date 240501 appears in the output as "2024. 5. 1".
    std::ofstream(env_.dir() / "config" / "CHECKUMA.LST", std::ios::binary) << "22100001"
                                                                            << "240501"
                                                                            << "3"
                                                                            << "a,\"b\"<c&d"
                                                                            << "\r\n";
    // The file has to exist before this call, which reads it into the shared check list.
    CheckHorses().LoadCheckHorseList();
    list.SortColumn = 0;
    list.LoadSaleYear(2024, {}, 2024);
    list.Tab = kCommentTab;
    list.SelectTabColumns();
    list.SortByColumn(5);  // the highest price first
  }
  // The birth year 2022 and the default sale day in July 2024 give the "2歳" of the expected rows.
  static test::Trade Trade(const char* key, long long price) {
    test::Trade t;
    t.key = key;
    t.birthYear = 2022;
    t.price = price;
    return t;
  }
  // Runs one output with the fixture's current switches, so a test sets csvTitle and manPrice
  // before calling. Each call of the sink becomes one entry; an HTML row is a single entry
  // although it contains line breaks.
  std::vector<std::string> Write(bool html) {
    std::vector<std::string> lines;
    SeriOutputs out(list, [&lines](const std::string& l) { lines.push_back(l); });
    out.csvTitle = csvTitle;
    out.manPrice = manPrice;
    out.title = S("市場取引価格一覧");
    out.Write(html);
    return lines;
  }
  SeriList list;
  bool csvTitle = false, manPrice = false;
};

TEST_F(SeriOutputsTest, CsvRowsFollowTheGrid) {
  const std::string type = CheckHorseList::CheckHorseTypeName(3);
  const std::vector<std::string> lines = Write(false);
  // With the title switched off there is one line for each trade. The comment with a comma is
  // enclosed in quotes and its inner quotes are doubled, while "<" and "&" stay as they are in
  // CSV.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], S("1,2024. 7. 8,セレクトセール,2歳,ゼルクホース,") + type +
                          S(",30000000円,牡,2,,2024. 5. 1,\"a,\"\"b\"\"<c&d\""));
  EXPECT_EQ(lines[1], S("2,2024. 7. 8,セレクトセール,2歳,ニドウリ,,20000000円,牡,2,,,"));
  // Without a horse record the name is the full registration number in brackets and the sex is
  // "？".
  EXPECT_EQ(lines[2], S("3,2024. 7. 8,セレクトセール,2歳,(2022100002),,10000000円,？,2,,,"));
  // Reversed, the file starts with the last row and still numbers from 1.
  list.SortByColumn(5);
  manPrice = true;
  csvTitle = true;
  const std::vector<std::string> reversed = Write(false);
  ASSERT_EQ(reversed.size(), 4u);
  EXPECT_EQ(reversed[0], S("No.,開催開始日,市場名,取引時年齢,馬名,チェックタイプ,市場取引価格,"
                           "現在性,現在年齢,馬コメント,チェック日,チェック馬コメント"));
  EXPECT_EQ(reversed[1], S("1,2024. 7. 8,セレクトセール,2歳,(2022100002),,1000万円,？,2,,,"));
  EXPECT_TRUE(reversed[3].starts_with(S("3,2024. 7. 8,セレクトセール,2歳,ゼルクホース,")))
      << reversed[3];
}

TEST_F(SeriOutputsTest, TheResultsTabsTitleHasTwentyOneFields) {
  list.Tab = kResultsTab;
  list.SelectTabColumns();
  // Only the title line is requested, so the output gets an empty sink; writing rows with it would
  // need a real one.
  SeriOutputs out(list, {});
  EXPECT_EQ(out.CsvTitleLine(),
            S("No.,開催開始日,市場名,取引時年齢,馬名,チェックタイプ,現在性,現在年齢,現在の状態,"
              "市場取引価格,現在の収得賞,現在の本賞金,価格本賞金差,価格本賞金比,1着数,2着数,3着数,"
              "着外数,現在所属,現在調教師,現在の馬主"));
  list.Mode = kSeriByMarket;
  list.SelectTabColumns();
  // The same object gives a different title after the list changes, because it looks at the list
  // at the time of the call. The titles contain no commas, so commas plus one is the number of
  // fields.
  const std::string market = out.CsvTitleLine();
  EXPECT_EQ(std::count(market.begin(), market.end(), ',') + 1, 20);
}

TEST_F(SeriOutputsTest, HtmlEscapesTheDataAndKeepsItsMarkup) {
  const std::vector<std::string> lines = Write(true);
  // Guards the fixed indexes below. Entries 0 to 3 come before the data and the rows start at 4,
  // in grid order, so entry 5 is 22100003, which has no comment.
  ASSERT_GE(lines.size(), 8u);
  EXPECT_EQ(lines[0], HtmlHeader(S("市場取引価格一覧")));
  EXPECT_EQ(lines[1], S("<H3>市場取引価格一覧</H3>"));
  EXPECT_EQ(lines[3], S("<TR BGCOLOR=\"silver\"><TH> No.</TH><TH>開催開始日</TH><TH>市場名</TH>"
                        "<TH>取齢</TH><TH>馬名</TH><TH>Ｃ</TH><TH>市場取引価格</TH><TH>性齢</TH>"
                        "<TH>馬コメント</TH><TH>ﾁｪｯｸ日</TH><TH>チェック馬コメント</TH></TR>"));
  // The check horse's comment is text, not markup; an empty comment a blank cell.
  EXPECT_TRUE(lines[4].starts_with("<TR>\r\n")) << lines[4];
  // In HTML the quotes stay as they are, and only "<" and "&" are replaced in this comment.
  EXPECT_NE(lines[4].find("<TD>a,\"b\"&lt;c&amp;d"), std::string::npos) << lines[4];
  EXPECT_NE(lines[5].find(S("<TD>　</TD>")), std::string::npos);
  EXPECT_TRUE(lines[4].ends_with("\r\n</TR>"));
  // The closing entries are counted from the end, so they hold for any number of rows.
  EXPECT_EQ(lines[lines.size() - 3], "</TABLE>");
  EXPECT_EQ(lines[lines.size() - 2], S(" ソート状態 : 市場取引価格順<BR>"));
  EXPECT_EQ(lines.back(), HtmlFooter());
}

TEST_F(SeriOutputsTest, AStoppedHtmlOutputStillEndsItsPage) {
  test::StopAtKeepAlive stop;
  ProgressSink& sink = vlm().progress();
  vlm().set_progress(stop);
  std::vector<std::string> lines;
  SeriOutputs out(list, [&lines](const std::string& l) { lines.push_back(l); });
  // The false result reports the stop, yet the closing entries are still delivered. A full run
  // would give 4 + 3 + 3 = 10 entries; here two rows are missing, which leaves 8.
  EXPECT_FALSE(out.Write(true));
  vlm().set_progress(sink);
  // The head, one row, the end.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[5], "</TABLE>");
  EXPECT_EQ(lines[6], S(" ソート状態 : 市場取引価格順<BR>"));
  EXPECT_EQ(lines[7], HtmlFooter());
}

}  // namespace
}  // namespace zelq
