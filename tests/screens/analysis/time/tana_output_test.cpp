// The screen images of the time analysis: two rows written by hand through
// a user tab as text, CSV and HTML; over the fixture meeting the selections,
// the lap items, the tab-separated copy, the class averages and every
// distance.
#include "screens/analysis/time/tana_output.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/course_flags.h"
#include "foundation/html_pieces.h"
#include "foundation/sjis_literal.h"
#include "foundation/str_format.h"
#include "screens/analysis/time/tana_csv.h"
#include "support/tana_meeting_fixture.h"
#include "support/test_vlm.h"

namespace zelq {
namespace {

// Splits the output at each CR LF and drops the terminators, so a blank line comes back as an
// empty string and an empty text gives no lines. The line counts in the tests below rely on this:
// a final CR LF adds no extra line.
std::vector<std::string> OutLines(const std::string& text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      // ADD_FAILURE records the fault without returning, which the ASSERT macros could not do in a
      // function that returns a value. The unterminated tail is dropped from the result.
      ADD_FAILURE() << "a line without CR LF";
      break;
    }
    out.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return out;
}

// Counts matches that do not overlap, as each search starts behind the last match. The part must
// not be empty, or the search would never move forward.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++n;
  return n;
}

// ★1 with 順位, 日付, 1着入線馬名, 頭, 12差 and 後3F over two rows of 芝1600m.
class TanaOutputHandTest : public test::VlmTest {
 protected:
  void SetUp() override {
    for (int i = 0; i < 2; ++i) {
      // AllRows owns the records and ShownRows only points at them. The pointer is therefore taken
      // before the move below; afterwards r would be null. Growth of AllRows moves the owners, not
      // the records, so the pointers stay valid.
      auto r = std::make_unique<TanaRec>();
      r->RaceKey = i == 0 ? "05243103" : "05243104";
      r->MonthDay = "0601";
      // The names are padded with blanks as in a fixed-width field. The text output keeps a column
      // of fixed width, while CSV and HTML are expected to drop the padding.
      r->WinnerName = i == 0 ? "Alpha             " : "B&<C>             ";
      r->Tosu = i == 0 ? 9 : 12;
      // Differences and times are held in tenths: 3 prints as 0.3, 15 as 1.5 and 352 as 35.2. A
      // last-3F value of 0 means no time; it becomes "----" in text, an empty CSV field and a
      // full-width blank in HTML.
      r->Diff12 = i == 0 ? 3 : 15;
      r->Last3F = i == 0 ? 352 : 0;
      rows.ShownRows.push_back(r.get());
      rows.AllRows.push_back(std::move(r));
    }
    rows.Distances = {{SJ(u8"芝1600m"), 1600}};
    rows.DistanceIndex = 0;
    // The entry "24053" is printed as 24年3東 in the meeting list: year 24, meeting 3, with 05 in
    // the middle as the course.
    rows.MeetingList = {"24053"};
    list.Tab = kTanaFixedTabs;
    // A layout is a string of three-digit item numbers in column order: 141 順位, 100 日付, 108
    // 1着入線馬名, 105 頭, 109 12差, 121 後3F. The columns follow a new layout only after BuildColumns, so
    // every change of Layouts[0] here is followed by that call.
    list.Layouts[0] = "141100108105109121";
    list.BuildColumns();
    list.SortAscending = true;
  }
  // The order of these members matters, because list is built from rows, and out from rows, list
  // and classes. The output object exists before SetUp fills the others and still prints their
  // later state, so the tests can change rows, columns or classes between two calls.
  TanaRows rows;
  TanaList list{rows};
  TanaClassTable classes = ResetTanaClasses();
  TanaOutput out{rows, list, classes, false, true, true, {}};
};

TEST_F(TanaOutputHandTest, FormattedText) {
  // The rule is as long as the header in Shift-JIS bytes, where a full-width character counts as
  // two: 順位 and its blank take 5, and all six columns together 45.
  const std::string dashes(45, '-');
  const std::string expected =
      SJ(u8"タイム分析・レース一覧          【芝1600m】") + "\r\n" + "\r\n" +
      SJ(u8"順位 日付    １着入線馬名       頭 12差 後3F ") + "\r\n" + dashes + "\r\n" +
      "  1  240601 Alpha                9  0.3 35.2 \r\n"
      "  2  240601 B&<C>               12  1.5 ---- \r\n" +
      dashes + "\r\n" + SJ(u8"24年3東 ") + "\r\n" + dashes + "\r\n" + "\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kText), expected);
}

TEST_F(TanaOutputHandTest, CsvAndTheItemNames) {
  // The CSV uses the longer item names, 頭数 and 1-2着差, where the text header has 頭 and 12差. The
  // date is quoted, and the missing time of the second row leaves its line ending in a comma.
  const std::string expected = SJ(u8"順位,日付,1着入線馬名,頭数,1-2着差,後3F") + "\r\n" +
                               "1,\"2024. 6. 1\",Alpha,9,0.3,35.2\r\n"
                               "2,\"2024. 6. 1\",B&<C>,12,1.5,\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kCsv), expected);
  out.csvNames = false;
  // Without item names the rest must stay byte for byte the same, so the expected text is simply
  // cut behind its first CR LF.
  EXPECT_EQ(TanaOutputText(out, tana_out::kCsv), expected.substr(expected.find("\r\n") + 2));
}

TEST_F(TanaOutputHandTest, HtmlEscapesTheNames) {
  const std::string title = SJ(u8"タイム分析・レース一覧  【芝1600m】");
  // The expected page is put together with the same HtmlHeader, HtmlCell and HtmlTableTag helpers
  // as declared in html_pieces.h. This test therefore pins which pieces are used, with which
  // arguments and in what order; the markup inside those helpers is not spelled out here.
  const std::string nowrap = "<TD NOWRAP >", right = "<TD ALIGN=\"right\">";
  const std::string expected =
      HtmlHeader(title) + "\r\n" + "<TT><H3>" + title + "</H3>\r\n" + HtmlTableTag() + "\r\n" +
      "<TR BGCOLOR=\"silver\"><TH>" +
      SJ(u8"順位</TH><TH>日付</TH><TH> １着入線馬名</TH><TH>頭</TH><TH>12差") + "</TH><TH>" +
      SJ(u8"後3F") + "</TH></TR>\r\n" + "<TR>" + HtmlCell("1", 2, "white", 0, 0, "blue") + nowrap +
      "2024. 6. 1</TD>" + nowrap + "Alpha</TD>" + right + "9</TD>" + right + "0.3</TD>" +
      HtmlCell("35.2", 3) + "</TR>\r\n" + "<TR>" + HtmlCell("2", 2, "white", 0, 0, "blue") +
      nowrap + "2024. 6. 1</TD>" + nowrap + "B&amp;&lt;C&gt;</TD>" + right + "12</TD>" + right +
      "1.5</TD>" + "<TD>" + SJ(u8"　") + "</TD></TR>\r\n" + "</TABLE>\r\n" + SJ(u8"24年3東 ") +
      "\r\n" + "</TT>" + HtmlFooter() + "\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kHtml), expected);
}

TEST_F(TanaOutputHandTest, SelectionsOfOneCellAndOfTheWholeGrid) {
  // One cell: a line per row, no header, no dashes, no item names.
  out.range = {2, 2, 1, 2};
  EXPECT_EQ(TanaOutputText(out, tana_out::kRangeText),
            "Alpha               \r\nB&<C>               \r\n");
  EXPECT_EQ(TanaOutputText(out, tana_out::kRangeCsv), "Alpha\r\nB&<C>\r\n");
  // The whole grid is the whole table, meeting list included.
  out.range = {0, 5, 1, 2};
  EXPECT_EQ(TanaOutputText(out, tana_out::kRangeText), TanaOutputText(out, tana_out::kText));
  EXPECT_EQ(TanaOutputText(out, tana_out::kRangeHtml), TanaOutputText(out, tana_out::kHtml));
  // Tabs for the spreadsheet copy; excluded rows are left out.
  out.range = {1, 3, 1, 2};
  TanaRows::MarkRow(*rows.ShownRows[1], 0);
  EXPECT_EQ(TanaOutputText(out, tana_out::kRangeTabs),
            SJ(u8"日付\t1着入線馬名\t頭数") + "\r\n\"2024. 6. 1\"\tAlpha\t9\r\n");
}

// Every distance of the race list: the two 芝1600m rows, then a third row at
// ダ1200m; each distance carries only its own title, the meeting list comes
// once, and the CSV's item names only before the first distance.
TEST_F(TanaOutputHandTest, EveryDistanceOfTheRaceList) {
  // The earlier tests hand over ShownRows directly. Here the rows are picked from AllRows for each
  // distance, so every record needs its own distance to be found.
  for (TanaRec* r : rows.ShownRows) r->Kyori = 1600;
  auto dirt = std::make_unique<TanaRec>();
  dirt->RaceKey = "05243105";
  dirt->MonthDay = "0601";
  dirt->WinnerName = "Gamma             ";
  dirt->Tosu = 10;
  dirt->Diff12 = 5;
  dirt->Last3F = 365;
  dirt->Kyori = 1200;
  dirt->Flags = kCourseDirt;
  // The dirt race goes into AllRows only. It can reach the output only if the rows are selected
  // anew for the second distance.
  rows.AllRows.push_back(std::move(dirt));
  // The number of a distance is the metres plus the course flag, 1200 + kCourseDirt for ダ1200m,
  // while the record keeps the two apart in Kyori and Flags.
  rows.Distances = {{SJ(u8"芝1600m"), 1600}, {SJ(u8"ダ1200m"), 1200 + kCourseDirt}};
  const std::string dashes(45, '-');
  const std::string header =
      SJ(u8"順位 日付    １着入線馬名       頭 12差 後3F ") + "\r\n" + dashes + "\r\n";
  // In the text the meeting list stands once at the top, below the main title; in the HTML further
  // down it comes after the last table. Places restart at 1 for each distance.
  const std::string text = SJ(u8"タイム分析・レース一覧") + "\r\n\r\n" + SJ(u8"24年3東 ") +
                           "\r\n\r\n" + SJ(u8"【芝1600m】") + "\r\n\r\n" + header +
                           "  1  240601 Alpha                9  0.3 35.2 \r\n"
                           "  2  240601 B&<C>               12  1.5 ---- \r\n" +
                           dashes + "\r\n\r\n" + SJ(u8"【ダ1200m】") + "\r\n\r\n" + header +
                           "  1  240601 Gamma               10  0.5 36.5 \r\n" + dashes +
                           "\r\n\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kAllText), text);
  // The run over all distances must leave the user's choice as it was: the first distance, with
  // its two rows still shown.
  EXPECT_EQ(rows.DistanceIndex, 0);
  EXPECT_EQ(rows.ShownRows.size(), 2u);

  // Nothing separates the distances in the CSV: Gamma follows directly with place 1 again, and no
  // distance title tells where the second one begins.
  const std::string csv = SJ(u8"順位,日付,1着入線馬名,頭数,1-2着差,後3F") + "\r\n" +
                          "1,\"2024. 6. 1\",Alpha,9,0.3,35.2\r\n"
                          "2,\"2024. 6. 1\",B&<C>,12,1.5,\r\n"
                          "1,\"2024. 6. 1\",Gamma,10,0.5,36.5\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kAllCsv), csv);

  // The page title ends in two blanks, the place where a single-distance title continues with its
  // 【...】. Here each distance gets its own H3 heading instead.
  const std::string h = SJ(u8"タイム分析・レース一覧  ");
  const std::string nowrap = "<TD NOWRAP >", right = "<TD ALIGN=\"right\">";
  const std::string th = "<TR BGCOLOR=\"silver\"><TH>" +
                         SJ(u8"順位</TH><TH>日付</TH><TH> １着入線馬名</TH><TH>頭</TH><TH>12差") +
                         "</TH><TH>" + SJ(u8"後3F") + "</TH></TR>\r\n";
  // The last cell is passed in as complete markup because a present time and a missing one use
  // different cells: HtmlCell with a size for 35.2, a plain TD with a full-width blank for none.
  const auto row = [&](const char* place, const char* name, const char* tosu, const char* diff,
                       const std::string& last3f) {
    return "<TR>" + HtmlCell(place, 2, "white", 0, 0, "blue") + nowrap + "2024. 6. 1</TD>" +
           nowrap + name + "</TD>" + right + tosu + "</TD>" + right + diff + "</TD>" + last3f +
           "</TR>\r\n";
  };
  const std::string html =
      HtmlHeader(h) + "\r\n<TT><H2>" + h + "</H2>\r\n" + "<TT><H3>" + SJ(u8"【芝1600m】") +
      "</H3>\r\n" + HtmlTableTag() + "\r\n" + th +
      row("1", "Alpha", "9", "0.3", HtmlCell("35.2", 3)) +
      row("2", "B&amp;&lt;C&gt;", "12", "1.5", "<TD>" + SJ(u8"　") + "</TD>") +
      "</TABLE>\r\n<BR>\r\n" + "<TT><H3>" + SJ(u8"【ダ1200m】") + "</H3>\r\n" + HtmlTableTag() +
      "\r\n" + th + row("1", "Gamma", "10", "0.5", HtmlCell("36.5", 3)) + "</TABLE>\r\n<BR>\r\n" +
      SJ(u8"24年3東 ") + "\r\n</TT>" + HtmlFooter() + "\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kAllHtml), html);
}

// The class averages of ★1 with 頭 and 後3F: the age group of the older
// horses and the total, two races each.
TEST_F(TanaOutputHandTest, ClassAverages) {
  list.Layouts[0] = "105121";
  list.BuildColumns();
  // Items 0, 1 and 2, which are age, class and number of races, come first although the layout
  // does not name them. The layout's 105 and 121 then become class items 3 and 18.
  ASSERT_EQ(BuildClassColumns(list.Columns), (std::vector<int>{0, 1, 2, 3, 18}));
  // Records 15 and 16 are the average of the older horses and the total. They are filled by hand,
  // and the single-distance output prints the table as it stands without building it from the
  // rows.
  for (const int rec : {15, 16}) {
    TanaClassRec& c = classes[static_cast<size_t>(rec)];
    // The sums are divided by different counts: field size by Races, 17 / 2 = 8.5, and the last 3F
    // by LapRaces, 700 / 2 = 350, printed as 35.00. Text shows the field size with one decimal,
    // CSV and HTML with two.
    c.Races = 2;
    c.SumTosu = 17;
    c.LapRaces = 2;
    c.SumLast3F = 700;
  }
  out.classMode = true;
  std::string header, dashes;
  // Each title is padded to its item's width in bytes and closed with a bar. The data cells below
  // use the same widths but close with a blank, which keeps the columns aligned.
  for (const int item : {0, 1, 2, 3, 18})
    header += StrFormat("%-*s|", TanaClassItemWidth(item), TanaClassItemTitle(item).c_str());
  dashes.assign(header.size(), '-');
  const auto cells = [](const std::vector<std::pair<std::string, int>>& values) {
    std::string line;
    for (const auto& [v, item] : values)
      line += StrFormat("%-*s ", TanaClassItemWidth(item), v.c_str());
    return line;
  };
  const std::string text =
      SJ(u8"タイム分析・クラス別平均          【芝1600m】") + "\r\n\r\n" + header + "\r\n" +
      dashes + "\r\n" +
      cells({{SJ(u8"古馬"), 0}, {SJ(u8"平均等"), 1}, {"     2", 2}, {" 8.5", 3}, {"35.00", 18}}) +
      "\r\n" +
      cells({{SJ(u8" 全 "), 0}, {SJ(u8"平均等"), 1}, {"     2", 2}, {" 8.5", 3}, {"35.00", 18}}) +
      "\r\n" + dashes + "\r\n" + SJ(u8"24年3東 ") + "\r\n" + dashes + "\r\n\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kText), text);
  const std::string csv = TanaClassItemTitle(0) + "," + TanaClassItemTitle(1) + SJ(u8",レース数,") +
                          TanaClassItemTitle(3) + "," + TanaClassItemTitle(18) + "\r\n" +
                          SJ(u8"古馬,平均等,2,8.50,35.00") + "\r\n" +
                          SJ(u8"全,平均等,2,8.50,35.00") + "\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kCsv), csv);
  const std::string right = "<TD ALIGN=\"right\">";
  const std::string title = SJ(u8"タイム分析・クラス別平均  【芝1600m】");
  std::string th = "<TR BGCOLOR=\"silver\">";
  for (const int item : {0, 1, 2, 3, 18}) th += "<TH>" + TanaClassItemTitle(item) + "</TH>";
  const std::string values = right + "2</TD>" + right + "8.50</TD>" + right + "35.00</TD></TR>\r\n";
  const std::string html = HtmlHeader(title) + "\r\n<TT><H3>" + title + "</H3>\r\n" +
                           HtmlTableTag() + "\r\n" + th + "</TR>\r\n" + "<TR BGCOLOR=\"#80ffff\">" +
                           HtmlCell(SJ(u8"古馬"), 12) + HtmlCell(SJ(u8"平均等"), 12) + values +
                           "<TR BGCOLOR=\"#80ff80\">" + HtmlCell(SJ(u8"全"), 12) +
                           HtmlCell(SJ(u8"平均等"), 12) + values + "</TABLE>\r\n" +
                           SJ(u8"24年3東 ") + "\r\n</TT>" + HtmlFooter() + "\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kHtml), html);
  // The time analysis CSV of the classes: the two records, with and without the header.
  const std::vector<std::string> fixed = OutLines(TanaOutputText(out, tana_out::kTanaCsv));
  // One line of item names and the two records that have races. Only the start of a record is
  // checked below; numbers are padded here, as in "  2", unlike in the CSV above.
  ASSERT_EQ(fixed.size(), 3u);
  EXPECT_EQ(fixed[1].substr(0, 19), "0,0,255,13,  2, 8.5");
  // This output has its own switch for the item names, separate from csvNames.
  out.tanaCsvNames = false;
  EXPECT_EQ(OutLines(TanaOutputText(out, tana_out::kTanaCsv)).size(), 2u);
}

// Every distance of the class averages with 頭 and 後3F: at 芝1600m a
// three-year-old race of no listed class and an older 500万 race with laps,
// at ダ1200m a two-year-old newcomer race. Each distance writes only its own
// records with races, the CSV's item names come once, and the HTML marks the
// age groups and the total.
TEST_F(TanaOutputHandTest, EveryDistanceOfTheClassAverages) {
  // Field size and last 3F still come from SetUp: 9 and 352 for this race, 12 and 0 for the
  // younger one.
  TanaRec& older = *rows.AllRows[0];
  older.Kyori = 1600;
  older.RaceType = 13;
  older.Class = 16;
  older.Time1 = 960;
  older.First3F = 350;
  TanaRec& young = *rows.AllRows[1];
  young.Kyori = 1600;
  // No class is set, so this race shows up only in the average of its age group and in the total,
  // without a class line of its own.
  young.RaceType = 12;
  young.Time1 = 970;
  auto dirt = std::make_unique<TanaRec>();
  dirt->RaceKey = "05243105";
  dirt->MonthDay = "0601";
  dirt->Kyori = 1200;
  dirt->Flags = kCourseDirt;
  dirt->RaceType = 11;
  dirt->Class = 8;
  dirt->Time1 = 720;
  dirt->Tosu = 10;
  dirt->First3F = 340;
  dirt->Last3F = 365;
  rows.AllRows.push_back(std::move(dirt));
  rows.Distances = {{SJ(u8"芝1600m"), 1600}, {SJ(u8"ダ1200m"), 1200 + kCourseDirt}};
  list.Layouts[0] = "105121";
  list.BuildColumns();
  // The class table is left empty on purpose of the check: the figures below can appear only
  // because the averages are built for each distance during the output.
  out.classMode = true;

  const std::string header = SJ(u8"年齢|クラス|  R数 |頭数|後3F |") + "\r\n";
  const std::string dashes = std::string(30, '-') + "\r\n";
  // The total at 芝1600m shows the two divisors: field size is (9 + 12) / 2 = 10.5, but the last 3F
  // stays 35.20, as only one of the two races has laps. An age group without any laps prints 0.00.
  // Lines follow the order of the age groups, not that of the rows.
  const std::string text =
      SJ(u8"タイム分析・クラス別平均") + "\r\n\r\n" + SJ(u8"24年3東 ") + "\r\n\r\n" +
      SJ(u8"【芝1600m】") + "\r\n\r\n" + header + dashes + SJ(u8"３歳 平均等      1 12.0  0.00 ") +
      "\r\n" + SJ(u8"古馬  500万      1  9.0 35.20 ") + "\r\n" +
      SJ(u8"古馬 平均等      1  9.0 35.20 ") + "\r\n" + SJ(u8" 全  平均等      2 10.5 35.20 ") +
      "\r\n" + dashes + "\r\n" + SJ(u8"【ダ1200m】") + "\r\n\r\n" + header + dashes +
      SJ(u8"２歳  新馬       1 10.0 36.50 ") + "\r\n" + SJ(u8"２歳 平均等      1 10.0 36.50 ") +
      "\r\n" + SJ(u8" 全  平均等      1 10.0 36.50 ") + "\r\n" + dashes + "\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kAllText), text);
  EXPECT_EQ(rows.DistanceIndex, 0);

  const std::string csv =
      SJ(u8"年齢,クラス,レース数,頭数,後3F") + "\r\n" + SJ(u8"３歳,平均等,1,12.00,0.00") + "\r\n" +
      SJ(u8"古馬,500万,1,9.00,35.20") + "\r\n" + SJ(u8"古馬,平均等,1,9.00,35.20") + "\r\n" +
      SJ(u8"全,平均等,2,10.50,35.20") + "\r\n" + SJ(u8"２歳,新馬,1,10.00,36.50") + "\r\n" +
      SJ(u8"２歳,平均等,1,10.00,36.50") + "\r\n" + SJ(u8"全,平均等,1,10.00,36.50") + "\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kAllCsv), csv);

  const std::string h = SJ(u8"タイム分析・クラス別平均  ");
  const std::string right = "<TD ALIGN=\"right\">";
  const std::string th = "<TR BGCOLOR=\"silver\"><TH>" +
                         SJ(u8"年齢</TH><TH>クラス</TH><TH>  R数</TH><TH>頭数</TH><TH>後3F") +
                         "</TH></TR>\r\n";
  // The font colour belongs to the age cell alone: red for ２歳, blue for ３歳, none for 古馬 and the
  // total. The row colour comes in through the opener.
  const auto row = [&](const std::string& opener, const std::string& age, std::string_view ageFont,
                       const std::string& cls, const char* n, const char* tosu,
                       const char* last3f) {
    return opener + HtmlCell(age, 12, ageFont) + HtmlCell(cls, 12) + right + n + "</TD>" + right +
           tosu + "</TD>" + right + last3f + "</TD></TR>\r\n";
  };
  // Class lines have no background; the average of an age group and the total each have their own
  // colour.
  const std::string plain = "<TR>", group = "<TR BGCOLOR=\"#80ffff\">",
                    all = "<TR BGCOLOR=\"#80ff80\">";
  const std::string html =
      HtmlHeader(h) + "\r\n<TT><H2>" + h + "</H2>\r\n" + "<TT><H3>" + SJ(u8"【芝1600m】") +
      "</H3>\r\n" + HtmlTableTag() + "\r\n" + th +
      row(group, SJ(u8"３歳"), "blue", SJ(u8"平均等"), "1", "12.00", "0.00") +
      row(plain, SJ(u8"古馬"), "", SJ(u8"500万"), "1", "9.00", "35.20") +
      row(group, SJ(u8"古馬"), "", SJ(u8"平均等"), "1", "9.00", "35.20") +
      row(all, SJ(u8"全"), "", SJ(u8"平均等"), "2", "10.50", "35.20") + "</TABLE>\r\n<BR>\r\n" +
      "<TT><H3>" + SJ(u8"【ダ1200m】") + "</H3>\r\n" + HtmlTableTag() + "\r\n" + th +
      row(plain, SJ(u8"２歳"), "red", SJ(u8"新馬"), "1", "10.00", "36.50") +
      row(group, SJ(u8"２歳"), "red", SJ(u8"平均等"), "1", "10.00", "36.50") +
      row(all, SJ(u8"全"), "", SJ(u8"平均等"), "1", "10.00", "36.50") + "</TABLE>\r\n<BR>\r\n" +
      SJ(u8"24年3東 ") + "\r\n</TT>" + HtmlFooter() + "\r\n";
  EXPECT_EQ(TanaOutputText(out, tana_out::kAllHtml), html);
}

// Runs the output over a stored meeting instead of rows written by hand, so selection, sorting and
// averaging take part. SetUp chooses the user tab but builds no columns; each test calls Layout
// before its first output.
class TanaOutputTest : public test::VlmTest {
 protected:
  void SetUp() override {
    test::StoreTanaMeeting();
    // The meeting has to be stored before it can be loaded, and the distances are filled from the
    // loaded rows before one is chosen. A failed ASSERT in SetUp keeps the test body from running
    // on missing data.
    ASSERT_TRUE(rows.LoadMeeting(test::kTanaMeetingDay));
    rows.FillDistanceChooser();
    ASSERT_TRUE(rows.SelectDistance(1600, 0));
    list.Tab = kTanaFixedTabs;
    list.SortAscending = true;
  }
  void Layout(const std::string& layout) {
    list.Layouts[0] = layout;
    list.BuildColumns();
  }
  TanaRows rows;
  TanaList list{rows};
  TanaClassTable classes = ResetTanaClasses();
  TanaOutput out{rows, list, classes, false, true, true, {}};
};

TEST_F(TanaOutputTest, TheLapItemsAndARaceWithoutLaps) {
  Layout("158128121");  // laps as 20 fields, laps as text, 後3F
  // Setting the index alone does not change the rows, so SelectShownRows follows each time. Every
  // line, names included, must have 20 + 1 + 1 = 22 fields, whatever the number of laps in the
  // race; the laps as text may therefore contain no comma.
  for (int d = 0; d < static_cast<int>(rows.Distances.size()); ++d) {
    rows.DistanceIndex = d;
    rows.SelectShownRows();
    out.csvNames = true;
    const std::vector<std::string> lines = OutLines(TanaOutputText(out, tana_out::kCsv));
    ASSERT_FALSE(lines.empty());
    for (const std::string& l : lines)
      EXPECT_EQ(Count(l, ",") + 1, 22u) << rows.Distances[d].text << l;
    const std::string html = TanaOutputText(out, tana_out::kHtml);
    EXPECT_EQ(Count(html, "<TH>Lap"), 20u);
  }
  // Day 1 race 9 has no laps: "----" in text, empty elsewhere.
  rows.DistanceIndex = -1;
  ASSERT_TRUE(rows.SelectDistance(1600, 0));
  Layout("121");
  int row = 0;
  // Grid rows count from 1, and RowIndex turns them into an index of ShownRows, whose order need
  // not be that of the display. The range needs the grid row, so the race is searched through this
  // mapping; 0 stands for not found.
  for (int g = 1; g <= static_cast<int>(rows.ShownRows.size()); ++g) {
    if (rows.ShownRows[static_cast<size_t>(list.RowIndex(g))]->RaceKey == test::TanaRaceKey(1, 9))
      row = g;
  }
  ASSERT_GT(row, 0);
  // One column and one row give a single line without item names, so a missing time leaves just CR
  // LF in the CSV.
  out.range = {0, 0, row, row};
  EXPECT_EQ(TanaOutputText(out, tana_out::kRangeText), "---- \r\n");
  EXPECT_EQ(TanaOutputText(out, tana_out::kRangeCsv), "\r\n");
  EXPECT_NE(TanaOutputText(out, tana_out::kRangeHtml).find("<TR><TD>" + SJ(u8"　") + "</TD></TR>"),
            std::string::npos);
}

TEST_F(TanaOutputTest, AMultiFieldNameSplitsByTabs) {
  Layout("150105");  // 1着馬通過順 (four fields), 頭
  out.range = {0, 0, 1, static_cast<int>(rows.ShownRows.size())};
  // One column of two: no item names even for the tabs.
  EXPECT_NE(OutLines(TanaOutputText(out, tana_out::kRangeTabs))[0].substr(0, 3), SJ(u8"1着"));
  // With both columns selected the names appear, and the first item spreads over four of them. Two
  // rows plus the names make three lines, and 4 + 1 fields make four tabs, with no comma left over
  // from the CSV form.
  out.range = {0, 1, 1, 2};
  const std::vector<std::string> lines = OutLines(TanaOutputText(out, tana_out::kRangeTabs));
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], SJ(u8"1着1角\t1着2角\t1着3角\t1着4角\t頭数"));
  EXPECT_EQ(Count(lines[1], "\t"), 4u);
  EXPECT_EQ(lines[1].find(','), std::string::npos);
}

TEST_F(TanaOutputTest, ClassAveragesAsTextHtmlAndCsv) {
  Layout("106105121");  // 1着ﾀｲﾑ, 頭, 後3F
  out.classMode = true;
  list.Resort();
  // The single-distance output prints this table without building it, so it must be filled before
  // the first call below.
  classes = BuildClassAverages(rows, list, false);
  const std::string html = TanaOutputText(out, tana_out::kHtml);
  const std::vector<std::string> lines = OutLines(html);
  int rowsSeen = 0;
  std::string last;
  for (const std::string& l : lines) {
    // A search from position 0 with rfind is a test for a prefix. It counts the body rows and
    // skips the silver header row; the last one found has to be the total.
    if (l.rfind("<TR", 0) == 0 && l.rfind("<TR BGCOLOR=\"silver\"", 0) != 0) {
      ++rowsSeen;
      last = l;
    }
  }
  int withRaces = 0;
  // Only records with at least one race are written, so this count must match the HTML rows and,
  // with one more line for the names, the CSV.
  for (const TanaClassRec& c : classes) withRaces += c.Races > 0 ? 1 : 0;
  EXPECT_EQ(rowsSeen, withRaces);
  EXPECT_EQ(last.rfind("<TR BGCOLOR=\"#80ff80\">", 0), 0u);
  EXPECT_NE(html.find("<TR BGCOLOR=\"#80ffff\">"), std::string::npos);
  const std::vector<std::string> csv = OutLines(TanaOutputText(out, tana_out::kCsv));
  ASSERT_EQ(csv.size(), static_cast<size_t>(withRaces) + 1);
  EXPECT_EQ(csv[0], TanaClassItemTitle(0) + "," + TanaClassItemTitle(1) +
                        SJ(u8",レース数,1着タイム,") + TanaClassItemTitle(3) + "," +
                        TanaClassItemTitle(18));
  // The total: "全", class, count.
  EXPECT_EQ(csv.back().substr(0, csv.back().find(',', csv.back().find(',') + 1)),
            SJ(u8"全,平均等"));
  const std::vector<std::string> text = OutLines(TanaOutputText(out, tana_out::kText));
  EXPECT_EQ(text[0],
            SJ(u8"タイム分析・クラス別平均          【") + out.DistanceText() + SJ(u8"】"));
  EXPECT_NE(text[2].find('|'), std::string::npos);
}

TEST_F(TanaOutputTest, EveryDistanceInBothModes) {
  Layout("141106");
  // The same checks run for the race list and the class averages; the trace tells in a failure
  // which mode was on. Names must occur once in the whole CSV, while the HTML has one table and
  // one break for each distance, and the chosen distance must survive all three runs.
  for (const bool cls : {false, true}) {
    SCOPED_TRACE(cls);
    out.classMode = cls;
    const int chosen = rows.DistanceIndex;
    const std::string csv = TanaOutputText(out, tana_out::kAllCsv);
    EXPECT_EQ(
        Count(csv, cls ? TanaClassItemTitle(0) + "," + TanaClassItemTitle(1) : SJ(u8"順位,1着ﾀｲﾑ")),
        1u);
    const std::string text = TanaOutputText(out, tana_out::kAllText);
    EXPECT_EQ(OutLines(text)[0],
              SJ(u8"タイム分析・") + (cls ? SJ(u8"クラス別平均") : SJ(u8"レース一覧")));
    for (const TanaDistance& d : rows.Distances)
      EXPECT_NE(text.find(SJ(u8"【") + d.text + SJ(u8"】")), std::string::npos);
    const std::string html = TanaOutputText(out, tana_out::kAllHtml);
    EXPECT_EQ(Count(html, "<BR>\r\n"), rows.Distances.size());
    EXPECT_EQ(Count(html, "</TABLE>"), rows.Distances.size());
    EXPECT_EQ(rows.DistanceIndex, chosen);
  }
}

}  // namespace
}  // namespace zelq
