// The list output over the three-day fixture store on a user tab: the first
// three rows of 2024-06-01 東京 R2 in each mode. Written by hand from the
// stored runners (horse n: "タリー" + n, time 1:34.5 + n/10 s, popularity n; the
// names come padded with full-width blanks, as the data service writes them, and
// the blank-removal option of the settings takes them away).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "../results/race/results_fixture.h"
#include "app/tvlm.h"
#include "foundation/cp932.h"
#include "foundation/html_pieces.h"
#include "foundation/number_texts.h"
#include "foundation/sjis_literal.h"
#include "screens/racelist/output/dlog_list_output.h"
#include "screens/racelist/dlog_prev_runs.h"
#include "screens/racelist/dlog_race_search.h"
#include "dlog_sum_fixture.h"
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

// A runner whose 18th name byte is the first of a double-byte character:
// "A" and nine full-width characters, in a race of the week before the
// fixture's last day. The list keeps the name's first 17 bytes, so the CSV
// line keeps its fields and the HTML converts whole.
TEST_F(ListOutputStoreTest, ANameIsCutAtACharacterBoundaryBeforeItsOutputs) {
  TVLM& v = Vlm();
  const char* id = "2024052505020802";
  devtools::JvRecordBuilder ra = test::ResultRa(id, '7', 2);
  ASSERT_EQ(v.EntJvRA(test::Body(ra)), 1);
  for (int n = 1; n <= 2; ++n) {
    devtools::JvRecordBuilder se = test::ResultSe(id, '7', n);
    se.Set("Bamei", n == 1 ? SJ(u8"Aゼルクロングネーム") : SJ(u8"ゼルクツー"));
    ASSERT_TRUE(v.EntJvSE(test::Body(se)));
  }
  devtools::JvRecordBuilder hr = test::ResultHr(id, '2');
  ASSERT_TRUE(v.EntJvHR(test::Body(hr), false));
  v.LoadCalendar();
  RaceSearch s(std::make_shared<NoSearchLookups>());
  s.ListMode = 5;
  s.Create();
  s.InitListMode();
  s.RangeKind = 2;
  s.ReadFrom = s.ReadTo = "20240525";
  struct : SearchHost {
    bool PollWait(std::string_view) override { return false; }
    bool AskGoOn(std::string_view) override { return false; }
  } host;
  std::string message;
  ASSERT_TRUE(s.Continue(host, &message));
  rows_ = s.Rows;
  ASSERT_EQ(rows_.size(), 2u);
  EXPECT_EQ(rows_[0].OSUma.UXName.view(), SJ(u8"Aゼルクロングネー"));
  StringListSink csv;
  ASSERT_TRUE(WriteListOutput(view_, settings_, csv, kListOutCsv, -1, -1, 1, 1));
  EXPECT_EQ(csv.bytes, SJ(u8"240525,2東8,2,1,Aゼルクロングネー,１,1346,1\r\n"));
  StringListSink html;
  ASSERT_TRUE(WriteListOutput(view_, settings_, html, kListOutHtml, -1, -1, 1, 2));
  bool replaced = false;
  SjisToUtf8(html.bytes, &replaced);
  EXPECT_FALSE(replaced);
  EXPECT_NE(html.bytes.find(SJ(u8"<TD NOWRAP >Aゼルクロングネー</TD>")), std::string::npos);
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

// The whole three-day list over "基本" with the previous runs read by the
// loader, as CSV with the title line. Each row's previous run is the horse's
// latest run before the row's day: horse n (n <= 8) of 2024-06-01 東京 R2 ran
// in 2024-03-01 中山 R2, of 東京 R1 in 2024-02-24 東京 R1, of 大井 R1 (read by
// its runner ids, horse 8 first) in 2024-03-01 中山 R1; the races of
// 2024-03-01 and 2024-02-24 have none.
std::vector<std::string> SplitCsv(const std::string& line) {
  std::vector<std::string> out(1);
  bool quoted = false;
  for (const char c : line) {
    if (c == '"') quoted = !quoted;
    if (c == ',' && !quoted) {
      out.emplace_back();
    } else {
      out.back() += c;
    }
  }
  return out;
}

TEST_F(ListOutputStoreTest, WholeFirstTabWithPreviousRunsAsCsv) {
  ASSERT_EQ(rows_.size(), 60u);
  std::vector<OS_UD> zen;
  StorePrevRunSource source;
  FillRunSlots(rows_, 0, source);
  ASSERT_EQ(ReadPrevRuns(rows_, 0, zen, state_.zenLoaded, source, {}), 60);
  grid_.zenRows = &zen;
  ListColumnState cs;
  cs.zenLoaded = true;
  columns_ = BuildListColumns(0, {}, cs);
  view_.tab = 0;
  settings_.csvTitle = true;
  StringListSink sink;
  ASSERT_TRUE(WriteWholeListOutput(view_, settings_, sink, kListOutCsv));
  std::vector<std::vector<std::string>> lines;
  size_t at = 0;
  while (at < sink.bytes.size()) {
    const size_t end = sink.bytes.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    lines.push_back(SplitCsv(sink.bytes.substr(at, end - at)));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 61u);
  const std::vector<std::string>& title = lines[0];
  // Every row writes as many fields as the title names.
  for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(lines[i].size(), title.size()) << "row " << i;
  auto column = [&](const char8_t* name, int nth = 0) {
    const std::string want = detail::SjisFromU8(name);
    for (size_t c = 0; c < title.size(); ++c) {
      if (title[c] == want && nth-- == 0) return c;
    }
    ADD_FAILURE() << "no column " << want;
    return size_t{0};
  };
  // The fields of the left and main grids, then the previous-run fields.
  const size_t date = column(u8"日付"), race = column(u8"Ｒ"), number = column(u8"馬番");
  const size_t place = column(u8"着順"), popularity = column(u8"人気");
  const size_t corner2 = column(u8"2角"), corner4 = column(u8"4角");
  const size_t prevCorner2 = column(u8"前2角"), prevCorner4 = column(u8"前4角");
  const size_t pci = column(u8"PCI"), good = column(u8"好走");
  const size_t prevPci = column(u8"前PCI"), prevGood = column(u8"前好走");
  EXPECT_LT(popularity, prevCorner2);
  EXPECT_EQ(prevCorner4, prevCorner2 + 2);
  EXPECT_EQ(corner4, corner2 + 2);
  EXPECT_EQ(good, pci + 1);
  EXPECT_EQ(prevGood, prevPci + 1);
  struct Race {
    const char* date;
    const char* number;
    int runners;
    const char* prevDate;  // of horses 1-8, or empty
    bool local;            // horse 8 first
  };
  const Race kRaces[] = {{"240601", "2", 14, "240301", false}, {"240601", "1", 12, "240224", false},
                         {"240601", "1", 8, "240301", true},  {"240301", "2", 8, "", false},
                         {"240301", "1", 10, "", false},       {"240224", "1", 8, "", false}};
  size_t row = 1;
  for (const Race& r : kRaces) {
    for (int k = 1; k <= r.runners; ++k, ++row) {
      // 中山 R1 goes in placed order: horse 3 (placed 2nd) before horse 2 (placed 3rd).
      const bool dirt = r.runners == 10;
      const int n = r.local ? r.runners + 1 - k : dirt && k == 2 ? 3 : dirt && k == 3 ? 2 : k;
      ASSERT_LT(row, lines.size());
      const std::vector<std::string>& f = lines[row];
      SCOPED_TRACE("row " + std::to_string(row));
      EXPECT_EQ(f[date], r.date);
      EXPECT_EQ(f[race], r.number);
      EXPECT_EQ(f[number], std::to_string(n));
      const bool scratched = std::string(r.date) == "240301" && std::string(r.number) == "1" && n == 10;
      // Popularity as "%1d"; blank for the scratched horse.
      EXPECT_EQ(f[popularity], scratched ? "" : std::to_string(n));
      if (!scratched && !(std::string(r.date) == "240301" && std::string(r.number) == "1" && n <= 3)) {
        // The finishing place as on screen: full width below 10, else half width; 東京 R1's
        // horses 1 and 2 dead-heat for first.
        const int p = r.runners == 12 && n == 2 ? 1 : n;
        EXPECT_EQ(f[place], p < 10 ? ZenkakuDigits(p) : std::to_string(p));
      }
      const bool hasPrev = r.prevDate[0] != '\0' && n <= 8;
      if (!hasPrev) {
        // No previous run: the corner triple and the PCI pair stay empty but keep their fields.
        EXPECT_EQ(f[prevCorner2] + f[prevCorner2 + 1] + f[prevCorner4], "");
        EXPECT_EQ(f[prevPci] + f[prevGood], "");
      }
    }
  }
  // The previous-run date column: its title is the first one after the main grid's fields.
  const size_t prevDate = column(u8"前走日付");
  EXPECT_GT(prevDate, popularity);
  row = 1;
  for (const Race& r : kRaces) {
    for (int n = 1; n <= r.runners; ++n, ++row) {
      EXPECT_EQ(lines[row][prevDate], n <= 8 ? r.prevDate : "") << "row " << row;
    }
  }
}

// The same list as formatted text with rule lines: a rule above and below the
// heading, one before every tenth row after the first ten, one at the end;
// every line as wide as the rule.
TEST_F(ListOutputStoreTest, WholeFirstTabWithPreviousRunsAsRuledText) {
  ASSERT_EQ(rows_.size(), 60u);
  std::vector<OS_UD> zen;
  StorePrevRunSource source;
  FillRunSlots(rows_, 0, source);
  ASSERT_EQ(ReadPrevRuns(rows_, 0, zen, state_.zenLoaded, source, {}), 60);
  grid_.zenRows = &zen;
  ListColumnState cs;
  cs.zenLoaded = true;
  columns_ = BuildListColumns(0, {}, cs);
  view_.tab = 0;
  settings_.ruleLines = true;
  StringListSink sink;
  ASSERT_TRUE(WriteWholeListOutput(view_, settings_, sink, kListOutText));
  std::vector<std::string> lines;
  size_t at = 0;
  while (at < sink.bytes.size()) {
    const size_t end = sink.bytes.find("\r\n", at);
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    lines.push_back(sink.bytes.substr(at, end - at));
    at = end + 2;
  }
  ASSERT_EQ(lines.size(), 3u + 60u + 5u + 1u);
  const std::string& rule = lines[0];
  ASSERT_FALSE(rule.empty());
  EXPECT_EQ(rule.find_first_not_of("+-"), std::string::npos);
  EXPECT_EQ(rule.front(), '+');
  EXPECT_EQ(rule.back(), '+');
  const std::vector<size_t> ruleAt = {0, 2, 13, 24, 35, 46, 57, 68};
  for (size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE("line " + std::to_string(i));
    EXPECT_EQ(lines[i].size(), rule.size());
    const bool isRule = std::find(ruleAt.begin(), ruleAt.end(), i) != ruleAt.end();
    if (isRule) {
      EXPECT_EQ(lines[i], rule);
    } else {
      EXPECT_EQ(lines[i].front(), '|');
      EXPECT_EQ(lines[i].back(), '|');
    }
  }
  // The first data row: 2024-06-01 東京 R2, horse 1, unmarked (item 0 blank, then the date).
  EXPECT_EQ(lines[3].substr(0, 11), "|  |240601|");
}

}  // namespace
}  // namespace zelq
